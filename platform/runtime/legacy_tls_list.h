// The loader's own list of the modules with implicit TLS, and its count, as the loaders of
// the NT 5 era keep them (Windows XP, Server 2003: they set up implicit TLS only for the
// modules bound at process start). Everything the repair of a library's TLS knows about
// that loader's bookkeeping is here:
//
// - The list head and the count are the loader's own globals, in the writable data of the
//   loader's image. Where the count lies next to the head is not known, and its value alone
//   proves nothing (in a process where only the program has TLS, any word holding 1 would
//   do). What this lookup takes as proof is the loader's own code: 32-bit x86 code names a
//   global by its absolute address, and the loader's routines that work with the list (one
//   sizes a new thread's TLS array by the count, then fills it walking the list) name the
//   count close to where they name the head. A count raised in the wrong word would give
//   every later thread an array too short for the list, which that loader then fills past
//   its end.
// - Each entry, allocated from the process heap, is a list link followed by a copy of the
//   module's TLS directory whose Characteristics field holds the module's TLS index; the
//   list is in index order, so entry i is the module with index i.
// - A thread starting later gets a TLS array of `count` entries from the process heap, filled
//   by walking the list; the loader frees the array and every block in it, to the process
//   heap, when the thread ends.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <windows.h>

struct LegacyTlsEntry {
    LIST_ENTRY links;
    IMAGE_TLS_DIRECTORY32 directory;  // Characteristics: the module's TLS index
};

struct LegacyTlsList {
    LIST_ENTRY* head;
    volatile uint32_t* count;
};

// Finds the loader's list and count, for entering the module whose index slot newIndexSlot
// is. True only when exactly one place in the loader's writable data holds a list that
// checks out entry by entry (each a copy of a loaded module's TLS directory, under the index
// that module's index slot holds, all links matched by back links), the module isn't in it
// yet, and exactly one word of that data besides the head's own is both named by the
// loader's code within 256 bytes of a place that names the head and equal to the list's
// length: that word is the count. Writes nothing.
bool findLegacyTlsList(LegacyTlsList* list, const volatile uint32_t* newIndexSlot);

// True when array is a TLS array as that loader gives a thread: a block of the process heap
// with room for exactly count entries.
bool isLegacyTlsArray(uint8_t* const* array, uint32_t count);

// Memory that the loader frees itself, a thread's TLS array and blocks, comes from where it
// allocates them: the process heap. Null when there is no room.
void* allocateForLoader(size_t size);
// Gives back memory from allocateForLoader that was never handed to the loader.
void releaseForLoader(void* memory);

// Enters entry (its directory filled in, apart from the index) at the end of the list under
// `index`, the next free index, which the caller read from the count once, and raises the
// count by one. False, with nothing written, when the count no longer holds `index`.
bool enterLegacyTlsEntry(const LegacyTlsList& list, LegacyTlsEntry* entry, uint32_t index);
