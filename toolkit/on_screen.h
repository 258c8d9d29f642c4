#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace sorbel::toolkit {

// Where a window's frame goes in the available area of its screen (the
// screen less the taskbars, docks and panels): where it is when the whole
// frame fits there; else moved the least that makes it fit; and along a side
// that cannot fit at all, against the area's top or left edge, so that the
// title bar and the window's top left corner stay within reach.
QPoint PlaceInside(QRect frame, QRect area);

// Each time the program shows `window`, places its frame at the position it
// has now (its designed one) by PlaceInside, on the screen that position is
// on. Where the frame's size is known only once the window system has framed
// it (X11), the frame is placed again as that happens. Where the desktop
// places windows itself (Wayland) the program cannot place them at all:
// the window frames (window_frame.h) ask for this elsewhere only.
void KeepOnScreen(QWidget* window);

}  // namespace sorbel::toolkit
