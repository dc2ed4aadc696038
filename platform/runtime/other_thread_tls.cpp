#include "platform/runtime/other_thread_tls.h"

#include "platform/runtime/process_threads.h"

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
