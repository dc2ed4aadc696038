/*
 * Finds another thread's TLS array by probing each pointer on the way to this module's block, and
 * swaps such an array into the calling thread's environment block for the length of one callback.
 */
#include "platform/runtime/other_thread_tls.h"

#include "platform/runtime/checked_memory.h"
#include "platform/runtime/process_threads.h"
#include "tls_report/tls_directory.h"
#include "tls_report/tls_template.h"

uint8_t** otherThreadTlsArray(uint8_t* environmentBlock)
{
    uint8_t** volatile* slot = tlsArraySlot(environmentBlock);
    if (!isReadableMemory(const_cast<uint8_t***>(slot), sizeof(*slot)))
        return nullptr;
    uint8_t** array = *slot;
    uint32_t index = _tls_index;
    if (array == nullptr || !isReadableMemory(array + index, sizeof(*array)))
        return nullptr;
    uint8_t* block = array[index];
    if (block == nullptr || !isReadableMemory(block, tlsTemplateSize))
        return nullptr;
    return array;
}

bool runWithThreadTls(uint8_t** tlsArray, void (*work)(RuntimeThreadState* state), RuntimeThreadState* state)
{
    uint8_t** volatile* slot = tlsArraySlot(currentEnvironmentBlock());
    uint8_t** ownArray = *slot;
    if (ownArray == nullptr || tlsArray == nullptr)
        return false;
    *slot = tlsArray;
    // While work runs, index-model accesses on this thread reach the other thread's data, so its
    // own array, kept in ownArray, must go back before anything else here uses thread-local data.
    work(state);
    *slot = ownArray;
    return true;
}
