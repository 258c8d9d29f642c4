#pragma once

// sorbel-keys prints the same bytes on every system: its JSON lines end in
// "\n" alone, also where the C runtime would write "\r\n" for it (Windows).
// How that is asked for differs by system (output_mode_linux.cpp,
// output_mode_windows.cpp).
namespace sorbel {

// Before anything is written to standard output.
void KeepOutputBytesAsWritten();

}  // namespace sorbel
