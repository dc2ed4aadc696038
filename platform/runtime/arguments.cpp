/*
 * Splits a command line with CommandLineToArgvW and copies each argument, converted to UTF-8, into
 * an array of Text on the runtime heap.
 */
#include "platform/runtime/arguments.h"

#include "platform/runtime/runtime_heap.h"

#include <windows.h>
#include <shellapi.h>

static Text toUtf8(const wchar_t* wide)
{
    // Length -1 makes the size include the terminating zero: "abc" gives 4, and the Text gets
    // length 3.
    int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return emptyText;
    auto* chars = static_cast<char*>(runtimeAllocate(static_cast<uint32_t>(size)));
    if (chars == nullptr)
        return emptyText;
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, chars, size, nullptr, nullptr);
    return Text{static_cast<uint32_t>(size - 1), chars};
}

Arguments argumentsFromCommandLine(const wchar_t* commandLine)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(commandLine, &count);
    if (wide == nullptr || count <= 0)
        return Arguments{0, nullptr};
    auto* items = static_cast<Text*>(runtimeAllocate(sizeof(Text) * static_cast<uint32_t>(count)));
    if (items == nullptr) {
        LocalFree(wide);
        return Arguments{0, nullptr};
    }
    // A failed conversion leaves emptyText in its slot, so later arguments keep their positions.
    for (int i = 0; i < count; ++i)
        items[i] = toUtf8(wide[i]);
    // One block holds the pointers and their strings, so it outlives the last conversion.
    LocalFree(wide);
    return Arguments{static_cast<uint32_t>(count), items};
}
