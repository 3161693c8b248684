// The numeric field on arbitrary limits and text: the parse takes the whole
// text or nothing, the limit check agrees with the parsed value and the
// limits and shows one message box exactly when it refuses, a refused NaN
// raises no invalid-operation flag, and a value shown by setData reads back
// as "%g" shows it.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "check.h"
#include "core/commands.h"
#include "core/fp_env.h"
#include "dialogs/range_input_line.h"
#include "tui/driver/memory_terminal.h"
#include "tui/program.h"

namespace {
int boxesShown = 0;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        maskAllFpExceptions();
        TGroup::execViewObserver = [](TView&) { ++boxesShown; };
        return true;
    }();
    (void)once;
    if (size < 2 * sizeof(double)) return 0;
    // A message box is answered by the terminal's fallback key, Esc.
    MemoryTerminal terminal{{80, 25}};
    TProgram program(terminal, {nullptr, nullptr, &TProgram::initDeskTop});
    double lower = 0, upper = 0;
    std::memcpy(&lower, data, sizeof lower);
    std::memcpy(&upper, data + sizeof lower, sizeof upper);
    // The program's limits are numbers; only the text is arbitrary.
    if (std::isnan(lower) || std::isnan(upper)) return 0;
    std::string text(reinterpret_cast<const char*>(data + 16), size - 16);
    text = text.substr(0, text.find('\0'));

    TRangeInputLine field({0, 0, 20, 1}, lower, upper);
    field.options |= ofSelectable;
    field.setText(text);
    FUZZ_CHECK(field.data.size() <= 19);

    double parsed = 0;
    const bool ok = field.parseValue(parsed, field.data.c_str());
    char* end = nullptr;
    const double reference = std::strtod(field.data.c_str(), &end);
    FUZZ_CHECK(ok == (!field.data.empty() && *end == '\0' && end != field.data.c_str()));
    if (ok) FUZZ_CHECK(std::memcmp(&parsed, &reference, sizeof parsed) == 0);

    // getData leaves the record alone when the text does not parse.
    double record = 42;
    field.getData(&record);
    FUZZ_CHECK(ok ? std::memcmp(&record, &parsed, sizeof record) == 0 : record == 42);

    // Refused: no number, not a number, above the upper or below the lower
    // limit.
    const bool inLimits = ok && !std::isnan(parsed) && !(parsed > upper) && !(parsed < lower);
    boxesShown = 0;
    std::feclearexcept(FE_ALL_EXCEPT);
    const bool accepted = field.valid(cmCheckLimits);
    FUZZ_CHECK(accepted == inLimits);
    FUZZ_CHECK(boxesShown == (accepted ? 0 : 1));
    FUZZ_CHECK(!std::fetestexcept(FE_INVALID));

    // What setData shows reads back as %g prints it.
    field.setData(&parsed);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", parsed);
    FUZZ_CHECK(field.data == shown);
    double again = 0;
    FUZZ_CHECK(field.parseValue(again, field.data.c_str()));
    FUZZ_CHECK(std::isnan(parsed)
                   ? std::isnan(again)
                   : again == parsed ||
                         std::fabs(again - parsed) <=
                             std::fabs(parsed) * 5e-6 + std::numeric_limits<double>::denorm_min());
    return 0;
}
