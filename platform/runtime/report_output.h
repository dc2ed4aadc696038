// Output of the top-level report: straight to a handle, one WriteFile per piece, past the
// program's buffered stream. A failed write is let go; the report goes on with the next piece.
#pragma once

#include "platform/runtime/text.h"

#include <stdint.h>
#include <windows.h>

void writePiece(HANDLE output, Text piece);
void writeString(HANDLE output, const char* zeroTerminated);
// In decimal, without leading zeros.
void writeDecimal(HANDLE output, uint32_t value);
// In upper-case hexadecimal after "0x", without leading zeros.
void writeHexadecimal(HANDLE output, uint32_t value);

// One line of an error's call stack: the module that holds the return address, by file
// name, and the address's offset in it ("loaderProbe-Dynamic-Def.exe+0x1057"), or the bare
// address where no module holds it.
void writeFrameLine(HANDLE output, uintptr_t returnAddress);
