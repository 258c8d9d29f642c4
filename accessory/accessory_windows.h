#pragma once

#include "accessory/time_source.h"

namespace sorbel {

class Form1;

// Connects the calendar and version windows to the main window: its menu
// commands "Calendar" and "Version" show them modally, its Timer1 drives the
// title clock, and its EndProgram closes them, the hidden version window too.
// What is installed lives as long as `form1`.
void InstallAccessoryWindows(Form1& form1, TimeSource clock = SystemClock());

}  // namespace sorbel
