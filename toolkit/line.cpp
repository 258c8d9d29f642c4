#include "toolkit/line.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sorbel::toolkit {
namespace {

// Room around the line, in pixels: at a fractional ratio a widget's own
// device pixels are its geometry rounded, and a widget one pixel high may
// own none of the row its line falls on, which then is never drawn.
constexpr int kMargin = 2;

// Device pixels [first, last) that the logical pixels from `low` to `high`
// (both included) cover, `scale` and `shift` mapping logical to device
// coordinates: a single pixel becomes `thickness` device pixels about its
// centre, a run of pixels its edges rounded to the nearest device pixel.
struct Span {
    int first;
    int last;
};

Span DeviceSpan(int low, int high, qreal scale, qreal shift, int thickness) {
    if (low == high) {
        const qreal centre = (low + 0.5) * scale + shift;
        const int first = static_cast<int>(std::floor(centre - thickness / 2.0 + 0.5));
        return {first, first + thickness};
    }
    if (low > high) std::swap(low, high);
    return {static_cast<int>(std::lround(low * scale + shift)), static_cast<int>(std::lround((high + 1) * scale + shift))};
}

}  // namespace

Line::Line(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::SetEnds(QPoint from, QPoint to) {
    const QRect area = QRect(from, to).normalized().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    setGeometry(area);
    from_ = from - area.topLeft();
    to_ = to - area.topLeft();
}

int Line::Thickness(qreal ratio) { return std::max(1, static_cast<int>(std::floor(ratio + 1e-6))); }

void Line::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor color = palette().color(QPalette::WindowText);
    // What one logical pixel is on the device painted: the window's backing
    // store, or an image the window is rendered into at a ratio of its own.
    const QTransform device = painter.deviceTransform();
    const int thickness = Thickness(device.m11());
    if (from_.x() != to_.x() && from_.y() != to_.y()) {
        // A slanting line crosses device pixels wherever it runs; a cosmetic
        // pen's width is in device pixels.
        QPen pen(color, thickness);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(from_, to_);
        return;
    }
    // A straight one covers whole device pixels, so that it is drawn at every
    // ratio, and as thick along all of its length.
    const Span x = DeviceSpan(from_.x(), to_.x(), device.m11(), device.dx(), thickness);
    const Span y = DeviceSpan(from_.y(), to_.y(), device.m22(), device.dy(), thickness);
    const QRectF pixels(x.first, y.first, x.last - x.first, y.last - y.first);
    painter.fillRect(device.inverted().mapRect(pixels), color);
}

}  // namespace sorbel::toolkit
