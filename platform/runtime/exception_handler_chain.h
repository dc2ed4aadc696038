// The calling thread's chain of Windows exception handlers: the list of registration records
// that FS:[0] heads on 32-bit x86. Each record lives in the frame of the routine that put it
// there, which takes it off again before it returns.
#pragma once

#include <windows.h>

struct ExceptionRegistration;
using ExceptionHandlerRoutine = EXCEPTION_DISPOSITION(__cdecl*)(EXCEPTION_RECORD* exception, void* registration,
                                                                CONTEXT* context, void* dispatcherContext);

struct ExceptionRegistration {
    ExceptionRegistration* next;
    ExceptionHandlerRoutine handler;
};

inline ExceptionRegistration* exceptionHandlerChain()
{
    ExceptionRegistration* head;
    asm volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}

inline void setExceptionHandlerChain(ExceptionRegistration* head)
{
    asm volatile("movl %0, %%fs:0" : : "r"(head) : "memory");
}

// Whether the handler is called for the search for a handler, not for an unwind.
inline bool isSearchForHandler(const EXCEPTION_RECORD* exception)
{
    return (exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) == 0;
}
