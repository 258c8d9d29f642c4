#pragma once

class QDialog;
class QWidget;

namespace sorbel::toolkit {

// A modal window that blocks `window` is never left minimised: when the
// window system says it was minimised, or a window it blocks is activated (a
// click on it, or the desktop handing it the keyboard), the modal window is
// restored and activated again, and so is each one above it in a chain (the
// colour window, and the colour chooser over it), the topmost last. Qt drops
// every click and key on a blocked window; with the modal window minimised
// and nothing to bring it back, `window` would refuse all input with nothing
// on the screen to say why. On Wayland a compositor never tells the program
// of a minimising, so the activation of the blocked window is the only sign
// of it; and as a request to activate can be lost there without a word, it
// is made again for as long as a blocked window stays the active one.
void KeepModalWindowsInView(QWidget* window);

// Shows `window` modally: no other window of the program takes input until
// it is closed, by any means, and then it is deleted. Returns at once, with
// no event loop of its own on the caller's stack, so whoever chose the
// command (a click, a key, a screen reader over AT-SPI, a script) has its
// answer while the window is open. The caller's focus rules run when the
// window closes, as the blocked window is activated again.
void ShowModally(QDialog* window);

}  // namespace sorbel::toolkit
