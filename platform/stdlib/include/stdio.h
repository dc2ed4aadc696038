// Standard output of this image: one buffered stream, written with puts and printf.
#pragma once

extern "C" {
// Writes text and a newline. Returns a non-negative number, or -1 when the write failed.
int puts(const char* text);
// Writes the formatted text. Conversions: %i (signed decimal), %X (unsigned upper-case
// hexadecimal, no prefix, no leading zeros), %s and %%. Returns the number of characters.
int printf(const char* format, ...);
}
