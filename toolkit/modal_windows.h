#pragma once

class QDialog;
class QWidget;

namespace sorbel::toolkit {

// A modal window that blocks `window` is never left minimised: when the
// window manager minimises it, it is restored, raised and activated at once.
// On X11 Qt drops every click on a blocked window and hands its activation
// on to the modal window, which, minimised, is not there to take it: so
// nothing the user does to `window` could bring the modal window back, and
// `window` would refuse all input with nothing on the screen to say why.
void KeepModalWindowsInView(QWidget* window);

// Shows `window` modally: no other window of the program takes input until
// it is closed, by any means, and then it is deleted. Returns at once, with
// no event loop of its own on the caller's stack, so whoever chose the
// command (a click, a key, a screen reader over AT-SPI, a script) has its
// answer while the window is open. The caller's focus rules run when the
// window closes, as the blocked window is activated again.
void ShowModally(QDialog* window);

}  // namespace sorbel::toolkit
