#pragma once

namespace sorbel::toolkit {

// What every window of the program relies on: Qt's own texts in Japanese,
// Japanese font substitutes, one widget style whatever the desktop (so design
// colours show on the keys), the program icon, screen-reader support for the
// toolkit's own controls, the system's high contrast followed, and no window
// of Qt's own left full screen.
// Call once, after the QApplication exists.
void InitialiseToolkit();

}  // namespace sorbel::toolkit
