#pragma once

#include <QImage>
#include <QPoint>

namespace sorbel {

// A picture of the main window in use, as a screenshot would show it: title
// bar, menu bar and the window after two calculations ending in «Answer =  135»,
// with 135 in M1, 270 in M2 and the counter at 2. It is our own window,
// rendered off screen at 120 dpi, so it follows the window's design wherever
// that goes.
QImage Form1Picture();

// The framing that puts each part of the window under the line drawn to it
// in the colour window, once the picture is stretched over Image1: the
// picture's size, where the client area starts in it (inside a wide border,
// a little wider on the left, which brings the start of the line to the
// memory captions' ground clear of the «M» that fits its caption now), and
// the client area's scale, 12 twips to a pixel.
inline constexpr QSize kPictureSize{551, 434};
inline constexpr QPoint kPictureClientOrigin{15, 58};
inline constexpr double kPictureDotsPerInch = 120.0;

}  // namespace sorbel
