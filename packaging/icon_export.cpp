#include "packaging/icon_export.h"

#include <QColor>
#include <QPainter>

namespace sorbel::packaging {
namespace {

// Each target pixel takes the picture pixel it falls on. For multiples of the
// picture size that repeats every pixel; at 48 one pixel in two is doubled,
// which keeps every line whole (no pixel is dropped) at uneven weights.
QImage NearestNeighbour(const QImage& picture, int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            icon.setPixel(x, y, picture.pixel(x * picture.width() / size, y * picture.height() / size));
    }
    return icon;
}

// Half size, each 2 x 2 block as its darkest pixel: the cat is drawn in
// one-pixel black lines, and plain nearest neighbour would drop half of them.
QImage HalfKeepingLines(const QImage& picture) {
    QImage icon(picture.width() / 2, picture.height() / 2, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            QRgb darkest = picture.pixel(2 * x, 2 * y);
            for (const QRgb c : {picture.pixel(2 * x + 1, 2 * y), picture.pixel(2 * x, 2 * y + 1),
                                 picture.pixel(2 * x + 1, 2 * y + 1)}) {
                if (qGray(c) < qGray(darkest)) darkest = c;
            }
            icon.setPixel(x, y, darkest);
        }
    }
    return icon;
}

// Between half and full size nearest neighbour drops every third or fourth
// line and breaks the outline, so the half-size cat sits centred instead.
QImage CentredOnTransparent(const QImage& smaller, int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - smaller.width()) / 2, (size - smaller.height()) / 2, smaller);
    return icon;
}

}  // namespace

QImage IconAtSize(const QImage& picture, int size) {
    const int full = picture.width();
    if (size >= full) return NearestNeighbour(picture, size);
    const QImage half = HalfKeepingLines(picture);
    return size == half.width() ? half : CentredOnTransparent(half, size);
}

QString IconSvg(const QImage& picture) {
    const QRgb background = picture.pixel(0, 0);
    const auto rect = [](int x, int y, int width, QRgb colour) {
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
            .arg(x)
            .arg(y)
            .arg(width)
            .arg(QColor(colour).name());
    };
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\""
                      " shape-rendering=\"crispEdges\">\n")
                      .arg(picture.width())
                      .arg(picture.height());
    svg += QStringLiteral("<rect width=\"%1\" height=\"%2\" fill=\"%3\"/>\n")
               .arg(picture.width())
               .arg(picture.height())
               .arg(QColor(background).name());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width();) {
            const QRgb colour = picture.pixel(x, y);
            int end = x + 1;
            while (end < picture.width() && picture.pixel(end, y) == colour) ++end;
            if (colour != background) svg += rect(x, y, end - x, colour);
            x = end;
        }
    }
    return svg + QStringLiteral("</svg>\n");
}

}  // namespace sorbel::packaging
