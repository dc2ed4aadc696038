// The runtime's own heap, apart from the standard library's: started with the runtime and
// released, with everything on it, when the runtime stops.
#pragma once

#include <stdint.h>

bool runtimeHeapStart();
void runtimeHeapStop();
void* runtimeAllocate(uint32_t size);
