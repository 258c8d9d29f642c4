#pragma once

class QWidget;

namespace sorbel {

// For measuring start-up by hand (bench/window/startup.sh): when the variable
// SORBEL_EXIT_WHEN_SHOWN is set, the first time `window` is exposed on the
// screen it paints that first frame, then this prints one line
// "shown_ns=<wall clock, ns since the epoch> rss_kb=<resident memory>" (on
// Windows its working set) and ends the program at once. Otherwise it does
// nothing.
void InstallStartupProbe(QWidget& window);

}  // namespace sorbel
