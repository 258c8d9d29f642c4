// The icon theme files drawn from the program picture: every size keeps the
// cat's lines whole and adds no colour, and the SVG paints the picture exactly.
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "packaging/icon_export.h"
#include "toolkit/program_icon.h"

using sorbel::packaging::IconAtSize;
using sorbel::packaging::IconIco;
using sorbel::packaging::IconSvg;

namespace {

// One fixed format for all tests: comparing whole images also compares their formats, so a
// difference in storage alone would fail them.
QImage Picture() { return sorbel::toolkit::ProgramIconImage().convertToFormat(QImage::Format_ARGB32); }

// Alpha is part of each value, so a half-transparent shade of a known colour counts as a new one.
QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return colours;
}

}  // namespace

// QtTest runs the slots in the order declared; a slot ending in _data supplies the rows that the
// test of the same name fetches, one run for each row.
class IconExportTest : public QObject {
    Q_OBJECT
private slots:
    void largerSizesKeepEveryPixel_data();
    void largerSizesKeepEveryPixel();
    void multiplesRepeatEveryPixelWhole_data();
    void multiplesRepeatEveryPixelWhole();
    void halfSizeKeepsEveryLine();
    void inBetweenSizesCentreTheHalfSize_data();
    void inBetweenSizesCentreTheHalfSize();
    void svgPaintsThePicture();
    void icoHoldsEverySizeAsDrawn();
};

void IconExportTest::largerSizesKeepEveryPixel_data() {
    QTest::addColumn<int>("size");
    // 48 is the one size here that is no whole multiple of 32: its picture pixels cover one or two
    // icon pixels in each direction.
    for (const int size : {32, 48, 64, 128, 256}) QTest::addRow("%d", size) << size;
}

// At the centre of each picture pixel's footprint stands that pixel, so no
// line is dropped, and no colour is blended in.
void IconExportTest::largerSizesKeepEveryPixel() {
    QFETCH(int, size);
    const QImage picture = Picture();
    const QImage icon = IconAtSize(picture, size);
    QCOMPARE(icon.size(), QSize(size, size));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The centre of column x lies at (x + 1/2) * size / 32, written in whole numbers as
            // (2x + 1) * size / 64 and rounded down. At size 48, columns 0, 1, 2 and 31 are looked
            // up at 0, 2, 3 and 47. The 64 is twice the picture's side, so this holds for a
            // picture of 32 x 32.
            const QPoint centre((2 * x + 1) * size / 64, (2 * y + 1) * size / 64);
            QCOMPARE(icon.pixel(centre), picture.pixel(x, y));
        }
    }
    // The loop looks only at centres; this covers the pixels between them, where a blended colour
    // would otherwise go unnoticed.
    QVERIFY(Colours(picture).contains(Colours(icon)));
}

void IconExportTest::multiplesRepeatEveryPixelWhole_data() {
    QTest::addColumn<int>("factor");
    // Factor 1 checks that the picture's own size comes back unchanged.
    for (const int factor : {1, 2, 4, 8}) QTest::addRow("x%d", factor) << factor;
}

void IconExportTest::multiplesRepeatEveryPixelWhole() {
    QFETCH(int, factor);
    const QImage picture = Picture();
    const QImage icon = IconAtSize(picture, 32 * factor);
    for (int y = 0; y < icon.height(); ++y) {
        // Whole-number division maps each block back to its pixel: with factor 4, icon columns 4
        // to 7 all belong to picture column 1.
        for (int x = 0; x < icon.width(); ++x) QCOMPARE(icon.pixel(x, y), picture.pixel(x / factor, y / factor));
    }
}

