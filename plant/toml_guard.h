#pragma once

#include <array>
#include <string_view>

// Where and why a plant file's text is refused before it is parsed.
struct TextFault {
    int line = 0, column = 0;  // from 1; the column counts characters
    const char* reason = "";   // UTF-8
};

// The keys and table headers of a plant file have at most this many dotted
// parts.
inline constexpr int kMaxKeyParts = 16;

// The toml++ release (major, minor, patch) whose parser the check models:
// what it reads ahead of a value before it knows the value's type. A test
// fails while the library in use is another release.
inline constexpr std::array<int, 3> kModelledTomlVersion{3, 3, 0};

// Checks what the TOML parser must never be given: a byte outside ASCII
// anywhere but inside a string or a comment (or right after a backslash in
// a string), and a key or table header of more than kMaxKeyParts dotted
// parts. Returns false and sets fault at the first such place.
bool checkPlantText(std::string_view text, TextFault& fault);
