// The runtime's text: a length and the characters, not necessarily zero-terminated. The empty
// text has length 0 and no characters.
#pragma once

#include <stdint.h>

struct Text {
    uint32_t length;
    const char* chars;
};

constexpr Text emptyText{0, nullptr};

// A text over a zero-terminated string literal or buffer.
Text textOf(const char* zeroTerminated);
