#include "tls_report/printtlsinfo.h"

#include "platform/runtime/threads_without_tls_entry.h"
#include "tls_report/tls_access.h"
#include "tls_report/tls_template.h"

#include <stdio.h>

// The same number as tlsVar's initial value: both come from the build setting TLS_VAR_VALUE.
static constexpr int32_t expectedValue = TLS_VAR_VALUE;

// tlsVar as this module's own code reaches it, under the build's access model.
static int32_t* compiledTlsVar()
{
    return reinterpret_cast<int32_t*>(ownModelAddress(tlsVarOffset));
}

// tlsVar in the block at this module's own index.
static int32_t* realTlsVar()
{
    return reinterpret_cast<int32_t*>(indexModelAddress(tlsVarOffset));
}

// The report reads tlsVar through two entries of the calling thread's TLS array: the one at
// _tls_index and the one the build's model uses. A thread without the array, or with a null
// entry at either of the two, has no tlsVar to show: reading through a null entry would fault.
// Nor has a thread whose array a part-way TLS repair left ending before this module's entry.
static bool threadHasBothBlocks()
{
    if (currentTlsArray() == nullptr || !callingThreadHasOwnTlsEntry())
        return false;
    return ownModelAddress(0) != nullptr && indexModelAddress(0) != nullptr;
}

void printTlsInfo()
{
    printf("  _tls_index: %i, &_tls_index: %X\n", _tls_index, &_tls_index);
    if (!threadHasBothBlocks()) {
        printf("  no TLS\n");
    } else {
        if (compiledTlsVar() == realTlsVar()) {
            printf("  tlsVar = %i, &tlsVar = %X\n", *compiledTlsVar(), compiledTlsVar());
        } else {
            printf("  FAKE tlsVar = %i, &tlsVar = %X\n", *compiledTlsVar(), compiledTlsVar());
            printf("  REAL tlsVar = %i, &tlsVar = %X\n", *realTlsVar(), realTlsVar());
        }
        if (*realTlsVar() != expectedValue)
            printf("  Incorrect tlsVar. Should be %i\n", expectedValue);
    }
    puts("\n");
}
