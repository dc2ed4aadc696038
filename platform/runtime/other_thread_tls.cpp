#include "platform/runtime/other_thread_tls.h"

#include "platform/runtime/process_threads.h"
#include "tls_report/tls_access.h"
#include "tls_report/tls_template.h"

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

bool runWithThreadTls(uint8_t** tlsArray, void (*work)(RuntimeThreadState* state), RuntimeThreadState* state)
{
    uint8_t** volatile* slot = tlsArraySlot(currentEnvironmentBlock());
    uint8_t** ownArray = *slot;
    if (ownArray == nullptr || tlsArray == nullptr)
        return false;
    *slot = tlsArray;
    work(state);
    *slot = ownArray;
    return true;
}
