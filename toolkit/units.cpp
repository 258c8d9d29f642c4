/*
 * Turns design lengths, font sizes and colour values into Qt pixels and colours, with the DPI
 * fixed when a Scale is made.
 */
#include "toolkit/units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "toolkit/high_contrast.h"

namespace sorbel::toolkit {

// Zero, negative or NaN falls back to 96, so TwipsPerPixel never divides by zero.
Scale::Scale(double dotsPerInch) : dpi_(dotsPerInch > 0 ? dotsPerInch : 96.0) {}

Scale Scale::ForScreen(const QScreen* screen) {
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return Scale(screen != nullptr ? screen->logicalDotsPerInch() : 96.0);
}

int Scale::Pixels(int twips) const {
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi_ / 1440.0));
}

QRect Scale::Pixels(const TwipsRect& rect) const {
    const int left = Pixels(rect.left);
    const int top = Pixels(rect.top);
    // At 96 DPI, left 100 and width 100 give edges 7 and 13: 6 pixels wide, not 7.
    const int right = Pixels(rect.left + rect.width);
    const int bottom = Pixels(rect.top + rect.height);
    return QRect(left, top, right - left, bottom - top);
}

int Scale::FontPixels(double points) const {
    return std::max(1, static_cast<int>(std::lround(points * dpi_ / 72.0)));
}

QColor ColorFromBgr(std::uint32_t value) {
    // Tested first: its high byte is set, so the mask below would reject it.
    if (value == kWindowTextColor) return DesktopPalette().color(QPalette::WindowText);
    if ((value & 0xFF000000u) != 0) return {};
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

}  // namespace sorbel::toolkit
