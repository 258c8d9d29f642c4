#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>

class QScreen;

namespace sorbel::toolkit {

// Window designs are given in twips (1/1440 inch) and fonts in points; both are
// turned into device-independent pixels at one logical DPI, so a window keeps
// its proportions, and its text still fits, whatever the screen's scale.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class Scale {
public:
    explicit Scale(double dotsPerInch);
    // The logical DPI of `screen`, or of the primary screen when null.
    static Scale ForScreen(const QScreen* screen = nullptr);

    double DotsPerInch() const { return dpi_; }
    double TwipsPerPixel() const { return 1440.0 / dpi_; }

    int Pixels(int twips) const;
    // Edges are rounded rather than sizes, so controls that abut in twips
    // still abut in pixels.
    QRect Pixels(const TwipsRect& rect) const;
    // Font sizes are mapped like lengths (a point is 20 twips), as whole pixels.
    int FontPixels(double points) const;

private:
    double dpi_;
};

// 0x80000008: the platform's colour for window text.
inline constexpr std::uint32_t kWindowTextColor = 0x80000008u;

// 0x00BBGGRR (red in the low byte) to a colour. kWindowTextColor gives the
// desktop's window text (DesktopPalette); any other system colour (high bit set)
// is unknown here and gives an invalid colour.
QColor ColorFromBgr(std::uint32_t value);

}  // namespace sorbel::toolkit
