#pragma once

#include <string>

// Edits of a plant file's text for tests.

// The text with the line that gives key replaced by line.
inline std::string withLine(std::string text, const std::string& key, const std::string& line) {
    const std::size_t at = text.find("\n" + key + " = ") + 1;
    text.replace(at, text.find('\n', at) - at, line);
    return text;
}

// The line that gives key.
inline std::string lineOf(const std::string& text, const std::string& key) {
    const std::size_t at = text.find("\n" + key + " = ") + 1;
    return text.substr(at, text.find('\n', at) - at);
}

// The text without the table [name] and its keys.
inline std::string withoutTable(std::string text, const std::string& name) {
    const std::size_t at = text.find("\n[" + name + "]") + 1;
    text.erase(at, text.find("\n[", at) + 1 - at);
    return text;
}
