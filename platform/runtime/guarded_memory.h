// Reads and writes of memory that may vanish at any moment: another thread's environment
// block, and the TLS array that it names, go away with the thread, and a thread may be torn
// down (TerminateThread) between any check of its memory and the access. Each access here
// either completes or reports that the memory wasn't there; it never takes the process down.
#pragma once

#include <stdint.h>

// Reads the pointer at address into *value. False when the memory isn't there.
bool guardedReadPointer(void* const volatile* address, void** value);

// Copies count pointers from `from`, which may vanish, to `to`, which is the caller's own.
// False when `from` isn't there (part of `to` may then be written).
bool guardedCopyPointers(void** to, void* const volatile* from, uint32_t count);

// Interlocked compare-exchange: stores exchange at target when target holds comparand, and
// gives what target held in *previous. Full barrier: every store before it is visible to
// whoever reads the new value. False, with nothing written, when target isn't there.
bool guardedCompareExchangePointer(void* volatile* target, void* exchange, void* comparand, void** previous);
