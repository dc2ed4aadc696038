#include "platform/runtime/thread_tls_arrays.h"

#include "platform/runtime/guarded_memory.h"
#include "platform/runtime/legacy_tls_list.h"
#include "platform/runtime/process_threads.h"
#include "tls_report/tls_template.h"

#include <stdlib.h>
#include <string.h>

// The state addThread works with. The outOfMemory flag is needed because forEachProcessThread also
// returns true when the visitor stops it early.
struct Listing {
    NewThreadTlsList* list;
    uint32_t capacity;
    bool outOfMemory;
};

static bool addThread(const ProcessThread& thread, void* context)
{
    auto listing = static_cast<Listing*>(context);
    NewThreadTlsList* list = listing->list;
    if (list->count == listing->capacity) {
        // Capacity goes 16, 32, 64. The old entries are freed only after the copy, so when malloc
        // fails the list still owns them and releaseNewThreadTls can clean up.
        uint32_t capacity = listing->capacity == 0 ? 16 : listing->capacity * 2;
        auto threads = static_cast<NewThreadTls*>(malloc(capacity * sizeof(NewThreadTls)));
        if (threads == nullptr) {
            listing->outOfMemory = true;
            return false;
        }
        if (list->count > 0)
            memcpy(threads, list->threads, list->count * sizeof(NewThreadTls));
        free(list->threads);
        list->threads = threads;
        listing->capacity = capacity;
    }
    list->threads[list->count++] = NewThreadTls{thread.id, thread.environmentBlock, nullptr, nullptr, nullptr};
    return true;
}

// The calling thread goes first, so that the thread which goes on to print the library's
// report has its entry even if a later thread can't be given one.
static bool putCallingThreadFirst(NewThreadTlsList* list)
{
    // Swaps two entries, so the thread that was first takes the calling thread's old place. A
    // listing without the calling thread makes makeNewThreadTls fail.
    DWORD self = GetCurrentThreadId();
    for (uint32_t i = 0; i < list->count; ++i) {
        if (list->threads[i].threadId == self) {
            NewThreadTls calling = list->threads[i];
            list->threads[i] = list->threads[0];
            list->threads[0] = calling;
            return true;
        }
    }
    return false;
}

static void releaseArrayAndBlock(NewThreadTls* thread)
{
    releaseForLoader(thread->array);
    releaseForLoader(thread->block);
    thread->array = nullptr;
    thread->block = nullptr;
}

// Takes the thread out of the list, keeping the order of the others.
static void dropThread(NewThreadTlsList* list, uint32_t at)
{
    releaseArrayAndBlock(&list->threads[at]);
    --list->count;
    memmove(&list->threads[at], &list->threads[at + 1], (list->count - at) * sizeof(NewThreadTls));
}

enum class Check { live, ended, fails };

static Check checkThread(NewThreadTls* thread, uint32_t index)
{
    auto slot = reinterpret_cast<void* const volatile*>(tlsArraySlot(thread->environmentBlock));
    void* earlier = nullptr;
    // An environment block that isn't there any more is a thread torn down. One that ends
    // normally meanwhile waits for the loader's lock, which the caller holds, before the
    // loader frees its TLS: until then it is a live thread, which gets its entry.
    if (!guardedReadPointer(slot, &earlier))
        return Check::ended;
    thread->earlierArray = static_cast<uint8_t**>(earlier);
    if (thread->earlierArray == nullptr || isLegacyTlsArray(thread->earlierArray, index))
        return Check::live;
    // A thread that ended just now may have had its array freed under the check.
    return threadHasEnded(thread->threadId) ? Check::ended : Check::fails;
}

static bool makeArrayAndBlock(NewThreadTls* thread, uint32_t index)
{
    // For index 3 the array has four pointers: 0 to 2 for the earlier entries and 3 for the new
    // block.
    thread->array = static_cast<uint8_t**>(allocateForLoader((index + 1) * sizeof(uint8_t*)));
    thread->block = static_cast<uint8_t*>(allocateForLoader(tlsTemplateSize));
    // If just one allocation succeeded, its pointer stays in the list entry, where
    // releaseNewThreadTls finds it.
    if (thread->array == nullptr || thread->block == nullptr)
        return false;
    // The block is the template's 128 bytes; the end marker behind them stays in the image.
    memcpy(thread->block, &tlsSection.tlsTemplate, tlsTemplateSize);
    return true;
}

bool makeNewThreadTls(NewThreadTlsList* list, uint32_t index)
{
    *list = NewThreadTlsList{nullptr, 0};
    Listing listing{list, 0, false};
    bool listed = forEachProcessThread(addThread, &listing) && !listing.outOfMemory;
    if (!listed || !putCallingThreadFirst(list)) {
        releaseNewThreadTls(list);
        return false;
    }
    for (uint32_t i = 0; i < list->count;) {
        Check check = checkThread(&list->threads[i], index);
        if (check == Check::ended) {
            dropThread(list, i);
            continue;
        }
        if (check == Check::fails || !makeArrayAndBlock(&list->threads[i], index)) {
            releaseNewThreadTls(list);
            return false;
        }
        ++i;
    }
    return true;
}

void releaseNewThreadTls(NewThreadTlsList* list)
{
    for (uint32_t i = 0; i < list->count; ++i)
        releaseArrayAndBlock(&list->threads[i]);
    forgetNewThreadTls(list);
}

void forgetNewThreadTls(NewThreadTlsList* list)
{
    free(list->threads);
    *list = NewThreadTlsList{nullptr, 0};
}

enum class Install { installed, ended, changed };

// Whether a thread has ended is asked only where something of it didn't hold: a thread torn
// down takes its environment block with it, which the guarded accesses tell.
static Install installFor(const NewThreadTls& thread, uint32_t index)
{
    // The earlier array goes with its thread: one that has gone can't be copied.
    if (thread.earlierArray == nullptr)
        memset(thread.array, 0, index * sizeof(uint8_t*));
    else if (!guardedCopyPointers(reinterpret_cast<void**>(thread.array),
                                  reinterpret_cast<void* const volatile*>(thread.earlierArray), index))
        return threadHasEnded(thread.threadId) ? Install::ended : Install::changed;
    thread.array[index] = thread.block;
    // The exchange publishes the whole array at once, after every store into it; and only
    // over the array that was checked.
    auto slot = reinterpret_cast<void* volatile*>(tlsArraySlot(thread.environmentBlock));
    void* previous = nullptr;
    if (!guardedCompareExchangePointer(slot, thread.array, thread.earlierArray, &previous))
        return Install::ended;
    if (previous == thread.earlierArray)
        return Install::installed;
    return threadHasEnded(thread.threadId) ? Install::ended : Install::changed;
}

uint32_t installNewThreadTls(NewThreadTlsList* list, uint32_t index)
{
    for (uint32_t i = 0; i < list->count; ++i) {
        switch (installFor(list->threads[i], index)) {
        case Install::installed: break;
        case Install::ended: releaseArrayAndBlock(&list->threads[i]); break;
        case Install::changed: return i;
        }
    }
    return list->count;
}
