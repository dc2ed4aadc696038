// New TLS arrays for every thread of the process, each with a new block of this library at
// the library's new index: all of them made before the first is installed, so that a
// shortage or a thread that doesn't check out stops the repair before it has changed a thing.
#pragma once

#include <stdint.h>
#include <windows.h>

struct NewThreadTls {
    DWORD threadId;
    uint8_t* environmentBlock;
    uint8_t** earlierArray;  // the array it had when it was checked, or null
    uint8_t** array;         // index + 1 entries
    uint8_t* block;          // a fresh copy of this library's TLS template
};

struct NewThreadTlsList {
    NewThreadTls* threads;  // the calling thread first
    uint32_t count;
};

// Lists every thread of the process at this moment and makes its new array and block. A
// thread's current array must be null or one the loader made for `index` modules, and its
// environment block writable. False, with nothing left allocated, when the threads can't be
// listed, one doesn't check out, or memory runs short.
bool makeNewThreadTls(NewThreadTlsList* list, uint32_t index);

// Gives back everything makeNewThreadTls allocated, for a list none of which was installed.
void releaseNewThreadTls(NewThreadTlsList* list);

// Installs the new arrays in list order. Each keeps entries 0 to index - 1 of the thread's
// array as they are at that moment. The array a thread had is left allocated: the thread
// itself may still be reading it. Returns how many were installed: all of them, unless a
// thread's environment block can't be written any more (the thread has ended) or holds
// another array than the one checked.
uint32_t installNewThreadTls(const NewThreadTlsList& list, uint32_t index);
