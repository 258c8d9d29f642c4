#pragma once

#include <QSize>

class QWidget;

namespace sorbel::toolkit {

// Frames a main window of `size` (its client area with any menu bar) so that
// it offers close and minimise and is never maximised:
// - On Wayland it is sizable from `size` up and draws its own TitleBar, since
//   Qt's own client-side decoration there always draws a maximise button and
//   cuts a long title, in its fixed font, short of the clock. A maximise the
//   compositor does anyway (by a key of its own) is undone at once. It must
//   be sizable there: a compositor that maximises a fixed-size window ends
//   the program for not taking the maximised size.
// - Elsewhere (X11) it stays fixed at `size`, since window managers such as
//   openbox maximise every resizable window, whatever its hints say.
// Call once, before the window is first shown.
void FrameMainWindow(QWidget* window, QSize size);

// Frames a modal window, already built at its designed size and place, so
// that it can be closed but never minimised:
// - On Wayland it draws its own TitleBar with close alone, above the controls
//   it holds, since Qt's decoration there always offers minimise and
//   maximise, and a minimised modal window could not be brought back: the
//   compositor does not tell the program, and the window it blocks would take
//   no input with nothing on the screen to say why. A `sizable` window is
//   sized by its edges; any other keeps its designed size, a maximise by the
//   compositor undone (at a fixed size the compositor would end the program).
// - Elsewhere nothing changes: the window manager's frame serves, and a
//   minimised modal window is brought back (KeepModalWindowsInView).
// Call once, before the window is first shown.
void FrameModalWindow(QWidget* window, bool sizable);

// Whether the window frames draw the title bar themselves on this display system.
bool DrawsOwnTitleBar();

}  // namespace sorbel::toolkit
