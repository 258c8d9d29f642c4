// The straight lines of the colour window at every device pixel ratio a
// desktop may set: drawn along all of their length where the design puts
// them, as thick as the window's other one-pixel edges (one device pixel per
// whole step of the ratio). At fractional ratios a line one pixel high used
// to own no device row of its own, and vanished.
#include <QColor>
#include <QImage>
#include <QtTest>
#include <cmath>
#include <vector>

#include "colors/form5.h"
#include "colors/form5_design.h"
#include "tests/gui/color_test_support.h"
#include "toolkit/line.h"

using namespace sorbel;
using namespace sorbel::test;

namespace {

// No pixel of the window is this colour but a line's.
const QColor kMarker(0xFF, 0x00, 0xFF);

// A horizontal or vertical line of the design, in the window's pixels at 1x.
struct StraightLine {
    QString name;
    bool horizontal;
    int across;           // its row (horizontal) or column
    int from, to;         // its first and last pixel along it
};

std::vector<StraightLine> DesignedStraightLines(const toolkit::Scale& scale) {
    std::vector<StraightLine> lines;
    for (const toolkit::ControlRow& row : Form5Controls()) {
        if (row.kind != toolkit::ControlKind::Line || (row.rect.width != 0 && row.rect.height != 0)) continue;
        const bool horizontal = row.rect.height == 0;
        const int start = scale.Pixels(horizontal ? row.rect.left : row.rect.top);
        const int end = scale.Pixels(horizontal ? row.rect.left + row.rect.width : row.rect.top + row.rect.height);
        lines.push_back({toolkit::ControlName(row.name, row.index), horizontal,
                         scale.Pixels(horizontal ? row.rect.top : row.rect.left), std::min(start, end),
                         std::max(start, end)});
    }
    return lines;
}

bool IsMarker(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && QColor(image.pixel(x, y)) == kMarker;
}

// Checks one line at `ratio` in `image`; empty when it is right, else what is wrong.
QString Check(const QImage& image, qreal ratio, const StraightLine& line) {
    const int thickness = std::max(1, static_cast<int>(ratio + 1e-9));
    // Its logical pixel row or column, on the device, and one device pixel
    // either side for rounding.
    const int low = static_cast<int>(std::floor(line.across * ratio)) - 1;
    const int high = static_cast<int>(std::ceil((line.across + 1) * ratio)) + 1;
    // Along it: every device pixel inside its first and last logical pixel.
    const int first = static_cast<int>(std::ceil(line.from * ratio)) + 1;
    const int last = static_cast<int>(std::floor((line.to + 1) * ratio)) - 2;
    if (last < first) return QStringLiteral("too short to check");
    for (int along = first; along <= last; ++along) {
        int count = 0;
        int lowest = high;
        int highest = low;
        for (int a = low - 3; a <= high + 3; ++a) {
            const bool marked = line.horizontal ? IsMarker(image, along, a) : IsMarker(image, a, along);
            if (!marked) continue;
            ++count;
            lowest = std::min(lowest, a);
            highest = std::max(highest, a);
        }
        if (count == 0) return QStringLiteral("not drawn at %1").arg(along);
        if (count != thickness || highest - lowest + 1 != thickness || lowest < low || highest > high) {
            return QStringLiteral("%1 device pixels thick at %2, from %3 to %4 (want %5 within %6-%7)")
                .arg(count).arg(along).arg(lowest).arg(highest).arg(thickness).arg(low).arg(high);
        }
    }
    return {};
}

}  // namespace

class LinesAtEveryRatioTest : public QObject {
    Q_OBJECT

    ColorTable table_;
    CaseFolders folders_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form5> form5_;

private slots:
    void initTestCase() {
        table_.SetValues(colors::kDesignColors);
        Form1::Options options;
        options.dotsPerInch = 96;
        form1_ = OpenForm1(std::move(options));
        QVERIFY(form1_ != nullptr);
        form5_ = std::make_unique<Form5>(*form1_, table_, ColorSettingsOptions{folders_.Next(), {}});
        ApplyColorsToSwatches(*form5_, table_);
    }

    void cleanupTestCase() {
        form5_.reset();
        form1_.reset();
    }

    void straightLinesAreWhole_data() {
        QTest::addColumn<double>("ratio");  // 0: the screen's own, as the window is grabbed
        for (int step = 0; step <= 20; ++step) QTest::addRow("%.2f", 1.0 + step * 0.05) << 1.0 + step * 0.05;
        QTest::newRow("2.50") << 2.5;
        QTest::newRow("3.00") << 3.0;
        QTest::newRow("the screen's") << 0.0;
    }

    // Rendered at `ratio` as the window's backing store is, or grabbed from
    // the screen at the ratio the desktop set (QT_SCALE_FACTOR, LogPixels).
    void straightLinesAreWhole() {
        QFETCH(double, ratio);
        if (ratio == 0) {
            form5_->show();
            QVERIFY(QTest::qWaitForWindowExposed(form5_.get(), kWindowWaitMs));
        }
        const std::vector<StraightLine> lines = DesignedStraightLines(toolkit::Scale(96));
        QCOMPARE(lines.size(), std::size_t{6});
        for (const StraightLine& line : lines) {
            // Each line in turn in the marker colour, so that the lines that
            // meet it are not taken for it.
            auto* widget = form5_->findChild<toolkit::Line*>(line.name);
            QVERIFY2(widget != nullptr, qPrintable(line.name));
            const QColor designed = widget->palette().color(QPalette::WindowText);
            toolkit::SetForeColor(widget, kMarker);
            const QImage image = Rendered(ratio);
            toolkit::SetForeColor(widget, designed);
            const qreal drawnAt = image.devicePixelRatio();
            // The screen's ratio must be the one the run was set up for, or
            // the row would test another.
            if (ratio == 0 && qEnvironmentVariableIsSet("SORBEL_EXPECTED_RATIO")) {
                QCOMPARE(drawnAt, qEnvironmentVariable("SORBEL_EXPECTED_RATIO").toDouble());
            }
            const QString fault = Check(image, drawnAt, line);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 at %2: %3").arg(line.name).arg(drawnAt).arg(fault)));
        }
    }

private:
    QImage Rendered(qreal ratio) {
        if (ratio == 0) return form5_->grab().toImage();
        QImage image((QSizeF(form5_->size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        form5_->render(&image);
        return image;
    }
};

SORBEL_GUI_TEST_MAIN(LinesAtEveryRatioTest)
#include "lines_at_every_ratio_test.moc"
