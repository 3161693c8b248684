#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/fibonacci_slot.h"

// The texts a thread wrote for values, kept by the values' bits in a table of
// 2^indexBits places of room characters each: a value written again is
// looked up. A text takes the place of the one before it in its slot.
template <int indexBits, std::size_t room>
class KeptTexts {
public:
    // The text write(chars, value) writes into room characters from chars,
    // ending where it returns; never empty.
    template <class Write>
    std::string_view text(double value, const Write& write) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        Entry& e = entries[fibonacciSlot(bits, indexBits)];
        if (e.size == 0 || e.bits != bits) {
            e.bits = bits;
            e.size = static_cast<std::uint8_t>(write(e.chars.data(), value) - e.chars.data());
        }
        return {e.chars.data(), e.size};
    }

private:
    struct Entry {
        std::uint64_t bits = 0;
        std::uint8_t size = 0;  // none kept when 0
        std::array<char, room> chars{};
    };
    std::array<Entry, std::size_t{1} << indexBits> entries{};
};
