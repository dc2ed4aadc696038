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

// The calling thread's state through this module's _tls_index, or null when the thread has
// no TLS array or no block at that entry.
RuntimeThreadState* currentThreadState();
