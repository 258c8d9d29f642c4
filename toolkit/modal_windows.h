#pragma once

class QWidget;

namespace sorbel::toolkit {

// A modal window that blocks `window` is never left minimised: when the
// window manager minimises it, it is restored, raised and activated at once.
// On X11 Qt drops every click on a blocked window and hands its activation
// on to the modal window, which, minimised, is not there to take it: so
// nothing the user does to `window` could bring the modal window back, and
// `window` would refuse all input with nothing on the screen to say why.
void KeepModalWindowsInView(QWidget* window);

}  // namespace sorbel::toolkit
