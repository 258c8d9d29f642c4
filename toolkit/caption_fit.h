#pragma once

#include <QRect>
#include <QSize>

class QLabel;
class QWidget;

namespace sorbel::toolkit {

// The part of a label, push button or option button that the ink of its
// caption covers as the control draws it, in the control's coordinates,
// from the font's own glyph outlines (an italic's overhang and a synthetic
// bold included); empty for a control without a caption.
QRectF CaptionInk(const QWidget* control);

// `hint`, the size Qt gives a label for its caption, grown where the
// caption's ink passes it (an italic leans out past its advance): what a
// label that sizes itself to its caption needs.
QSize SizeForCaption(const QLabel* label, QSize hint);

// Where a control's caption may put ink: inside its border, and not where a
// control stacked above it covers it.
QRect CaptionRoom(const QWidget* control);

// Makes the caption's font one pixel smaller at a time, the same face, until
// its ink lies inside its room: a face that stands in for the designed one
// may be wider. Never larger than it was.
void FitCaption(QWidget* control);

}  // namespace sorbel::toolkit
