#pragma once

#include <QColor>

// Text stays readable whatever colours the desktop's scheme brings: the
// designs were made on a light scheme, and a dark one must not turn a
// designed light ground's standard text into light on light.
namespace sorbel::toolkit {

// Contrast of text against its ground, and of a button's glyph against the
// bar it sits on, below which either is hard to make out (WCAG 2).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kGlyphContrast = 3.0;

// WCAG 2 relative luminance (0 black to 1 white) of an sRGB colour.
double RelativeLuminance(const QColor& color);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour to draw `text` in over `ground` where one of the two is the
// desktop's and the other the design's: `text` itself while it keeps
// `minimum` against the ground, otherwise black (the designs' dark text) or
// white, whichever contrasts more. Colours that both come from the design, or
// both from the user, are drawn as they are and never pass through here.
QColor ReadableText(const QColor& text, const QColor& ground, double minimum = kTextContrast);

// `text` moved towards `ground` as far as it goes while it keeps `minimum`
// against it: a dimmer text that still reads. `text` itself when it has no
// more than that to give.
QColor DimmedText(const QColor& text, const QColor& ground, double minimum);

}  // namespace sorbel::toolkit
