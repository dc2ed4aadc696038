/*
 * Backs malloc and free with one private Windows heap; before heapStart and after heapStop,
 * allocating gives null and releasing does nothing.
 */
#include "platform/stdlib/heap.h"

#include <stdlib.h>
#include <windows.h>

static HANDLE imageHeap;

void heapStart()
{
    imageHeap = HeapCreate(0, 0, 0);
}

void heapStop()
{
    // Destroying the heap frees every block still in it, so no pointer from it may be used
    // afterwards.
    if (imageHeap != nullptr)
        HeapDestroy(imageHeap);
    imageHeap = nullptr;
}

void* heapAllocate(size_t size)
{
    return imageHeap != nullptr ? HeapAlloc(imageHeap, 0, size) : nullptr;
}

void heapRelease(void* block)
{
    if (imageHeap != nullptr && block != nullptr)
        HeapFree(imageHeap, 0, block);
}

extern "C" void* malloc(size_t size)
{
    return heapAllocate(size);
}

extern "C" void free(void* block)
{
    heapRelease(block);
}
