#pragma once

#include "platform/runtime/runtime_main.h"

// The command line's arguments in UTF-8, on the runtime's heap. No arguments when the
// command line can't be split.
Arguments argumentsFromCommandLine(const wchar_t* commandLine);
