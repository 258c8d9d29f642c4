// The colour window "Color変換": its layout, the picture under the lines, and
// what a swatch click does when the user picks a colour or cancels.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "colors/form1_picture.h"
#include "colors/form5.h"
#include "mainwindow/form1_design.h"
#include "tests/gui/color_test_support.h"
#include "tests/gui/wait_until.h"
#include "toolkit/line.h"
#include "toolkit/picture.h"

using namespace sorbel;
using namespace sorbel::test;

namespace {

// A child control's design rectangle in twips (1440 to the inch), measured from the top left of
// the colour window. `name` is the object name that In() looks up, so it must match exactly.
struct Rect {
    const char* name;
    int left, top, width, height;
};

// The fifteen swatches, then the picture and the OK button. Within the pairs Label1, Label3,
// Label4, Label5 and Label9 the rectangles overlap by 12 twips: Label1_0 ends at 480 + 372 = 852
// while Label1_1 starts at 840. Label2's two only touch, at 1560.
constexpr std::array kSwatches = std::to_array<Rect>({
    {"Label1_0", 4440, 480, 588, 372}, {"Label1_1", 4440, 840, 588, 324}, {"Label2_0", 4440, 1320, 492, 240},
    {"Label2_1", 4440, 1560, 492, 264}, {"Label8", 4440, 2040, 372, 372},  {"Label6", 4440, 2520, 372, 372},
    {"Label3_0", 120, 3480, 372, 372},  {"Label3_1", 480, 3480, 372, 372},  {"Label7", 960, 3480, 372, 372},
    {"Label4_0", 1440, 3480, 372, 252}, {"Label4_1", 1800, 3480, 372, 252}, {"Label5_0", 2280, 3480, 492, 252},
    {"Label5_1", 2760, 3480, 372, 252}, {"Label9_0", 3240, 3480, 372, 252}, {"Label9_1", 3600, 3480, 372, 252},
    {"Image1", 0, 0, 4212, 3372},       {"Command1", 4320, 3120, 732, 732},
});

// Decides how strictly the picture is checked under a line's start: Ground must match the colour
// exactly, Glyph only has to have a close colour nearby.
enum class On { Glyph, Ground };

// A line runs from a point on the picture (x1, y1) to the edge of its swatch (x2, y2), in twips of
// the colour window. With Image1 at 0, 0, the start needs no offset to be read as a point of the
// picture.
struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    std::uint32_t color;  // 0x00BBGGRR, or the window-text colour
    const char* part;     // the main-window control the line starts on
    On on;
    // Also in 0x00BBGGRR order: 0x0000FF is red, and 0xC0C000 has blue and green at C0 and no red.
    std::uint32_t partColor;  // the design colour of that glyph or ground
};

// A marker, not a colour to decode: the layout test compares with it first and then takes the
// application palette's window-text colour instead of calling ColorFromBgr.
constexpr std::uint32_t kWindowText = toolkit::kWindowTextColor;
// In the same order as the swatches in kSwatches, so the first line ends at Label1_0 and the last
// at Label9_1. Each line ends on its swatch's left edge (x 4440) or top edge (y 3480).
constexpr std::array kLines = std::to_array<LineCase>({
    {"Line1", 2880, 600, 4440, 600, 0x000000, "Label1", On::Glyph, 0x0000FF},
    {"Line2", 3360, 960, 4440, 960, 0x000000, "Label1", On::Ground, 0xC0C000},
    {"Line3", 2760, 1370, 4440, 1370, 0x000000, "Text1", On::Glyph, 0xFF0000},
    {"Line4", 3600, 1440, 4440, 1680, 0x000000, "Text1", On::Ground, 0xC0C000},
    {"Line5", 2110, 1920, 4440, 2280, 0x00FFFF, "", On::Ground, 0x808000},
    {"Line11", 4080, 2676, 4440, 2676, 0x00FFFF, "Frame1", On::Ground, 0x800000},
    {"Line8", 360, 2075, 360, 3480, 0x000000, "Label2", On::Glyph, 0x0000FF},
    {"Line9", 480, 2195, 720, 3480, 0x000000, "Label2", On::Ground, 0xFFFF80},
    {"Line10", 1200, 3000, 1200, 3480, 0x000000, "Frame2", On::Ground, 0x008000},
    {"Line12", 840, 2280, 1680, 3480, 0x000000, "Label3_1", On::Glyph, 0xFFFF00},
    {"Line13", 876, 2196, 1920, 3480, 0x000000, "Label3_1", On::Ground, 0x808000},
    {"Line7", 1200, 2280, 2520, 3480, 0x000000, "Text2_1", On::Glyph, 0x00FFFF},
    {"Line6", 1440, 2280, 2880, 3480, 0x000000, "Text2_1", On::Ground, 0x008080},
    {"Line14", 1830, 2500, 3360, 3480, kWindowText, "Label4", On::Glyph, 0xFFFFFF},
    {"Line15", 2040, 2520, 3720, 3480, kWindowText, "Label4", On::Ground, 0xC0C000},
});

