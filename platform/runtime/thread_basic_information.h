// What ntdll's NtQueryInformationThread gives for ThreadBasicInformation (class 0) on 32-bit
// Windows: among the rest, whether the thread still runs, its environment block and its
// identifier.
#pragma once

#include <windows.h>

struct ThreadBasicInformation {
    LONG exitStatus;  // STILL_ACTIVE while the thread runs
    void* tebBaseAddress;
    void* uniqueProcess;
    void* uniqueThread;
    ULONG_PTR affinityMask;
    LONG priority;
    LONG basePriority;
};

constexpr int threadBasicInformationClass = 0;

using QueryInformationThread = LONG(WINAPI*)(HANDLE thread, int informationClass, void* information, ULONG length,
                                             ULONG* returned);
