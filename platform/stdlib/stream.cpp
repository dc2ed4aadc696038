/*
 * Text enters through streamPut, which fills the buffer; flushBuffer empties it through
 * writeToHandle. A null buffer is what sends text directly to the handle. The lock functions do
 * nothing while lockReady is false, so output still works before streamOpen and after
 * streamReleaseLock, only without locking.
 */
#include "platform/stdlib/stream.h"

#include "platform/stdlib/heap.h"

#include <string.h>

Stream standardOutput;

bool writeToHandle(HANDLE handle, const char* bytes, uint32_t length)
{
    while (length > 0) {
        DWORD written = 0;
        // A call may take only part of the bytes, hence the loop; success with 0 bytes counts as
        // failure, or the loop might never end.
        if (!WriteFile(handle, bytes, length, &written, nullptr) || written == 0)
            return false;
        bytes += written;
        length -= written;
    }
    return true;
}

static bool flushBuffer(Stream* stream)
{
    uint32_t used = stream->used;
    // Emptied before the write, so a failed write still leaves room; a buffer that stayed full
    // would keep streamPut looping with chunks of 0.
    stream->used = 0;
    return writeToHandle(stream->handle, stream->buffer, used);
}

void streamOpen(Stream* stream)
{
    InitializeCriticalSection(&stream->lock);
    stream->lockReady = true;
    stream->handle = GetStdHandle(STD_OUTPUT_HANDLE);
    stream->lineBuffered = GetFileType(stream->handle) == FILE_TYPE_CHAR;
    stream->buffer = static_cast<char*>(heapAllocate(streamBufferSize));
    stream->used = 0;
    stream->open = true;
}

void streamShutDown(Stream* stream)
{
    if (!stream->open)
        return;
    // Waits for a thread in the middle of a put, so the buffer isn't freed under it.
    streamLock(stream);
    if (stream->buffer != nullptr) {
        flushBuffer(stream);
        heapRelease(stream->buffer);
        stream->buffer = nullptr;
    }
    stream->open = false;
    streamUnlock(stream);
}

void streamReleaseLock(Stream* stream)
{
    if (!stream->lockReady)
        return;
    stream->lockReady = false;
    DeleteCriticalSection(&stream->lock);
}

void streamLock(Stream* stream)
{
    if (stream->lockReady)
        EnterCriticalSection(&stream->lock);
}

void streamUnlock(Stream* stream)
{
    if (stream->lockReady)
        LeaveCriticalSection(&stream->lock);
}

static bool holdsNewline(const char* text, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i)
        if (text[i] == '\n')
            return true;
    return false;
}

bool streamPut(Stream* stream, const char* text, uint32_t length)
{
    if (stream->buffer == nullptr) {
        // Unbuffered: before start-up, after shut-down, or without memory for a buffer.
        HANDLE handle = stream->open ? stream->handle : GetStdHandle(STD_OUTPUT_HANDLE);
        return writeToHandle(handle, text, length);
    }
    bool ok = true;
    // Looked up before the loop, which moves text on and counts length down to 0.
    bool endsLine = stream->lineBuffered && holdsNewline(text, length);
    while (length > 0) {
        // At least 1 here, since a full buffer is flushed at once. With 16,000 bytes used, a text
        // of 1,000 puts 384 in, flushes, and leaves 616 for the next round.
        uint32_t room = streamBufferSize - stream->used;
        uint32_t chunk = length < room ? length : room;
        memcpy(stream->buffer + stream->used, text, chunk);
        stream->used += chunk;
        text += chunk;
        length -= chunk;
        if (stream->used == streamBufferSize)
            ok = flushBuffer(stream) && ok;
    }
    // Nothing is left to flush when the text's last byte exactly filled the buffer.
    if (endsLine && stream->used > 0)
        ok = flushBuffer(stream) && ok;
    return ok;
}
