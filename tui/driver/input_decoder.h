#pragma once

#include <cstddef>
#include <string_view>

#include "tui/driver/event.h"

struct DecodeResult {
    enum class Status {
        event,      // `event` holds a key or mouse event made of `consumed` bytes
        skip,       // `consumed` bytes carry nothing for the program
        incomplete  // the bytes may begin a longer sequence; nothing is consumed
    } status = Status::skip;
    std::size_t consumed = 0;
    TEvent event;
};

// Decodes the first key or mouse report of the bytes a terminal sent (UTF-8
// text, control characters, xterm, rxvt and Linux console key sequences,
// xterm mouse reports). `final` says that no more bytes arrived within the
// escape delay: a lone ESC is then the Esc key and an unfinished sequence is
// dropped, so the result is incomplete only for empty input.
DecodeResult decodeInput(std::string_view bytes, bool final);