// Ties a swatch to its colour. `slot` counts from 1, as table_(slot) does, so the index into
// ColorValues is slot - 1. `fore` selects the text colour, otherwise the background, both on the
// main-window control and on the swatch itself.
struct SwatchCase {
    const char* swatch;
    int slot;
    const char* startsFrom;  // main-window control
    bool fore;
};

// The two swatches of a pair need not start from the same control: Label4_0 takes the text colour
// of Label3_0 but Label4_1 the background of Label3_1, and Label5 splits in the same way over
// Text2_0 and Text2_1.
constexpr std::array kSwatchClicks = std::to_array<SwatchCase>({
    {"Label1_0", 1, "Label1", true},      {"Label1_1", 2, "Label1", false},   {"Label2_0", 3, "Text1", true},
    {"Label2_1", 4, "Text1", false},      {"Label3_0", 5, "Label2", true},    {"Label3_1", 6, "Label2", false},
    {"Label4_0", 7, "Label3_0", true},    {"Label4_1", 8, "Label3_1", false}, {"Label5_0", 9, "Text2_0", true},
    {"Label5_1", 10, "Text2_1", false},   {"Label6", 11, "Frame1", false},    {"Label7", 12, "Frame2", false},
    {"Label8", 13, "Form1Client", false}, {"Label9_0", 14, "Label4", true},   {"Label9_1", 15, "Label4", false},
});

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The design rectangle of a main-window control directly on the window, in twips.
std::optional<QRect> DesignRect(const QString& objectName) {
    for (const toolkit::ControlRow& row : Form1Controls()) {
        if (row.container.empty() && toolkit::ControlName(row.name, row.index) == objectName)
            return QRect(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    }
    // Reached for an unknown name and for a control inside a container. The picture test takes
    // .value() of the result, which throws on nullopt, so a part named in kLines must be a row
    // with no container.
    return std::nullopt;
}

}  // namespace

// Each test gets a fresh main window, the design colours, an empty folder and a cleared chooser
// from init(), then builds a Form5 on them. A swatch click asks chooser_, which records the colour
// it was started with and gives the next scripted answer; the tests then compare the table, both
// windows and color.ini. The Form5 objects refer to the members here, so they must be gone before
// cleanup() destroys the main window: most are locals of the test, and the menu test waits for its
// window to be unloaded.
class Form5Test : public QObject {
    Q_OBJECT

    // The program's colour table, as the program owns it.
    ColorTable table_;
    // Lives as long as the test object and removes everything below it at the end; the single
    // tests work in subfolders of it.
    QTemporaryDir dir_;
    // Ends in a slash, because file names are appended to it directly.
    QString folder_;
    std::unique_ptr<Form1> form1_;
    // Tests set `answers` after Form5 was built from Options(), so the chooser handed out has to
    // work on this object at the time of the click, not on a copy of its earlier state.
    ScriptedChooser chooser_;

    ColorSettingsOptions Options() { return {folder_, chooser_.Chooser()}; }

