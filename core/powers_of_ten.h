#pragma once

#include <array>
#include <cstddef>

// The powers of ten a double holds exactly: 10^0 to 10^22.
inline constexpr int kExactPowers = 23;
inline constexpr std::array<double, kExactPowers> kPowersOfTen = [] {
    std::array<double, kExactPowers> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
}();
