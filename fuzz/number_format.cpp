// The report's number format on every double: the text is short and well
// formed, reads back close to the value (within half a unit of the sixth
// fraction digit in fixed notation; within one unit of the sixth fraction
// digit of the mantissa in scientific notation, where a decimal exponent
// estimated one low makes the rounding act below that digit), and a
// negative value is "-" and the text of its magnitude.
#include "report/number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "check.h"

namespace {

bool wellFormed(const std::string& t) {
    std::size_t i = t[0] == '-' ? 1 : 0;
    const std::size_t digitsStart = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == digitsStart) return false;
    if (i < t.size() && t[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        if (i == fraction || i - fraction > 6 || t[i - 1] == '0') return false;
    }
    if (i < t.size() && t[i] == 'e') {
        if (i + 3 >= t.size() + 1 || (t[i + 1] != '+' && t[i + 1] != '-')) return false;
        const std::size_t exponent = i + 2;
        i = exponent;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        if (i - exponent < 2) return false;
    }
    return i == t.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double v = 0;
    std::memcpy(&v, data, sizeof v);
    const std::string text = reportNumberFormat(v);
    if (std::isnan(v)) {
        FUZZ_CHECK(text == "nan");
        return 0;
    }
    if (std::isinf(v)) {
        FUZZ_CHECK(text == (v > 0 ? "inf" : "-inf"));
        return 0;
    }
    FUZZ_CHECK(!text.empty() && text.size() <= 16);
    FUZZ_CHECK(wellFormed(text));
    if (v == 0) {
        FUZZ_CHECK(text == "0");
        return 0;
    }
    if (v < 0) FUZZ_CHECK(text == "-" + reportNumberFormat(-v));
    FUZZ_CHECK((text[0] == '-') == (v < 0));

    const long double back = std::strtold(text.c_str(), nullptr);
    const long double value = v;
    const long double error = std::fabs(back - value);
    if (text.find('e') == std::string::npos)
        FUZZ_CHECK(error <= 0.5e-6L * (1 + 1e-6L) + std::fabs(value) * 1e-15L);
    else
        FUZZ_CHECK(error <= std::fabs(value) * 1e-6L * (1 + 1e-6L));
    return 0;
}
