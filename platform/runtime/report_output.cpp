/*
 * Turns strings and numbers into pieces that all leave through one handle write; digits are built
 * in a small stack buffer.
 */
#include "platform/runtime/report_output.h"

#include "platform/stdlib/stream.h"

// Straight to the handle, past the image's stream and its buffer.
void writePiece(HANDLE output, Text piece)
{
    writeToHandle(output, piece.chars, piece.length);
}

void writeString(HANDLE output, const char* zeroTerminated)
{
    writePiece(output, textOf(zeroTerminated));
}

static void writeDigits(HANDLE output, uint32_t value, uint32_t base)
{
    static const char digitChars[] = "0123456789ABCDEF";
    // Ten places hold the largest 32-bit value in decimal, 4294967295; hexadecimal needs at most
    // eight.
    char digits[10];
    uint32_t first = sizeof(digits);
    // Digits fill from the end: 305 in base 10 stores 5, 0, 3 and leaves first at 7. Testing after
    // the step gives zero its one digit.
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
