#include "platform/runtime/report_output.h"

// The file name without its folder: the folder says nothing about where in the module the
// frame is, and differs from machine to machine.
static const char* fileNameOf(const char* path)
{
    const char* name = path;
    for (const char* cursor = path; *cursor != '\0'; ++cursor)
        if (*cursor == '\\' || *cursor == '/')
            name = cursor + 1;
    return name;
}

void writeFrameLine(HANDLE output, uintptr_t returnAddress)
{
    HMODULE module = nullptr;
    char path[MAX_PATH];
    DWORD pathLength = 0;
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(returnAddress), &module))
        pathLength = GetModuleFileNameA(module, path, sizeof(path));
    if (pathLength > 0 && pathLength < sizeof(path)) {
        writeString(output, fileNameOf(path));
        writeString(output, "+");
        writeHexadecimal(output, static_cast<uint32_t>(returnAddress - reinterpret_cast<uintptr_t>(module)));
    } else {
        writeHexadecimal(output, static_cast<uint32_t>(returnAddress));
    }
    writeString(output, "\n");
}
