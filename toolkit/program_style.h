#pragma once

class QStyle;

namespace sorbel::toolkit {

// The program's widget style: Qt's Fusion, the same on every desktop, so the
// designs' colours show on the keys. While high contrast shows
// (toolkit/high_contrast.h) it draws push buttons, text boxes, frames,
// option buttons and scroll bars as Windows draws its own then: flat, in the theme's colours
// exactly, every edge in the text colour (Fusion shades them from the ground,
// which on a black ground leaves no edge to see), the control with the focus
// edged in the highlight colour.
QStyle* MakeProgramStyle();

}  // namespace sorbel::toolkit
