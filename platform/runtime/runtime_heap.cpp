/*
 * Keeps one growable heap behind a handle whose null value means stopped: allocation then gives
 * null, and a repeated start or stop changes nothing.
 */
#include "platform/runtime/runtime_heap.h"

#include <windows.h>

static HANDLE runtimeHeap;

bool runtimeHeapStart()
{
    if (runtimeHeap == nullptr)
        runtimeHeap = HeapCreate(0, 0, 0);
    return runtimeHeap != nullptr;
}

void runtimeHeapStop()
{
    if (runtimeHeap != nullptr)
        HeapDestroy(runtimeHeap);
    runtimeHeap = nullptr;
}

void* runtimeAllocate(uint32_t size)
{
    return runtimeHeap != nullptr ? HeapAlloc(runtimeHeap, HEAP_ZERO_MEMORY, size) : nullptr;
}
