#include "platform/runtime/process_threads.h"

#include "platform/runtime/thread_basic_information.h"

#include <tlhelp32.h>

// The threads come from ntdll, looked up at run time so the image imports from KERNEL32 and
// USER32 only. NtGetNextThread walks this process's threads alone; the systems that lack it
// (those before Vista) are listed by a snapshot, which takes in every thread of the system
// and costs far more.
using GetNextThread = LONG(WINAPI*)(HANDLE process, HANDLE thread, ACCESS_MASK access, ULONG attributes, ULONG flags,
                                    HANDLE* next);

constexpr DWORD threadAccess = THREAD_QUERY_INFORMATION;

uint8_t* currentEnvironmentBlock()
{
    uint8_t* self;
    asm volatile("movl %%fs:0x18, %0" : "=r"(self));
    return self;
}

bool threadHasEnded(DWORD threadId)
{
    HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, threadId);
    if (thread == nullptr)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    bool ended = WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
    CloseHandle(thread);
    return ended;
}

struct ThreadListing {
    QueryInformationThread query;
    bool (*visit)(const ProcessThread& thread, void* context);
    void* context;
};

enum class Visit { goOn, stop, failed };

// A thread that has ended by now is no thread of the process any more: its environment
// block may already be gone, so it is passed over.
static Visit visitThread(const ThreadListing& listing, HANDLE thread)
{
    ThreadBasicInformation information{};
    if (listing.query(thread, threadBasicInformationClass, &information, sizeof(information), nullptr) < 0)
        return Visit::failed;
    if (information.exitStatus != static_cast<LONG>(STILL_ACTIVE))
        return Visit::goOn;
    if (information.tebBaseAddress == nullptr)
        return Visit::failed;
    ProcessThread visited{static_cast<DWORD>(reinterpret_cast<uintptr_t>(information.uniqueThread)),
                          static_cast<uint8_t*>(information.tebBaseAddress)};
    return listing.visit(visited, listing.context) ? Visit::goOn : Visit::stop;
}

static bool listOwnThreads(const ThreadListing& listing, GetNextThread next)
{
    HANDLE process = GetCurrentProcess();
    HANDLE thread = nullptr;
    for (;;) {
        HANDLE following = nullptr;
        LONG status = next(process, thread, threadAccess, 0, 0, &following);
        if (thread != nullptr)
            CloseHandle(thread);
        // Any failure but the end of the list (STATUS_NO_MORE_ENTRIES) leaves threads unseen.
        if (status < 0)
            return status == static_cast<LONG>(0x8000001A);
        thread = following;
        Visit visit = visitThread(listing, thread);
        if (visit != Visit::goOn) {
            CloseHandle(thread);
            return visit == Visit::stop;
        }
    }
}

static bool listFromSnapshot(const ThreadListing& listing)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    DWORD process = GetCurrentProcessId();
    Visit visit = Visit::goOn;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more && visit == Visit::goOn; more = Thread32Next(snapshot, &entry)) {
        // Thread32Next takes the size from the entry it is given.
        entry.dwSize = sizeof(entry);
        if (entry.th32OwnerProcessID != process)
            continue;
        HANDLE thread = OpenThread(threadAccess, FALSE, entry.th32ThreadID);
        if (thread == nullptr) {
            // An identifier that no longer names a thread: it has ended since the snapshot.
            if (GetLastError() != ERROR_INVALID_PARAMETER)
                visit = Visit::failed;
            continue;
        }
        visit = visitThread(listing, thread);
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
    return visit != Visit::failed;
}

bool forEachProcessThread(bool (*visit)(const ProcessThread& thread, void* context), void* context)
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (ntdll == nullptr)
        return false;
    auto query = reinterpret_cast<QueryInformationThread>(GetProcAddress(ntdll, "NtQueryInformationThread"));
    if (query == nullptr)
        return false;
    ThreadListing listing{query, visit, context};
    if (auto next = reinterpret_cast<GetNextThread>(GetProcAddress(ntdll, "NtGetNextThread")))
        return listOwnThreads(listing, next);
    return listFromSnapshot(listing);
}
