#pragma once

#include <QSize>

class QWidget;

namespace sorbel::toolkit {

// Frames a main window of `size` (its client area with any menu bar) so that
// it offers close and minimise and is never maximised nor full screen: a
// desktop's request for either is refused before the window shows it, where
// the compositor lets it be (see StateRefusal in the source).
// - On Wayland it is sizable from `size` up and draws its own TitleBar, since
//   Qt's own client-side decoration there always draws a maximise button and
//   cuts a long title, in its fixed font, short of the clock. It must be
//   sizable there: a compositor that maximises a fixed-size window anyway
//   ends the program for not taking the maximised size.
// - Elsewhere it stays fixed at `size`: on X11 window managers such as
//   openbox maximise every resizable window, whatever its hints say; on
//   Windows the system's own frame then has no edges to drag and no maximise
//   box, and the title clock ticks in its title bar.
// Off Wayland, shown, it is kept on screen (KeepOnScreen). Call once, before
// the window is first shown, with the window at its designed position.
void FrameMainWindow(QWidget* window, QSize size);

// How a modal window may be sized: `Fixed` keeps its designed size and is
// never maximised; `Sizable` is sized by its edges and may be maximised.
enum class ModalFrame { Fixed, Sizable };

// Frames a modal window, already built at its designed size and place, so
// that it is never full screen and can be closed but never minimised:
// - On Wayland it draws its own TitleBar above the controls it holds: close,
//   and for a `Sizable` window maximise and restore. Never minimise: the
//   window it blocks would take no input with nothing on the screen to say
//   why, and the compositor does not tell the program of a minimising. A
//   desktop that minimises it all the same (from its window menu) activates
//   another window, which brings it back (KeepModalWindowsInView). A `Fixed`
//   window has no edges to drag but no fixed size either (at a fixed size a
//   compositor's maximise would end the program); the maximise is refused
//   instead.
// - Elsewhere the window manager's frame serves (on Windows the system's own),
//   with the buttons the window asks for, and a modal window minimised all
//   the same is brought back (KeepModalWindowsInView).
// Off Wayland, shown, it is kept on screen (KeepOnScreen). Call once, before
// the window is first shown, with the window at its designed position.
void FrameModalWindow(QWidget* window, ModalFrame frame);

// Every other window the program shows, Qt's own dialogs among them, refuses
// full screen from then on, and maximise where it has no maximise button,
// whatever the desktop asks and whatever was clicked before (see StateRefusal
// in the source). Call once, after the QApplication exists.
void RefuseStatesOfOtherWindows();

// Whether the window frames draw the title bar themselves on this display system.
bool DrawsOwnTitleBar();

}  // namespace sorbel::toolkit
