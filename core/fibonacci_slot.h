#pragma once

#include <cstddef>
#include <cstdint>

// The slot of key in a table of 2^bits places (bits from 0 to 63): the top
// bits of its Fibonacci hash, the key times 2^64 over the golden ratio, which
// every bit of the key reaches.
constexpr std::size_t fibonacciSlot(std::uint64_t key, int bits) {
    return static_cast<std::size_t>(((key * 0x9E3779B97F4A7C15ULL) >> (63 - bits)) >> 1);
}
