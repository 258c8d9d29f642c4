/*
 * Asks Windows for this process's memory counters and converts the working set from bytes to
 * kilobytes.
 */
#include "toolkit/resident_memory.h"

#include <windows.h>
#include <psapi.h>

namespace sorbel::toolkit {

long ResidentKilobytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    // The structure must carry its own size.
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    return static_cast<long>(counters.WorkingSetSize / 1024);
}

}  // namespace sorbel::toolkit
