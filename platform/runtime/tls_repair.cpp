#include "platform/runtime/tls_repair.h"

// Placeholder: the loader's set-up is taken as it stands.
bool repairLibraryTls(HMODULE)
{
    return true;
}
