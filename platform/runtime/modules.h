// The runtime's modules: code that needs set-up and tear-down, per process or per thread.
//
// A module registers itself with RUNTIME_MODULE(info). When the runtime starts it runs every
// module's constructor in dependency order (a module after the modules it imports), and each
// thread runs the thread-local constructors in the same order; destructors run in reverse.
#pragma once

struct ModuleInfo {
    const char* name;
    const ModuleInfo* const* imports;  // null-terminated, or null for none
    void (*constructor)();
    void (*destructor)();
    void (*threadConstructor)();
    void (*threadDestructor)();
};

// Places a pointer to the module's info in the image's module list, which lies between two
// markers in writable data.
#define RUNTIME_MODULE(info) \
    __attribute__((section(".data$rtmodules_m"), used)) static const ModuleInfo* info##Entry = &(info)

// Puts the image's modules in dependency order. False when there are more than the runtime
// can order.
bool orderModules();
void runModuleConstructors();
void runModuleDestructors();
// For the thread whose TLS array is installed in the calling thread's environment block.
void runThreadLocalConstructors();
void runThreadLocalDestructors();
