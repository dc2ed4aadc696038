/*
 * Walks the format once, alternating between a literal run and one conversion, and hands each
 * piece to streamPut under a single hold of the stream's lock. For "n = %i" with 42 it puts 4
 * characters, then 2, and returns 6.
 */
#include "platform/stdlib/stream.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

// Numbers are formatted by the system's wsprintfA, which gives exactly the C meaning of %i
// and %X for 32-bit values.
static uint32_t formatNumber(char (&digits)[16], const char* conversion, uint32_t value)
{
    // The longest result, "-2147483648", takes 12 bytes with its terminator, so 16 are enough.
    return static_cast<uint32_t>(wsprintfA(digits, conversion, value));
}

extern "C" int printf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    uint32_t total = 0;
    bool ok = true;
    streamLock(&standardOutput);
    for (const char* cursor = format; *cursor != '\0';) {
        const char* literal = cursor;
        while (*cursor != '\0' && *cursor != '%')
            ++cursor;
        if (cursor > literal) {
            // With ok on the right, the put is attempted even after an earlier one failed, and a
            // failure is never forgotten.
            ok = streamPut(&standardOutput, literal, static_cast<uint32_t>(cursor - literal)) && ok;
            total += static_cast<uint32_t>(cursor - literal);
        }
        if (*cursor == '\0')
            break;
        // The cursor is on a '%', so the next character is at worst the terminator and may be
        // read.
        char conversion = cursor[1];
        char digits[16];
        const char* piece = nullptr;
        uint32_t length = 0;
        switch (conversion) {
        case 'i':
            length = formatNumber(digits, "%i", va_arg(arguments, uint32_t));
            piece = digits;
            break;
        case 'X':
            length = formatNumber(digits, "%X", va_arg(arguments, uint32_t));
            piece = digits;
            break;
        case 's':
            piece = va_arg(arguments, const char*);
            if (piece == nullptr)
                piece = "(null)";
            length = strlen(piece);
            break;
        case '%':
            piece = "%";
            length = 1;
            break;
        default:
            // Not a conversion of ours: written as it stands.
            piece = cursor;
            // A '%' that ends the format is put alone, and the cursor then moves by 1 to stop on
            // the terminator instead of past it: "50%" gives 3 characters.
            length = conversion == '\0' ? 1 : 2;
            break;
        }
        ok = streamPut(&standardOutput, piece, length) && ok;
        total += length;
        cursor += conversion == '\0' ? 1 : 2;
    }
    streamUnlock(&standardOutput);
    va_end(arguments);
    return ok ? static_cast<int>(total) : -1;
}
