// The signature of the test libraries' exported function: no arguments, a 32-bit result, cdecl.
#pragma once

#include <stdint.h>

using Get7Fn = int32_t(__cdecl*)();
