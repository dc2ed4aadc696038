// The runtime's top-level report of an error that reached the program's catch-all.
#pragma once

#include "platform/runtime/runtime_error.h"

// Writes the error, and after it each error it chains, to the process's standard-output
// handle, past the program's buffered stream, which writes out what it holds only later, at
// exit. Each error, piece by piece:
//
//     <kind name>@<file>(<line>): <message>
//     ----------------
//     <one line per frame of its call stack>
//     ----------------
//
// "@<file>(<line>)" only when the error has a file, ": <message>" only when it has a message.
void reportUncaughtError(const RuntimeError* error);
