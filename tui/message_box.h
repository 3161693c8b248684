#pragma once

#include <cstdint>
#include <string_view>

// Message box kinds (the title) and buttons.
enum : std::uint16_t {
    mfWarning = 0x0000,
    mfError = 0x0001,
    mfInformation = 0x0002,
    mfConfirmation = 0x0003,
    mfYesButton = 0x0100,
    mfNoButton = 0x0200,
    mfOKButton = 0x0400,
    mfCancelButton = 0x0800,
};

// Shows text (code page 866) in a centred modal box titled by its kind and
// returns the command that closed it.
std::uint16_t messageBox(std::string_view text, std::uint16_t options);