// Each 2 x 2 block that holds any of the black lines stays black.
void IconExportTest::halfSizeKeepsEveryLine() {
    const QImage picture = Picture();
    const QImage icon = IconAtSize(picture, 16);
    QCOMPARE(icon.size(), QSize(16, 16));
    // qRgb sets full alpha, so a transparent pixel whose colour parts are zero does not count as
    // black.
    const QRgb black = qRgb(0, 0, 0);
    int blackPixels = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool anyBlack = picture.pixel(2 * x, 2 * y) == black || picture.pixel(2 * x + 1, 2 * y) == black ||
                                  picture.pixel(2 * x, 2 * y + 1) == black ||
                                  picture.pixel(2 * x + 1, 2 * y + 1) == black;
            // Compared both ways: a block with black must turn black, and a block without any must
            // not.
            QCOMPARE(icon.pixel(x, y) == black, anyBlack);
            blackPixels += anyBlack ? 1 : 0;
        }
    }
    // Without a black pixel in the picture the loop would pass having shown nothing about lines.
    QVERIFY(blackPixels > 0);
    QVERIFY(Colours(picture).contains(Colours(icon)));
}

void IconExportTest::inBetweenSizesCentreTheHalfSize_data() {
    QTest::addColumn<int>("size");
    QTest::addRow("22") << 22;
    QTest::addRow("24") << 24;
}

void IconExportTest::inBetweenSizesCentreTheHalfSize() {
    QFETCH(int, size);
    const QImage picture = Picture();
    const QImage half = IconAtSize(picture, 16);
    const QImage icon = IconAtSize(picture, size);
    QCOMPARE(icon.size(), QSize(size, size));
    // Both sizes leave an even remainder, so the margins are equal on all sides: 3 pixels at 22
    // and 4 at 24.
    const int margin = (size - 16) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QPoint inHalf(x - margin, y - margin);
            // At size 22, icon columns 3 to 18 fall on columns 0 to 15 of the half size; column 2
            // gives -1 and column 19 gives 16, both outside, where the icon must be fully
            // transparent.
            if (half.rect().contains(inHalf))
                QCOMPARE(icon.pixel(x, y), half.pixel(inHalf));
            else
                QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
        }
    }
}

// Painting the SVG's rectangles in order gives the picture back, pixel for pixel.
void IconExportTest::svgPaintsThePicture() {
    const QImage picture = Picture();
    const QString svg = IconSvg(picture);
    QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 32 32\"")));
    QVERIFY(svg.contains(QStringLiteral("shape-rendering=\"crispEdges\"")));

    QImage painted(picture.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and those that no rectangle covers must compare as
    // transparent.
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    // Position is optional as a pair: where x and y are left out, their captures are empty and
    // toInt() makes them 0, which is also SVG's default.
    static const QRegularExpression rect(QStringLiteral(
        R"re(<rect(?: x="(\d+)" y="(\d+)")? width="(\d+)" height="(\d+)" fill="(#[0-9a-f]{6})"/>)re"));
    int rects = 0;
    for (const QRegularExpressionMatch& m : rect.globalMatch(svg)) {
        painter.fillRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                         QColor(m.captured(5)));
        ++rects;
    }
    painter.end();
    // The pattern passes over a rectangle written in any other way, so the count makes sure that
    // none was left out of the painting.
    QCOMPARE(rects, svg.count(QStringLiteral("<rect")));
    QCOMPARE(painted, picture);
}

// The Windows icon file, read back by Qt's own reader of the format: every
// size in order, each exactly as IconAtSize draws it, transparency included
// (24 pixels has a transparent margin; 256 is kept as PNG).
void IconExportTest::icoHoldsEverySizeAsDrawn() {
    const QImage picture = Picture();
    const QList<int> sizes{16, 24, 32, 48, 256};
    // The buffer works on this array through a pointer, so the array has to outlive both buffer
    // and reader.
    QByteArray file = IconIco(picture, sizes);
    QBuffer buffer(&file);
    QImageReader reader(&buffer, "ico");
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.imageCount(), static_cast<int>(sizes.size()));
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(static_cast<int>(i)));
        const QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        // The reader chooses its own image format, so its image is brought to the picture's format
        // before the comparison.
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), IconAtSize(picture, sizes[i]));
    }
}

// No application object exists while these tests run, so neither they nor the code they call may
// come to need one, as QPixmap does.
QTEST_APPLESS_MAIN(IconExportTest)
#include "icon_export_test.moc"
