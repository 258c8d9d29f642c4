#pragma once

class QStyle;

namespace sorbel::toolkit {

// The program's widget style: Qt's Fusion, the same on every desktop, so the
// designs' colours show on the keys.
//
// Its menu items are as wide as the text they draw. Fusion sizes an item from
// its text without the "&" of its access key, then elides the text against a
// width that counts the "&", and draws a check column that grows with the
// item's height where the size counts a fixed one: with a larger desktop font
// («表示色変更(&C)» at 12 pt) the item showed «表示色...C)».
//
// While high contrast shows (toolkit/high_contrast.h) it draws push buttons,
// text boxes, frames, option buttons and scroll bars as Windows draws its own
// then: flat, in the theme's colours exactly, every edge in the text colour
// (Fusion shades them from the ground, which on a black ground leaves no edge
// to see), the control with the focus edged in the highlight colour.
//
// The application owns the style.
QStyle* MakeProgramStyle();

}  // namespace sorbel::toolkit
