/*
 * Keeps the ids of threads without the entry in a growing array and answers a lookup by scanning
 * it for the calling thread's id. An id that isn't listed counts as having the entry, so an empty
 * list answers true.
 */
#include "platform/runtime/threads_without_tls_entry.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

static DWORD* threadsWithoutEntry;
static uint32_t threadsWithoutEntryCount;
static uint32_t threadsWithoutEntryCapacity;
// When the list couldn't grow, no thread is taken to have the entry.
static bool everyThreadInDoubt;

bool callingThreadHasOwnTlsEntry()
{
    if (everyThreadInDoubt)
        return false;
    DWORD self = GetCurrentThreadId();
    for (uint32_t i = 0; i < threadsWithoutEntryCount; ++i)
        if (threadsWithoutEntry[i] == self)
            return false;
    return true;
}

void rememberThreadWithoutTlsEntry(DWORD threadId)
{
    if (threadsWithoutEntryCount == threadsWithoutEntryCapacity) {
        // Capacity goes 16, 32, 64: the 17th id moves the first 16 into a new array.
        uint32_t capacity = threadsWithoutEntryCapacity == 0 ? 16 : threadsWithoutEntryCapacity * 2;
        auto grown = static_cast<DWORD*>(malloc(capacity * sizeof(DWORD)));
        if (grown == nullptr) {
            // Dropping the id silently would let its thread read past the end of its TLS array, so
            // from here on every thread is answered false.
            everyThreadInDoubt = true;
            return;
        }
        if (threadsWithoutEntryCount > 0)
            memcpy(grown, threadsWithoutEntry, threadsWithoutEntryCount * sizeof(DWORD));
        free(threadsWithoutEntry);
        threadsWithoutEntry = grown;
        threadsWithoutEntryCapacity = capacity;
    }
    threadsWithoutEntry[threadsWithoutEntryCount++] = threadId;
}
