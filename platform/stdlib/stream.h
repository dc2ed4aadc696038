// The image's standard-output stream.
//
// Line-buffered when the output handle is a character device (a console or terminal),
// otherwise fully buffered in 16,384 bytes and written out when the buffer fills and when the
// stream shuts down. Each puts or printf call holds the stream's lock for its whole length,
// so a line is never split by another thread of this image.
#pragma once

#include <stdint.h>
#include <windows.h>

constexpr uint32_t streamBufferSize = 16384;

struct Stream {
    HANDLE handle;
    bool open;
    bool lineBuffered;
    char* buffer;  // null: every write goes straight to the handle
    uint32_t used;
    bool lockReady;  // from streamOpen to streamReleaseLock
    CRITICAL_SECTION lock;
};

extern Stream standardOutput;

// Sets the stream up on the process's standard-output handle.
void streamOpen(Stream* stream);
// Writes out what the stream holds and stops buffering. The handle itself stays open: every
// image of the process shares it. The lock stays too, so a thread still printing in a
// program that is ending writes its line whole, straight to the handle.
void streamShutDown(Stream* stream);
// Deletes the lock, for an image about to be unmapped (a library at its process detach),
// whose lock must not stay in the system's list of critical sections.
void streamReleaseLock(Stream* stream);

// Writes the bytes to the handle in as many calls as it needs. A failed write drops the rest
// and returns false: the caller goes on, and its next write is attempted afresh.
bool writeToHandle(HANDLE handle, const char* bytes, uint32_t length);

void streamLock(Stream* stream);
void streamUnlock(Stream* stream);
// Adds text under the caller's lock. Returns false when a write to the handle failed.
bool streamPut(Stream* stream, const char* text, uint32_t length);
