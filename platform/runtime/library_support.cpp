#include "platform/runtime/library_support.h"

#include "platform/runtime/runtime_lifecycle.h"
#include "platform/runtime/tls_repair.h"

bool runtimeProcessAttach(HINSTANCE module, bool)
{
    // The library's TLS must be in order before its runtime first reaches it.
    if (!repairLibraryTls(module))
        return false;
    return runtimeStart();
}

bool runtimeProcessDetach(HINSTANCE, bool)
{
    runtimeStop();
    return true;
}

bool runtimeThreadAttach(bool, bool)
{
    return true;
}

bool runtimeThreadDetach(bool, bool)
{
    return true;
}
