// The threads of this process, each with the address of its environment block (TEB).
#pragma once

#include <stdint.h>
#include <windows.h>

struct ProcessThread {
    DWORD id;
    uint8_t* environmentBlock;  // the thread's TEB
};

// Offset of the TLS array pointer in a thread's environment block.
constexpr uint32_t tebTlsArrayOffset = 0x2C;

inline uint8_t** volatile* tlsArraySlot(uint8_t* environmentBlock)
{
    return reinterpret_cast<uint8_t** volatile*>(environmentBlock + tebTlsArrayOffset);
}

// The calling thread's environment block.
uint8_t* currentEnvironmentBlock();

// Calls visit for every thread of the process at this moment, the calling thread included,
// until visit returns false; a thread that has ended by the time it is looked at is passed
// over. Returns false when the threads can't be listed or a running thread's environment
// block can't be found; visit has then seen the threads before it.
bool forEachProcessThread(bool (*visit)(const ProcessThread& thread, void* context), void* context);

// Whether the thread with this identifier has ended. An identifier that a new thread has
// taken since counts as a thread that goes on.
bool threadHasEnded(DWORD threadId);
