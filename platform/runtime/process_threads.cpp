#include "platform/runtime/process_threads.h"

#include <tlhelp32.h>

// NtQueryInformationThread's ThreadBasicInformation (class 0) gives a thread's TEB address.
// It is ntdll's, looked up at run time so the image imports from KERNEL32 and USER32 only.
struct ThreadBasicInformation {
    LONG exitStatus;
    void* tebBaseAddress;
    void* uniqueProcess;
    void* uniqueThread;
    ULONG_PTR affinityMask;
    LONG priority;
    LONG basePriority;
};
using QueryInformationThread = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);

uint8_t* currentEnvironmentBlock()
{
    uint8_t* self;
    asm volatile("movl %%fs:0x18, %0" : "=r"(self));
    return self;
}

static QueryInformationThread queryInformationThread()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (ntdll == nullptr)
        return nullptr;
    return reinterpret_cast<QueryInformationThread>(GetProcAddress(ntdll, "NtQueryInformationThread"));
}

// A thread of the snapshot that has ended since is no thread of the process any more: its
// environment block may already be gone, so it is passed over (ended is set, no block).
static uint8_t* environmentBlockOf(DWORD threadId, QueryInformationThread query, bool* ended)
{
    *ended = false;
    if (threadId == GetCurrentThreadId())
        return currentEnvironmentBlock();
    HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId);
    if (thread == nullptr) {
        // An identifier that no longer names a thread.
        *ended = GetLastError() == ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    ThreadBasicInformation information{};
    LONG status = query(thread, 0, &information, sizeof(information), nullptr);
    CloseHandle(thread);
    if (status < 0)
        return nullptr;
    if (information.exitStatus != static_cast<LONG>(STILL_ACTIVE)) {
        *ended = true;
        return nullptr;
    }
    return static_cast<uint8_t*>(information.tebBaseAddress);
}

bool forEachProcessThread(bool (*visit)(const ProcessThread& thread, void* context), void* context)
{
    QueryInformationThread query = queryInformationThread();
    if (query == nullptr)
        return false;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    DWORD process = GetCurrentProcessId();
    bool ok = true;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != process)
            continue;
        bool ended = false;
        uint8_t* environmentBlock = environmentBlockOf(entry.th32ThreadID, query, &ended);
        entry.dwSize = sizeof(entry);
        if (ended)
            continue;
        if (environmentBlock == nullptr) {
            ok = false;
            break;
        }
        if (!visit(ProcessThread{entry.th32ThreadID, environmentBlock}, context))
            break;
    }
    CloseHandle(snapshot);
    return ok;
}
