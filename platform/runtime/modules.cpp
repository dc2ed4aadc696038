#include "platform/runtime/modules.h"

#include <stdint.h>

// The markers around the module list; the linker sorts ".data$" sections by their suffix.
__attribute__((section(".data$rtmodules_a"), used)) static const ModuleInfo* modulesBegin = nullptr;
__attribute__((section(".data$rtmodules_z"), used)) static const ModuleInfo* modulesEnd = nullptr;

static constexpr uint32_t maxModules = 64;
static const ModuleInfo* orderedModules[maxModules];
static uint32_t orderedCount;

static bool isOrdered(const ModuleInfo* module)
{
    for (uint32_t i = 0; i < orderedCount; ++i)
        if (orderedModules[i] == module)
            return true;
    return false;
}

// Depth first: a module's imports come before it. A cycle is broken where it closes, since
// a module being visited is not visited again.
static bool visit(const ModuleInfo* module, const ModuleInfo** visiting, uint32_t depth)
{
    if (module == nullptr || isOrdered(module))
        return true;
    for (uint32_t i = 0; i < depth; ++i)
        if (visiting[i] == module)
            return true;
    if (depth == maxModules || orderedCount == maxModules)
        return false;
    visiting[depth] = module;
    if (module->imports != nullptr)
        for (const ModuleInfo* const* import = module->imports; *import != nullptr; ++import)
            if (!visit(*import, visiting, depth + 1))
                return false;
    orderedModules[orderedCount++] = module;
    return true;
}

bool orderModules()
{
    orderedCount = 0;
    const ModuleInfo* visiting[maxModules];
    // The entries lie between the markers; the compiler mustn't reason about the two markers
    // as unrelated objects.
    const ModuleInfo** first = &modulesBegin + 1;
    const ModuleInfo** last = &modulesEnd;
    asm("" : "+r"(first), "+r"(last));
    for (const ModuleInfo** entry = first; entry < last; ++entry)
        if (!visit(*entry, visiting, 0))
            return false;
    return true;
}

// Constructors run in dependency order, destructors in reverse.
using ModuleRoutine = void (*ModuleInfo::*)();

static void runInOrder(ModuleRoutine routine)
{
    for (uint32_t i = 0; i < orderedCount; ++i)
        if (orderedModules[i]->*routine != nullptr)
            (orderedModules[i]->*routine)();
}

static void runInReverse(ModuleRoutine routine)
{
    for (uint32_t i = orderedCount; i-- > 0;)
        if (orderedModules[i]->*routine != nullptr)
            (orderedModules[i]->*routine)();
}

void runModuleConstructors()
{
    runInOrder(&ModuleInfo::constructor);
}

void runModuleDestructors()
{
    runInReverse(&ModuleInfo::destructor);
}

void runThreadLocalConstructors()
{
    runInOrder(&ModuleInfo::threadConstructor);
}

void runThreadLocalDestructors()
{
    runInReverse(&ModuleInfo::threadDestructor);
}
