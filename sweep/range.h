#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A range FROM:TO:STEP, as --sweep and --steam read it. Its values are
// FROM + i*STEP for i = 0 .. n-1, with n = floor((TO - FROM) / STEP + 1e-6) + 1:
// a TO within a millionth of a step of the last value counts as reached.
// Each value is rounded to the decimals FROM and STEP are written with
// (0.1:0.3:0.1 gives 0.1, 0.2 and 0.3), and no value passes TO: one that
// would (only the last can, by less than a millionth of a step) is TO
// itself. So 0:1:0.1 and 0:0.9999999999:0.1 have 11 values, the last 1 and
// 0.9999999999, and 0:0.95:0.1 has 10, the last 0.9. STEP may be negative.
// The values are computed when asked for, so a range of a million values
// takes no more memory than one of three.
struct Range {
    double from = 0, to = 0, step = 1;
    int decimals = 0;
    std::size_t count = 0;

    // Value i, for i below count.
    double value(std::size_t i) const;
};

enum class RangeStatus : std::uint8_t {
    ok,
    notFromToStep,   // not three parts between colons
    notANumber,      // a part is not a finite number
    zeroStep,        // STEP is 0
    stepAwayFromTo,  // STEP leads away from TO
    tooManyValues,   // more than the most allowed
};

// Reads text as FROM:TO:STEP into range, of at most mostValues values. The
// first failure found is returned, in the order of RangeStatus, with range
// untouched; for notANumber, badPart is the first part that is not a number.
RangeStatus readRange(std::string_view text, std::size_t mostValues, Range& range,
                      std::string_view& badPart);
