// New TLS arrays for every thread of the process, each with a new block of this library at
// the library's new index: all of them made before the first is installed, so that a
// shortage or a thread that doesn't check out stops the repair before it has changed a thing.
//
// Threads come and go meanwhile. One that ends (normally or torn down) is dropped wherever
// that is seen, and what was made for it is given back: it will never read its array.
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
// live thread's current array must be null or one the loader made for `index` modules.
// False, with nothing left allocated, when the threads can't be listed, a live one doesn't
// check out, or memory runs short.
bool makeNewThreadTls(NewThreadTlsList* list, uint32_t index);

// Gives back everything makeNewThreadTls allocated, for a list none of which was installed.
void releaseNewThreadTls(NewThreadTlsList* list);

// Installs the new arrays in list order, each published by an interlocked exchange against
// the array the thread had when checked, once it holds the thread's entries 0 to index - 1
// as they are at that moment and the new block. The array a thread had is left allocated:
// the thread itself may still be reading it. A thread that has ended is passed over, and
// its new array and block are given back. Returns where it stopped: list.count when every
// live thread has its new array, otherwise the first thread, still live, whose environment
// block held another array than the one checked; that one and the threads after it keep
// their new arrays and blocks unused, for the caller.
uint32_t installNewThreadTls(NewThreadTlsList* list, uint32_t index);

// Frees the list itself; what was installed belongs to the threads now.
void forgetNewThreadTls(NewThreadTlsList* list);
