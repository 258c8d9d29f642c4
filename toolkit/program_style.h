#pragma once

class QStyle;

namespace sorbel::toolkit {

// The one widget style of every window, whatever the desktop's: Fusion, so
// that design colours show on the keys, with its menu items as wide as the
// text they draw. Fusion sizes an item from its text without the "&" of its
// access key, then elides the text against a width that counts the "&", and
// draws a check column that grows with the item's height where the size
// counts a fixed one: with a larger desktop font («表示色変更(&C)» at 12 pt)
// the item showed «表示色...C)». The application owns the style.
QStyle* ProgramStyle();

}  // namespace sorbel::toolkit
