#pragma once

#include <cstdint>
#include <string>
#include <utility>

// What a check or a calculation ended in: ok, or the one message to show.
// The dialogs show the message in a box of its kind with an OK button
// (error: mfError, warning: mfWarning); a front end without a screen prints
// it.
struct Outcome {
    enum class Kind : std::uint8_t { ok, error, warning };

    Kind kind = Kind::ok;
    std::string message;  // code page 866, exactly as the message box shows it

    static Outcome ok() { return {}; }
    static Outcome error(std::string text) { return {Kind::error, std::move(text)}; }
    static Outcome warning(std::string text) { return {Kind::warning, std::move(text)}; }

    bool isOk() const { return kind == Kind::ok; }
};
