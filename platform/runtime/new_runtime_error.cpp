#include "platform/runtime/runtime_error.h"

#include "platform/runtime/runtime_heap.h"

#include <string.h>

// For an error raised where the runtime's heap isn't there (before the runtime starts, after
// it stops) or is full. Without a heap there is no catch-all either: such an error leaves as
// a Windows exception, whose parameters are read at once, so one object is enough.
static RuntimeError reserveError;

// A text whose length claims characters that aren't there is taken as empty.
static Text checkedText(Text text)
{
    return text.chars != nullptr ? text : emptyText;
}

static Text copyOnRuntimeHeap(Text text)
{
    if (text.length == 0)
        return emptyText;
    auto* chars = static_cast<char*>(runtimeAllocate(text.length));
    if (chars == nullptr)
        return text;
    memcpy(chars, text.chars, text.length);
    return Text{text.length, chars};
}

RuntimeError* newRuntimeError(const char* kindName, Text file, uint32_t line, Text message,
                              const RuntimeError* chained)
{
    auto* error = static_cast<RuntimeError*>(runtimeAllocate(sizeof(RuntimeError)));
    if (error == nullptr)
        error = &reserveError;
    error->kindName = kindName;
    error->message = copyOnRuntimeHeap(checkedText(message));
    error->file = copyOnRuntimeHeap(checkedText(file));
    error->line = line;
    error->chained = chained != error ? chained : nullptr;
    error->callStack.count = 0;
    return error;
}
