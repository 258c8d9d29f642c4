#include "packaging/icon_export.h"

#include <QBuffer>
#include <QColor>
#include <QPainter>
#include <QtEndian>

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

// Little-endian integers, as every field of an icon file is.
void Append16(QByteArray& bytes, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}
void Append32(QByteArray& bytes, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// An icon file's bitmap: its header (twice the height, for the colours and
// the mask below them), the BGRA rows bottom up, then the mask, one bit per
// pixel set where it is transparent, each row padded to 32 bits.
QByteArray IcoBitmap(const QImage& icon) {
    const int width = icon.width();
    const int height = icon.height();
    const int maskRowBytes = (width + 31) / 32 * 4;
    QByteArray bytes;
    Append32(bytes, 40);
    Append32(bytes, static_cast<quint32>(width));
    Append32(bytes, static_cast<quint32>(2 * height));
    Append16(bytes, 1);   // planes
    Append16(bytes, 32);  // bits per pixel
    Append32(bytes, 0);   // uncompressed
    Append32(bytes, static_cast<quint32>((width * 4 + maskRowBytes) * height));
    for (int i = 0; i < 4; ++i) Append32(bytes, 0);  // resolution, palette
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            bytes.append(static_cast<char>(qBlue(pixel)));
            bytes.append(static_cast<char>(qGreen(pixel)));
            bytes.append(static_cast<char>(qRed(pixel)));
            bytes.append(static_cast<char>(qAlpha(pixel)));
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(icon.pixel(x, y)) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        bytes.append(row);
    }
    return bytes;
}

QByteArray Png(const QImage& icon) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    return bytes;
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

QByteArray IconIco(const QImage& picture, const QList<int>& sizes) {
    QList<QByteArray> images;
    for (const int size : sizes) {
        const QImage icon = IconAtSize(picture, size).convertToFormat(QImage::Format_ARGB32);
        images.append(size >= 256 ? Png(icon) : IcoBitmap(icon));
    }
    QByteArray file;
    Append16(file, 0);  // reserved
    Append16(file, 1);  // an icon, not a cursor
    Append16(file, static_cast<quint16>(sizes.size()));
    quint32 offset = static_cast<quint32>(6 + 16 * sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const auto side = static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]);  // 0 stands for 256
        file.append(side);
        file.append(side);
        file.append('\0');  // no palette
        file.append('\0');
        Append16(file, 1);   // planes
        Append16(file, 32);  // bits per pixel
        Append32(file, static_cast<quint32>(images[i].size()));
        Append32(file, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images) file.append(image);
    return file;
}

}  // namespace sorbel::packaging