    // Finds a descendant at any depth by object name. The result is null when no such object
    // exists or when it is not a T.
    template <class T = QWidget>
    T* In(QWidget& window, const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the colours or files of the one before.
    void init() {
        table_.SetValues(colors::kDesignColors);
        // The random part gives each run a folder without a color.ini;
        // theSameColourAgainStillRewritesTheFile checks that none exists before its click.
        folder_ = dir_.path() + "/run" + QString::number(QRandomGenerator::global()->generate()) + "/";
        QVERIFY(QDir().mkpath(folder_));
        // Also empties `starts`, whose size the tests compare with the number of clicks they made.
        chooser_ = {};
        Form1::Options options;
        // Must agree with the Scale(96) used in the layout test; at 96 dots per inch a pixel is 15
        // twips.
        options.dotsPerInch = 96;
        form1_ = OpenForm1(std::move(options));
        // OpenForm1 gives null when the window does not become active in time. Qt Test then leaves
        // out the test function and goes on to the next.
        QVERIFY(form1_ != nullptr);
    }

    void cleanup() { form1_.reset(); }

    void windowIsLaidOutAsDesigned() {
        Form5 form5(*form1_, table_, Options());
        const toolkit::Scale scale(96);
        QCOMPARE(form5.windowTitle(), QStringLiteral("Color変換"));
        // 5088 / 15 is 339.2, not a whole pixel, so the expected sizes go through Scale as well
        // instead of being written down in pixels.
        QCOMPARE(form5.size(), QSize(scale.Pixels(5088), scale.Pixels(3936)));
        QCOMPARE(form5.pos(), QPoint(scale.Pixels(1488), scale.Pixels(2580)));
        QCOMPARE(form5.palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
        // Maximise and close; never minimise, as it blocks the main window.
        const Qt::WindowFlags flags = form5.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        for (const Rect& r : kSwatches) {
            QWidget* control = In(form5, r.name);
            QVERIFY2(control != nullptr, r.name);
            QCOMPARE(control->geometry(), scale.Pixels(toolkit::TwipsRect{r.left, r.top, r.width, r.height}));
        }
        for (const LineCase& l : kLines) {
            auto* line = In<toolkit::Line>(form5, l.name);
            QVERIFY2(line != nullptr, l.name);
            QCOMPARE(line->From(), QPoint(scale.Pixels(l.x1), scale.Pixels(l.y1)));
            QCOMPARE(line->To(), QPoint(scale.Pixels(l.x2), scale.Pixels(l.y2)));
            const QColor color = l.color == kWindowText ? QApplication::palette().color(QPalette::WindowText)
                                                        : toolkit::ColorFromBgr(l.color);
            QCOMPARE(line->palette().color(QPalette::WindowText), color);
            // Lines lie over the picture and let clicks through to the swatches.
            QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
            // Qt keeps sibling widgets in children() from bottom to top, so a higher index means
            // drawn later, over the picture.
            QVERIFY(form5.children().indexOf(line) > form5.children().indexOf(In(form5, "Image1")));
        }
        QCOMPARE(In<QAbstractButton>(form5, "Command1")->text(), QStringLiteral("OK"));
        QCOMPARE(In<QLabel>(form5, "Label3_0")->text(), QStringLiteral("＝"));
        QCOMPARE(In<QLabel>(form5, "Label9_0")->text(), QStringLiteral(" 2"));
        QVERIFY(In<QLabel>(form5, "Label5_1")->text().isEmpty());
        // OK is the only control that takes the focus.
        for (QWidget* w : form5.findChildren<QWidget*>()) {
            if (w->objectName() != "Command1") QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
    }

    void pictureShowsEachPartUnderItsLine() {
        // A line that ends on text ends on a glyph of the part's colour as
        // the tape is laid out here. Windows' font engine sets the tape's face
        // on whole pixels (9 px a digit, not 9.36), which moves its glyphs a
        // few pixels off the lines' ends: there the part under each end is
        // checked, and the glyph not.
        const bool glyphsOnWholePixels = QGuiApplication::platformName() == QLatin1String("windows");
        const QImage picture = Form1Picture();
        QCOMPARE(picture.size(), kPictureSize);
        // The title bar's blue band lies above the menu bar, at every device
        // pixel ratio the window is grabbed at.
        const QColor bar(picture.pixel(kPictureSize.width() / 3, kPictureClientOrigin.x() + 3));
        // Tests for a clearly blue pixel and not for one exact shade; a grey bar, with equal
        // channels, fails.
        QVERIFY2(bar.blue() > bar.red() + 40, qPrintable(bar.name()));
        for (const LineCase& l : kLines) {
            // Where the line starts once the picture is stretched over Image1.
            const QPoint px(static_cast<int>(l.x1 * kPictureSize.width() / 4212.0),
                            static_cast<int>(l.y1 * kPictureSize.height() / 3372.0));
            const double twipsPerPixel = 1440.0 / kPictureDotsPerInch;
            // Takes the frame and title bar off first, since design rectangles count from the
            // client area, then turns pixels into twips of the main window.
            const QPoint inForm1((px - kPictureClientOrigin) * twipsPerPixel);
            const QString part = QString::fromLatin1(l.part);
            if (part.isEmpty()) {
                for (const toolkit::ControlRow& row : Form1Controls()) {
                    const QRect r(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
                    // An empty part stands for the window's bare ground: the point must lie in
                    // none of the controls placed directly on the window. Rows inside a container
                    // are passed over, as their container is checked itself.
                    QVERIFY2(!row.container.empty() || !r.contains(inForm1), l.name);
                }
            } else {
                QVERIFY2(DesignRect(part).value().contains(inForm1), l.name);
            }
            const QColor want = toolkit::ColorFromBgr(l.partColor);
            if (l.on == On::Ground) {
                // All nine pixels around the start must have the exact colour, so a start on the
                // ground has to keep at least a pixel away from text and borders.
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        QVERIFY2(QColor(picture.pixel(px + QPoint(dx, dy))) == want, l.name);
            } else if (!glyphsOnWholePixels) {
                // Above the largest possible Distance, 765, so the first pixel compared replaces
                // it.
                int best = 999;
                for (int dx = -2; dx <= 2; ++dx)
                    for (int dy = -2; dy <= 2; ++dy) best = std::min(best, Distance(picture.pixel(px + QPoint(dx, dy)), want));
                // Smoothed glyph edges blend with the ground, so the nearest of the 25 pixels may
                // be a little off: for pure red, (220, 20, 20) is 35 + 20 + 20 = 75 away and
                // passes, (200, 20, 15) is 90 away and fails.
                QVERIFY2(best < 90, qPrintable(QStringLiteral("%1: nearest glyph colour off by %2").arg(l.name).arg(best)));
            }
        }
    }

    // A screen reader says which part a swatch colours, and whether its text
    // or its background; the picture says what it is for.
    void swatchesAreNamedAfterWhatTheyColour() {
        struct Named {
            const char* swatch;
            const char* name;
        };
        constexpr std::array kNames = std::to_array<Named>({
            {"Label1_0", "計算値の表示 文字色"}, {"Label1_1", "計算値の表示 背景色"},
            {"Label2_0", "計算の記録 文字色"},   {"Label2_1", "計算の記録 背景色"},
            {"Label3_0", "押したキー 文字色"},   {"Label3_1", "押したキー 背景色"},
            {"Label4_0", "メモリー名 文字色"},   {"Label4_1", "メモリー名 背景色"},
            {"Label5_0", "メモリーの内容 文字色"}, {"Label5_1", "メモリーの内容 背景色"},
            {"Label6", "キー枠 背景色"},         {"Label7", "メモリーと関数キー枠 背景色"},
            {"Label8", "画面 背景色"},           {"Label9_0", "演算回数 文字色"},
            {"Label9_1", "演算回数 背景色"},
        });
        Form5 form5(*form1_, table_, Options());
        // Keeps the two tables in step, so a swatch added to the clicks without a name here is
        // noticed.
        QCOMPARE(kNames.size(), kSwatchClicks.size());
        for (const Named& n : kNames) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(In(form5, n.swatch));
            QVERIFY2(iface != nullptr, n.swatch);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(n.name));
            QVERIFY2(iface->text(QAccessible::Description).isEmpty(), n.swatch);  // said once, not twice
        }
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(In(form5, "Image1"));
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("計算機の画面"));
        QVERIFY(!picture->text(QAccessible::Description).isEmpty());
    }

    // One row per swatch, tagged with its name so that a failure shows which one. The column holds
    // only the index into kSwatchClicks, as an int needs no metatype declaration.
    void aChosenColourReachesTheWindowTheSwatchAndTheFile_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < static_cast<int>(kSwatchClicks.size()); ++i) QTest::newRow(kSwatchClicks[static_cast<std::size_t>(i)].swatch) << i;
    }

    void aChosenColourReachesTheWindowTheSwatchAndTheFile() {
        QFETCH(int, row);
        const SwatchCase& c = kSwatchClicks[static_cast<std::size_t>(row)];
        // Every property of the main window a colour of its own, to see which one the chooser starts from.
        for (std::size_t i = 0; i < kForm1Properties.size(); ++i) {
            QWidget* control = In(*form1_, kForm1Properties[i].objectName);
            // Only red varies, by position: the first property gets (10, 20, 30), the second (11,
            // 20, 30). The table still holds the design colours, so a chooser started from the
            // table instead of the control would show.
            const QColor marker(10 + static_cast<int>(i), 20, 30);
            kForm1Properties[i].fore ? toolkit::SetForeColor(control, marker) : toolkit::SetBackColor(control, marker);
        }
        Form5 form5(*form1_, table_, Options());
        ApplyColorsToSwatches(form5, table_);
        form5.show();
        // Three different channels, so that swapping red and blue cannot go unseen: the table must
        // hold this as 0x563412.
        const QColor chosen(0x12, 0x34, 0x56);
        chooser_.answers = {chosen};
        // Read before the click, which repaints this very control.
        const QColor start = ShownColor(In(*form1_, c.startsFrom), c.fore);
        QTest::mouseClick(In(form5, c.swatch), Qt::LeftButton);

        QCOMPARE(chooser_.starts.size(), std::size_t{1});
        QCOMPARE(chooser_.starts[0], start);
        colors::ColorValues expected = colors::kDesignColors;
        expected[static_cast<std::size_t>(c.slot - 1)] = 0x563412;
        QCOMPARE(table_.Values(), expected);
        // More than one property may share a slot, so the loop goes through them all instead of
        // looking only at the control the chooser started from.
        for (const PaintedProperty& p : kForm1Properties) {
            if (p.slot == c.slot) QCOMPARE(ShownColor(In(*form1_, p.objectName), p.fore), chosen);
        }
        QCOMPARE(ShownColor(In(form5, c.swatch), c.fore), chosen);
        // Compares the whole file, so the fourteen colours that were not chosen must be written
        // too, with their old values.
        QCOMPARE(ReadAll(folder_ + "color.ini"), FileText(expected));
    }

    // Choosing the colour already in the table leaves the table as it was, yet the file has to be
    // written.
    void theSameColourAgainStillRewritesTheFile() {
        Form5 form5(*form1_, table_, Options());
        chooser_.answers = {ColorFromTable(colors::kDesignColors[0])};
        QVERIFY(!QFileInfo::exists(folder_ + "color.ini"));
        QTest::mouseClick(In(form5, "Label1_0"), Qt::LeftButton);
        QCOMPARE(ReadAll(folder_ + "color.ini"), FileText(colors::kDesignColors));
    }

    // With no scripted answers the chooser acts as if the user cancelled. The table gets distinct
    // colours first, so that one landing in a wrong slot would show.
    void cancellingChangesNothing() {
        table_.SetValues(DistinctColors());
        QVERIFY(ApplyColorsToCalculator(*form1_, table_));
        const QString file = folder_ + "color.ini";
        // Text that the program would not write itself, so a rewrite shows in the content; the
        // time set three days back shows even a write of the same bytes.
        QVERIFY(WriteAll(file, "hand made\r\n"));
        const QDateTime old = QDateTime::currentDateTime().addDays(-3);
        {
            QFile f(file);
            // ReadWrite keeps the content, where WriteOnly alone would empty the file. setFileTime
            // needs the file open.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        Form5 form5(*form1_, table_, Options());
        ApplyColorsToSwatches(form5, table_);
        form5.show();
        const QImage windowBefore = form1_->grab().toImage();
        const QImage swatchesBefore = form5.grab().toImage();

        for (const SwatchCase& c : kSwatchClicks) QTest::mouseClick(In(form5, c.swatch), Qt::LeftButton);

        // Proves that all the clicks reached the chooser; without it the checks below would also
        // pass if the swatches ignored the mouse.
        QCOMPARE(chooser_.starts.size(), kSwatchClicks.size());
        QCOMPARE(table_.Values(), DistinctColors());
        QCOMPARE(form1_->grab().toImage(), windowBefore);
        QCOMPARE(form5.grab().toImage(), swatchesBefore);
        QCOMPARE(ReadAll(file), QByteArray("hand made\r\n"));
        QCOMPARE(QFileInfo(file).lastModified(), old);
    }

    // A plain file stands where the folder's parent should be, so the folder cannot be created
    // whatever rights the test runs with. The write fails, but the table, the main window and the
    // swatch must still take the colour.
    void anUnwritableFolderKeepsTheColourForTheSession() {
        const QString blocker = dir_.path() + "/plain-file";
        QVERIFY(WriteAll(blocker, "x"));
        Form5 form5(*form1_, table_, ColorSettingsOptions{blocker + "/sorbel/", chooser_.Chooser()});
        chooser_.answers = {QColor(1, 2, 3)};
        QTest::mouseClick(In(form5, "Label8"), Qt::LeftButton);
        // QColor(1, 2, 3) has blue 3 in the high byte and red 1 in the low one.
        QCOMPARE(table_(13), 0x030201);
        QCOMPARE(ShownColor(In(*form1_, "Form1Client"), false), QColor(1, 2, 3));
        QCOMPARE(ShownColor(In(form5, "Label8"), false), QColor(1, 2, 3));
        QCOMPARE(ReadAll(blocker), QByteArray("x"));
    }

    // The command returns at once, with the window shown modally over the
    // main window, so whoever chose it (a screen reader too) is not kept
    // waiting; OK unloads the window.
    void theMenuCommandOpensTheWindowModallyAndOkClosesIt() {
        InstallColorSettings(*form1_, table_, Options());
        // Changed after the command was installed, so the window has to read the table when it
        // opens. Slot 5 is the text colour of Label3_0, checked below.
        table_(5) = 0x00FF00;
        form1_->MenuCommand("Color")->trigger();
        // The QPointer turns null when the window is deleted, which is how the end of the test
        // sees it unloaded.
        QPointer<Form5> form5 = qobject_cast<Form5*>(QApplication::activeModalWidget());
        QVERIFY(form5 != nullptr);
        QVERIFY(form5->isVisible());
        QCOMPARE(form5->parentWidget(), form1_.get());
        QCOMPARE(form5->windowModality(), Qt::ApplicationModal);
        // Swatches show the table, not their design.
        QCOMPARE(In<QLabel>(*form5, "Label3_0")->palette().color(QPalette::WindowText), QColor(0, 0xFF, 0));
        // Chosen again while it is open (as only a screen reader can), it stays one.
        form1_->MenuCommand("Color")->trigger();
        QCOMPARE(form1_->findChildren<Form5*>().size(), 1);
        QTest::keyClick(form5, Qt::Key_Escape);  // no cancel button: stays open
        QVERIFY(form5->isVisible());
        In<QAbstractButton>(*form5, "Command1")->click();
        // Waits instead of checking at once, since the window may be deleted only when the event
        // loop runs again.
        SORBEL_TRY_VERIFY(form5.isNull());  // unloaded
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

SORBEL_GUI_TEST_MAIN(Form5Test)
#include "form5_test.moc"
