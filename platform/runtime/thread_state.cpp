#include "platform/runtime/thread_state.h"

#include "tls_report/tls_access.h"

RuntimeThreadState* threadStateInBlock(uint8_t* block)
{
    if (block == nullptr)
        return nullptr;
    return reinterpret_cast<RuntimeThreadState*>(block + tlsRuntimeShareOffset);
}

RuntimeThreadState* currentThreadState()
{
    uint8_t** array = currentTlsArray();
    if (array == nullptr)
        return nullptr;
    return threadStateInBlock(tlsBlockAt(array, _tls_index));
}
