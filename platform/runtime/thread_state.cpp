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

uint8_t* moduleTlsBlockIn(uint8_t** tlsArray)
{
    if (tlsArray == nullptr)
        return nullptr;
    uint8_t* block = tlsBlockAt(tlsArray, _tls_index);
    if (block == nullptr)
        return nullptr;
    // Every block is a copy of the template, whose first word holds the template's address.
    auto startMarker = *reinterpret_cast<const void* const volatile*>(block);
    return startMarker == &tlsSection.tlsTemplate ? block : nullptr;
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
