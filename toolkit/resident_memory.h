#pragma once

// How much of the program's memory is in RAM now, for measuring by hand; how
// a system tells it differs (resident_memory_linux.cpp, resident_memory_windows.cpp).
namespace sorbel::toolkit {

// Kilobytes (1024 bytes) of the program in physical memory: its resident set
// on Linux, its working set on Windows. -1 when the system does not say.
long ResidentKilobytes();

}  // namespace sorbel::toolkit
