/*
 * Gives the threads of the process new TLS arrays that have room for this module's entry, in two
 * phases. makeNewThreadTls lists the threads, checks them and allocates everything without
 * changing any thread, and on failure releases it all. installNewThreadTls then fills each array
 * and switches its thread over with a pointer store. The list carries the state between the two,
 * and both must be given the same index.
 */
#include "platform/runtime/thread_tls_arrays.h"

#include "platform/runtime/checked_memory.h"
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

static bool checksOut(NewThreadTls* thread, uint32_t index)
{
    uint8_t** volatile* slot = tlsArraySlot(thread->environmentBlock);
    if (!isWritableMemory(const_cast<uint8_t***>(slot), sizeof(*slot)))
        return false;
    // Remembered so that installNewThreadTls can tell whether the thread's array has changed
    // since. A thread without an array passes.
    thread->earlierArray = *slot;
    return thread->earlierArray == nullptr || isLegacyTlsArray(thread->earlierArray, index);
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
    for (uint32_t i = 0; i < list->count; ++i) {
        if (!checksOut(&list->threads[i], index) || !makeArrayAndBlock(&list->threads[i], index)) {
            releaseNewThreadTls(list);
            return false;
        }
    }
    return true;
}

// Meant for arrays that no thread has installed: a thread switched to one would be left pointing
// at freed memory. The list ends up empty, so releasing it again frees nothing.
void releaseNewThreadTls(NewThreadTlsList* list)
{
    for (uint32_t i = 0; i < list->count; ++i) {
        releaseForLoader(list->threads[i].array);
        releaseForLoader(list->threads[i].block);
    }
    free(list->threads);
    *list = NewThreadTlsList{nullptr, 0};
}

// Returns how many threads were switched. A result below list.count is the position where it
// stopped: threads before it already use their new arrays, the rest keep their old ones.
uint32_t installNewThreadTls(const NewThreadTlsList& list, uint32_t index)
{
    for (uint32_t i = 0; i < list.count; ++i) {
        const NewThreadTls& thread = list.threads[i];
        uint8_t** volatile* slot = tlsArraySlot(thread.environmentBlock);
        // Checked again because the thread may have ended, or its array been replaced, since the
        // list was made.
        if (!isWritableMemory(const_cast<uint8_t***>(slot), sizeof(*slot)) || *slot != thread.earlierArray)
            return i;
        uint8_t** earlier = thread.earlierArray;
        // Copied now rather than at allocation, so the new array takes the entries as they stand
        // just before the switch. The blocks themselves aren't copied, so the thread keeps its
        // data in them.
        for (uint32_t entry = 0; entry < index; ++entry)
            thread.array[entry] = earlier != nullptr ? earlier[entry] : nullptr;
        thread.array[index] = thread.block;
        // One aligned store: the thread sees either its old array or the whole new one.
        *slot = thread.array;
    }
    return list.count;
}
