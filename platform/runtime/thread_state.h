// The runtime's per-thread state. It lives in the runtime's share of this module's TLS block
// (bytes 32 to 127), which the runtime always reaches through the index model.
#pragma once

#include "tls_report/tls_template.h"

#include <stdint.h>

struct RuntimeThreadState {
    uint32_t registered;          // library support has registered this thread
    uint32_t constructorsRun;     // the thread-local module constructors have run here
    uint32_t destructorsRun;      // ... and the destructors since
    void* catchAllFrame;          // the innermost active catch-all on this thread, or null
};

static_assert(sizeof(RuntimeThreadState) <= tlsRuntimeShareSize);

// The state in a TLS block of this module, or null for a null block.
RuntimeThreadState* threadStateInBlock(uint8_t* block);

// This module's block in a thread's TLS array: the entry at _tls_index. Null when there is
// no array, no block at that entry, or the block there doesn't start with this module's
// start marker, so it belongs to another module (as entry 0 does while a library has no
// index of its own).
uint8_t* moduleTlsBlockIn(uint8_t** tlsArray);

// The runtime's state for a thread, in this module's block of the thread's TLS array; null
// when the thread has no block of this module.
RuntimeThreadState* moduleThreadStateIn(uint8_t** tlsArray);

// Whether a TLS block is a copy of this module's template: its first word holds the
// template's image address (a block never holds its own address there).
bool isOwnTlsBlock(const uint8_t* block);

// The calling thread's state through this module's _tls_index, or null when the thread has
// no TLS array, no entry there, or a block there that isn't this module's (while a library
// has no index of its own, entry 0 is the program's block).
RuntimeThreadState* currentThreadState();
