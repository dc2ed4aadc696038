// How this image's code reaches its thread-local variables.
//
// Index model: the block at entry _tls_index of the calling thread's TLS array.
// Slot-0 model: the block at entry 0, whatever this module's index.
//
// Every access runs all its steps: the array pointer and the index are read anew each time
// (volatile reads), so no access reuses a block address that an earlier one formed.
#pragma once

#include "tls_report/tls_directory.h"

#include <stdint.h>

// The calling thread's TLS array, the pointer at FS:[0x2C] of its environment block; null
// when the thread has none.
inline uint8_t** currentTlsArray()
{
    uint8_t** array;
    asm volatile("movl %%fs:0x2C, %0" : "=r"(array));
    return array;
}

inline uint8_t* tlsBlockAt(uint8_t** array, uint32_t index)
{
    return reinterpret_cast<uint8_t* volatile*>(array)[index];
}

// Index model, used by the report's real view in every build and by the runtime.
inline uint8_t* indexModelAddress(uint32_t offset)
{
    uint32_t index = _tls_index;
    return tlsBlockAt(currentTlsArray(), index) + offset;
}

inline uint8_t* slot0ModelAddress(uint32_t offset)
{
    return tlsBlockAt(currentTlsArray(), 0) + offset;
}

// The model of this build's own modules, chosen by the build setting TLS_ACCESS_SLOT0.
inline uint8_t* ownModelAddress(uint32_t offset)
{
#if TLS_ACCESS_SLOT0
    return slot0ModelAddress(offset);
#else
    return indexModelAddress(offset);
#endif
}
