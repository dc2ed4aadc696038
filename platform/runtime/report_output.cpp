#include "platform/runtime/report_output.h"

void writePiece(HANDLE output, Text piece)
{
    const char* chars = piece.chars;
    uint32_t length = piece.length;
    while (length > 0) {
        DWORD written = 0;
        if (!WriteFile(output, chars, length, &written, nullptr) || written == 0)
            return;
        chars += written;
        length -= written;
    }
}

void writeString(HANDLE output, const char* zeroTerminated)
{
    writePiece(output, textOf(zeroTerminated));
}

static void writeDigits(HANDLE output, uint32_t value, uint32_t base)
{
    static const char digitChars[] = "0123456789ABCDEF";
    char digits[10];
    uint32_t first = sizeof(digits);
    do {
        digits[--first] = digitChars[value % base];
        value /= base;
    } while (value != 0);
    writePiece(output, Text{static_cast<uint32_t>(sizeof(digits) - first), digits + first});
}

void writeDecimal(HANDLE output, uint32_t value)
{
    writeDigits(output, value, 10);
}

void writeHexadecimal(HANDLE output, uint32_t value)
{
    writeString(output, "0x");
    writeDigits(output, value, 16);
}
