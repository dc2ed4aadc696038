#include "platform/runtime/library_support.h"

// Placeholder hooks: the loader's TLS is taken as it stands.
bool runtimeProcessAttach(HINSTANCE, bool)
{
    return true;
}

bool runtimeProcessDetach(HINSTANCE, bool)
{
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
