/*
 * Leads from a thread's TLS array to the runtime's state inside this module's block, handing null
 * on at each step so that callers need to test just the final pointer.
 */
#include "platform/runtime/thread_state.h"

#include "platform/runtime/threads_without_tls_entry.h"
#include "tls_report/tls_access.h"
#include "tls_report/tls_template.h"

RuntimeThreadState* threadStateInBlock(uint8_t* block)
{
    if (block == nullptr)
        return nullptr;
    return reinterpret_cast<RuntimeThreadState*>(block + tlsRuntimeShareOffset);
}

bool isOwnTlsBlock(const uint8_t* block)
{
    return block != nullptr
        && *reinterpret_cast<const void* const volatile*>(block) == &tlsSection.tlsTemplate;
}

uint8_t* moduleTlsBlockIn(uint8_t** tlsArray)
{
    if (tlsArray == nullptr)
        return nullptr;
    // The entry is read before its owner is known, so the array must reach as far as _tls_index;
    // currentThreadState makes sure of that for the calling thread before it comes here.
    uint8_t* block = tlsBlockAt(tlsArray, _tls_index);
    return isOwnTlsBlock(block) ? block : nullptr;
}

RuntimeThreadState* moduleThreadStateIn(uint8_t** tlsArray)
{
    return threadStateInBlock(moduleTlsBlockIn(tlsArray));
}

RuntimeThreadState* currentThreadState()
{
    // A thread that a part-way repair didn't reach has an array that ends before the entry.
    if (!callingThreadHasOwnTlsEntry())
        return nullptr;
    return moduleThreadStateIn(currentTlsArray());
}
