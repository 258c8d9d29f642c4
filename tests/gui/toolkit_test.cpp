// The layer over Qt: units, colours, fonts, the long-line box, the table
// builders and the icon.
#include <QAccessible>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>
#include <array>

#include "mainwindow/title_caption.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/wait_until.h"
#include "toolkit/announcer.h"
#include "toolkit/control_table.h"
#include "toolkit/controls.h"
#include "toolkit/long_line_box.h"
#include "toolkit/menu_table.h"
#include "toolkit/program_icon.h"
#include "toolkit/readable_colors.h"
#include "toolkit/title_bar.h"
#include "toolkit/units.h"

using namespace sorbel::toolkit;
using sorbel::kNoIndex;

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table for the slot it is named after, which then runs once a row and
// reads that row with QFETCH. Widgets live on a test's own stack or under a parent there, so what
// could reach a later test is a change to QApplication.
class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void rectanglesThatAbutStillAbut();
    void fontPointsToPixels_data();
    void fontPointsToPixels();
    void colours_data();
    void colours();
    void japaneseFacesAreSubstituted_data();
    void japaneseFacesAreSubstituted();
    void controlNames();
    void arrayMembersShareOneHandlerWithTheirIndex();
    void standardColoursDoNotComeFromTheFrame();
    void textStaysReadable_data();
    void textStaysReadable();
    void titleBarColoursRead_data();
    void titleBarColoursRead();
    void menuTable();
    void longLineCountsCharactersNotUnits();
    void longLineWidthFollowsItsText();
    void longLinePositionsRoundTrip();
    void longLineSelection();
    void longLineScrollsToTheEndOnAppend();
    void longLineHoldsAMillionCharacters();
    void longLineDrawsItsFirstTextInItsFace();
    void longLineIsReadableByScreenReaders();
    void announcerIsHeardButNeverSeen();
    void programIcon();
    void titleBarOffersMinimiseAndCloseOnly();
    void titleBarRepaintsTheTitleAlone();
    void titleBarShowsTheClockWhole();
};

// A twip is 1/1440 of an inch, so pixels are twips * dpi / 1440: 6300 at 120 dpi is 525. These
// rows all come out whole; edges that fall between pixels are left to rectanglesThatAbutStillAbut.
void ToolkitTest::twipsToPixels_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("96 dpi, an inch") << 96.0 << 1440 << 96;
    QTest::newRow("96 dpi, 15 twips a pixel") << 96.0 << 15 << 1;
    QTest::newRow("96 dpi, client width") << 96.0 << 6300 << 420;
    QTest::newRow("96 dpi, negative top") << 96.0 << -120 << -8;
    QTest::newRow("120 dpi, an inch") << 120.0 << 1440 << 120;
    QTest::newRow("120 dpi, client width") << 120.0 << 6300 << 525;
    QTest::newRow("120 dpi, client height") << 120.0 << 4380 << 365;
    QTest::newRow("120 dpi, negative top") << 120.0 << -120 << -10;
}

void ToolkitTest::twipsToPixels() {
    QFETCH(double, dpi);
    QFETCH(int, twips);
    QFETCH(int, pixels);
    const Scale scale(dpi);
    QCOMPARE(scale.Pixels(twips), pixels);
    QCOMPARE(scale.TwipsPerPixel(), 1440.0 / dpi);
}

// The two boxes share the edge at 90 + 492 = 582 twips. That is 38.8 pixels at 96 dpi and 48.5 at
// 120, so a gap or an overlap appears if the two rectangles round it differently. QRect::right()
// is the last column inside the rectangle, hence the + 1.
void ToolkitTest::rectanglesThatAbutStillAbut() {
    for (const double dpi : {96.0, 120.0, 144.0}) {
        const Scale scale(dpi);
        const QRect left = scale.Pixels(TwipsRect{90, 120, 492, 492});
        const QRect right = scale.Pixels(TwipsRect{582, 120, 492, 492});
        QCOMPARE(left.right() + 1, right.left());
    }
}

void ToolkitTest::fontPointsToPixels_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("96 dpi 36") << 96.0 << 36.0 << 48;
    QTest::newRow("96 dpi 13.8") << 96.0 << 13.8 << 18;
    QTest::newRow("120 dpi 36") << 120.0 << 36.0 << 60;
    QTest::newRow("120 dpi 13.8") << 120.0 << 13.8 << 23;
    QTest::newRow("120 dpi 7.8") << 120.0 << 7.8 << 13;
}

void ToolkitTest::fontPointsToPixels() {
    QFETCH(double, dpi);
    QFETCH(double, points);
    QFETCH(int, pixels);
    const Scale scale(dpi);
    QCOMPARE(scale.FontPixels(points), pixels);
    // pixelSize() is -1 for a font sized in points, so this also holds MakeFont to setting the
    // size in pixels, where the screen's own dpi cannot scale it again.
    QCOMPARE(MakeFont({Face::FixedGothic, points, kBold}, scale).pixelSize(), pixels);
}

// Values are laid out as 0x00BBGGRR, the reverse of Qt's order: 0x00808000 has no red and 0x80
// each of green and blue. A set top bit marks a system colour, and one that is not known has to
// give an invalid QColor rather than some default.
void ToolkitTest::colours_data() {
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red in the low byte") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("blue in the third byte") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("teal") << 0x00808000u << QColor(0, 128, 128);
    // A row's values must have exactly the type of their columns, so the constant is turned into a
    // uint first.
    QTest::newRow("window text") << uint{kWindowTextColor} << QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("unknown system colour") << 0x8000000Fu << QColor();
}

void ToolkitTest::colours() {
    QFETCH(uint, value);
    QFETCH(QColor, colour);
    QCOMPARE(ColorFromBgr(value), colour);
}

void ToolkitTest::japaneseFacesAreSubstituted_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<QStringList>("served");
    QTest::newRow("proportional") << static_cast<int>(Face::ProportionalGothic)
                                  << QStringList{"IPAPGothic", "Noto Sans CJK JP"};
    QTest::newRow("fixed") << static_cast<int>(Face::FixedGothic)
                           << QStringList{"IPAGothic", "Noto Sans Mono CJK JP"};
}

void ToolkitTest::japaneseFacesAreSubstituted() {
    QFETCH(int, face);
    QFETCH(QStringList, served);
    const QFont font = MakeFont({static_cast<Face>(face), 13.8, kBold}, Scale(96));
    // QFontInfo tells which family was really matched, while QFont::family() would only repeat the
    // name asked for. Either family in the row will do, as which one is found depends on the fonts
    // installed.
    QVERIFY2(served.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
    const QFontMetrics metrics(font);
    // A family can match and still lack glyphs, so one character of each sort is looked up: kanji,
    // a full-width sign and half-width katakana.
    for (const char32_t c : {U'電', U'卓', U'＝', U'ｶ', U'進'}) QVERIFY(metrics.inFontUcs4(c));
}

// Index 0 is a real array member and keeps its suffix; only kNoIndex gives the bare name. Other
// tests find widgets by these names.
void ToolkitTest::controlNames() {
    QCOMPARE(ControlName("Command1", 5), QStringLiteral("Command1_5"));
    QCOMPARE(ControlName("Text2", 0), QStringLiteral("Text2_0"));
    QCOMPARE(ControlName("Label1", kNoIndex), QStringLiteral("Label1"));
}

void ToolkitTest::arrayMembersShareOneHandlerWithTheirIndex() {
    // The rows stand in the order 0, 2, 1 on purpose, so a set that took a row's position for its
    // index would report the wrong member.
    constexpr std::array rows = std::to_array<ControlRow>({
        {"Key", 0, ControlKind::PushButton, "a", "", {0, 0, 300, 300}, kStandardColor, kStandardColor, {}, kNoFlags, ""},
        {"Key", 2, ControlKind::PushButton, "c", "", {600, 0, 300, 300}, kStandardColor, kStandardColor, {}, kNoFlags, ""},
        {"Key", 1, ControlKind::PushButton, "b", "", {300, 0, 300, 300}, kStandardColor, kStandardColor, {}, kNoFlags, ""},
    });
    QWidget window;
    const ControlSet set = BuildControls(&window, rows, Scale(96));
    std::vector<int> seen;
    // One handler serves every member of the array. click() emits at once, so `seen` fills in the
    // order of the clicks without an event loop, and the window need not be shown.
    set.OnClick("Key", [&seen](int index) { seen.push_back(index); });
    for (const char* name : {"Key_2", "Key_0", "Key_1"}) {
        auto* key = window.findChild<QPushButton*>(name);
        QVERIFY(key != nullptr);
        key->click();
    }
    QCOMPARE(seen, (std::vector<int>{2, 0, 1}));
    QCOMPARE(set.Members("Key").size(), std::size_t{3});
    QCOMPARE(set.Get<QPushButton>("Key", 1)->text(), QStringLiteral("b"));
}

void ToolkitTest::standardColoursDoNotComeFromTheFrame() {
    constexpr std::array rows = std::to_array<ControlRow>({
        {"Frame", kNoIndex, ControlKind::Frame, "", "", {0, 0, 3000, 600}, 0x00800000, kStandardColor, {}, kNoFlags, ""},
        {"Choice", kNoIndex, ControlKind::OptionButton, "x", "Frame", {0, 0, 900, 300}, kStandardColor, kStandardColor, {}, kNoFlags, ""},
        {"Coloured", kNoIndex, ControlKind::Label, "y", "Frame", {900, 0, 900, 300}, 0x0000FFFF, 0x000000FF, {}, kNoFlags, ""},
    });
    QWidget window;
    const ControlSet set = BuildControls(&window, rows, Scale(96));
    QCOMPARE(set.Find("Frame")->palette().color(QPalette::Window), QColor(0, 0, 128));
    // Qt hands a parent's palette down to its children, so the option button would turn navy like
    // its frame. A child with the standard colour must get the desktop's button colour back, while
    // the label next to it keeps the yellow and red of its own row.
    QCOMPARE(set.Find("Choice")->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    QCOMPARE(set.Find("Coloured")->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(set.Find("Coloured")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

namespace {

const QColor kBreezeDarkText(0xfc, 0xfc, 0xfc);
const QColor kBreezeDarkButton(0x31, 0x36, 0x3b);
const QColor kLightText(Qt::black);
const QColor kLightButton(0xef, 0xef, 0xef);

// A desktop whose controls draw `text` on `ground`.
QPalette DesktopPalette(const QColor& text, const QColor& ground) {
    // Building the palette from one colour derives the remaining roles, such as the bevel shades,
    // from it. The loops below then fix the text and ground roles exactly.
    QPalette palette(ground);
    // setColor without a colour group sets active, inactive and disabled alike, so the result does
    // not depend on whether the test window has the focus.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) palette.setColor(role, text);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) palette.setColor(role, ground);
    return palette;
}

}  // namespace

// Each row crosses a desktop's text and ground with a control's designed colours, which are in BGR
// order. When just one side is designed and the pair falls short of 4.5:1, the text is expected to
// become black or white, whichever reads better on that ground. A pair that reads well enough
// keeps its own colour.
void ToolkitTest::textStaysReadable_data() {
    QTest::addColumn<QColor>("desktopText");
    QTest::addColumn<QColor>("desktopGround");
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("fore");
    QTest::addColumn<QColor>("expected");
    const int key = static_cast<int>(ControlKind::PushButton);
    const int label = static_cast<int>(ControlKind::Label);
    const uint std = kStandardColor;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Standard text on designed grounds: light (1.04:1), mid grey (3.8:1), dark (14:1).
    QTest::newRow("light desktop text on a designed light key") << kBreezeDarkText << kBreezeDarkButton << key << 0x0080FFFFu << std << black;
    // Black reaches about 5.3:1 on this grey and the desktop's near-white only 3.8:1, so black
    // replaces it. On the dark grey key further down black manages about 2:1, and white is chosen
    // there.
    QTest::newRow("light desktop text on a designed mid-grey key") << kBreezeDarkText << kBreezeDarkButton << key << 0x00808080u << std << black;
    QTest::newRow("light desktop text on a designed dark key") << kBreezeDarkText << kBreezeDarkButton << key << 0x00800000u << std << kBreezeDarkText;
    // kWindowTextColor names a system colour, so it counts as the desktop's side and not as a
    // designed one, and may be replaced.
    QTest::newRow("light desktop text on a designed yellow label") << kBreezeDarkText << kBreezeDarkButton << label << 0x0000FFFFu << uint{kWindowTextColor} << black;
    QTest::newRow("dark desktop text on a designed light key") << kLightText << kLightButton << key << 0x0080FFFFu << std << kLightText;
    QTest::newRow("dark desktop text on a designed mid-grey key") << kLightText << kLightButton << key << 0x00808080u << std << kLightText;
    QTest::newRow("dark desktop text on a designed dark grey key") << kLightText << kLightButton << key << 0x00404040u << std << white;
    // Just above and just below 4.5:1 on white.
    QTest::newRow("desktop grey at 4.54:1 stays") << QColor(0x76, 0x76, 0x76) << kLightButton << label << 0x00FFFFFFu << std << QColor(0x76, 0x76, 0x76);
    QTest::newRow("desktop grey at 4.48:1 turns black") << QColor(0x77, 0x77, 0x77) << kLightButton << label << 0x00FFFFFFu << std << black;
    // Designed text on a standard ground.
    QTest::newRow("designed blue on the desktop's light ground") << kLightText << kLightButton << label << std << 0x00FF0000u << QColor(0, 0, 255);
    // Blue reads at about 7.5:1 on the light desktop's ground in the row before, but at about
    // 1.4:1 on this dark one, so the same designed colour is kept there and replaced here.
    QTest::newRow("designed blue on the desktop's dark ground") << kBreezeDarkText << kBreezeDarkButton << label << std << 0x00FF0000u << white;
    QTest::newRow("designed yellow on the desktop's light ground") << kLightText << kLightButton << label << std << 0x0000FFFFu << black;
    // Both sides from one source are drawn as they are, however they read.
    QTest::newRow("designed white on designed light cyan") << kBreezeDarkText << kBreezeDarkButton << label << 0x00FFFF80u << 0x00FFFFFFu << white;
    QTest::newRow("the desktop's own key") << kBreezeDarkText << kBreezeDarkButton << key << std << std << kBreezeDarkText;
}

void ToolkitTest::textStaysReadable() {
    QFETCH(QColor, desktopText);
    QFETCH(QColor, desktopGround);
    QFETCH(int, kind);
    QFETCH(uint, back);
    QFETCH(uint, fore);
    QFETCH(QColor, expected);
    // The palette is shared by the whole program, so it is put back before the QCOMPARE: a failing
    // comparison returns at once and would leave the altered desktop to the tests after it.
    const QPalette saved = QApplication::palette();
    // This has to come before BuildControls, so that the controls are made on the desktop under
    // test.
    QApplication::setPalette(DesktopPalette(desktopText, desktopGround));
    const std::array rows = std::to_array<ControlRow>({
        {"Control", kNoIndex, static_cast<ControlKind>(kind), "8", "", {0, 0, 600, 600}, back, fore, {}, kNoFlags, ""},
    });
    QWidget window;
    const ControlSet set = BuildControls(&window, rows, Scale(96));
    const QWidget* control = set.Find("Control");
    // Read while the test desktop is still in force, because restoring the palette may change the
    // control's own. The role comes from PaintRole, since keys and labels need not draw their text
    // with the same one.
    const QColor shown = control->palette().color(PaintRole(control, true));
    QApplication::setPalette(saved);
    QCOMPARE(shown, expected);
}

// Teal lies close to the 4.5:1 limit. Black reaches 4.4:1 on it and is replaced by white at about
// 4.77:1, while the dark desktop's own near-white reaches about 4.65:1 and stays.
void ToolkitTest::titleBarColoursRead_data() {
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("title");
    const QColor white(Qt::white);
    QTest::newRow("desktop's black on designed dark grey") << QColor(0x40, 0x40, 0x40) << kLightText << white;
    QTest::newRow("desktop's black on designed teal (4.4:1)") << QColor(0, 0x80, 0x80) << kLightText << white;
    QTest::newRow("designed grey on designed black") << QColor(Qt::black) << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80);
    QTest::newRow("the light desktop's own") << kLightButton << kLightText << kLightText;
    QTest::newRow("the dark desktop's own") << kBreezeDarkButton << kBreezeDarkText << kBreezeDarkText;
    QTest::newRow("desktop's light text on designed teal") << QColor(0, 0x80, 0x80) << kBreezeDarkText << kBreezeDarkText;
}

// The title reads at 4.5:1 and the buttons' glyphs at 3:1 on the window's own
// ground; an inactive window's title is visibly dimmer and still reads at 3:1.
void ToolkitTest::titleBarColoursRead() {
    QFETCH(QColor, ground);
    QFETCH(QColor, text);
    QFETCH(QColor, title);
    QPalette palette(ground);
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, text);
    // The disabled text is made almost the same as the ground, so an inactive title simply taken
    // from it would fail the check below. It must be set after the WindowText line, which writes
    // all groups.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ground.lighter(110));
    const TitleBarColors colors = TitleBarColorsFor(palette);
    QCOMPARE(colors.ground, ground);
    QCOMPARE(colors.title, title);
    QCOMPARE(colors.glyph, title);
    const double active = ContrastRatio(colors.title, ground);
    const double inactive = ContrastRatio(colors.inactiveTitle, ground);
    // The inactive title has a lower and an upper bound. With white on teal the active title has
    // about 4.77:1, so the inactive one must lie between kGlyphContrast and about 3.98:1, which is
    // 4.77 / 1.2.
    QVERIFY2(inactive >= kGlyphContrast && inactive * 1.2 <= active,
             qPrintable(QStringLiteral("%1 on %2: %3:1, active %4:1")
                            .arg(colors.inactiveTitle.name(), ground.name())
                            .arg(inactive)
                            .arg(active)));
}

// The third field of a row names its parent. "File" gets a menu because "Quit" names it, and
// "Bare", which no row names, stays a plain action on the bar.
void ToolkitTest::menuTable() {
    constexpr std::array rows = std::to_array<MenuRow>({
        {"File", "F(&F)", ""}, {"Quit", "Q(&Q)", "File"}, {"Bare", "B(&B)", ""}});
    QMenuBar bar;
    const MenuSet set = BuildMenuBar(&bar, rows);
    QCOMPARE(bar.actions().size(), 2);
    QVERIFY(set.Find("File")->menu() != nullptr);
    // value(0) gives a null pointer for an empty list, so a menu without its entry fails the
    // comparison instead of crashing the test.
    QCOMPARE(set.Find("File")->menu()->actions().value(0), set.Find("Quit"));
    QCOMPARE(set.Find("Bare")->menu(), nullptr);
    QCOMPARE(set.Find("Bare")->text(), QStringLiteral("B(&B)"));
    QCOMPARE(set.Find("Quit")->objectName(), QStringLiteral("Quit"));
    // A name that is not in the table gives null, so a mistyped name has to be caught by the
    // caller.
    QCOMPARE(set.Find("Nothing"), nullptr);
}

void ToolkitTest::longLineCountsCharactersNotUnits() {
    LongLineBox box;
    const QString clef = QString::fromUcs4(U"𝄞");  // outside the BMP: two UTF-16 units
    box.Append(QStringLiteral("1") + clef + QStringLiteral("＋"));
    QCOMPARE(box.CharCount(), qsizetype{3});
    QCOMPARE(box.Text().size(), qsizetype{4});
    // Two characters are three units here, the plus sign and the clef's surrogate pair. Counting
    // units instead would cut the pair in half and leave a lone surrogate behind the 1.
    box.RemoveLast(2);
    QCOMPARE(box.Text(), QStringLiteral("1"));
    QCOMPARE(box.CharCount(), qsizetype{1});
    box.RemoveLast(5);  // never more than there is
    QCOMPARE(box.Text(), QString());
    QCOMPARE(box.CharCount(), qsizetype{0});
}

void ToolkitTest::longLineWidthFollowsItsText() {
    LongLineBox box;
    box.setFont(MakeFont({Face::FixedGothic, 13.8, kBold | kItalic}, Scale(96)));
    const QFontMetricsF metrics(box.font());
    const QString clef = QString::fromUcs4(U"𝄞");
    // Pieces of odd lengths, so chunk boundaries fall everywhere, some
    // between the two units of a surrogate pair.
    for (int i = 0; i < 700; ++i) box.Append(i % 3 == 0 ? QStringLiteral("12＋") : i % 3 == 1 ? clef : QStringLiteral("＝ 57  |  "));
    // Of the 700 pieces 234 have 3 characters, 233 are the single clef and 233 have 9, which makes
    // 3032. The text has 3265 units, as each clef takes two.
    QCOMPARE(box.CharCount(), qsizetype{234 * 3 + 233 * 1 + 233 * 9});
    QVERIFY(qAbs(box.TextWidth() - metrics.horizontalAdvance(box.Text())) < 1.0);
    box.RemoveLast(1000);
    // Removal shortens the width by its own path, so it is checked against a fresh measurement
    // too. The tolerance of one pixel allows for rounding when many partial widths are added.
    QVERIFY(qAbs(box.TextWidth() - metrics.horizontalAdvance(box.Text())) < 1.0);
    box.Clear();
    // Exactly zero, not merely close: Clear must reset the width rather than subtract pieces,
    // which could leave a rounding remainder.
    QCOMPARE(box.TextWidth(), 0.0);
}

void ToolkitTest::longLinePositionsRoundTrip() {
    LongLineBox box;
    box.setFont(MakeFont({Face::FixedGothic, 13.8, kBold}, Scale(96)));
    box.Append(QString(1000, QLatin1Char('7')) + QStringLiteral("＋5＝ 12  |  "));
    // Positions are UTF-16 offsets between characters. The list takes both ends, the places around
    // 256, the one before the last 7 and one among the mixed-width characters after it, and each
    // must survive the way to pixels and back.
    for (const qsizetype p : {qsizetype{0}, qsizetype{1}, qsizetype{255}, qsizetype{256}, qsizetype{257}, qsizetype{999}, qsizetype{1003}, box.Text().size()}) {
        QCOMPARE(box.PositionAt(box.XOf(p)), p);
    }
    // Points outside the text are clamped to its ends, so a drag that leaves the line still gives
    // a valid position.
    QCOMPARE(box.PositionAt(-5), qsizetype{0});
    QCOMPARE(box.PositionAt(box.TextWidth() + 50), box.Text().size());
}

void ToolkitTest::longLineSelection() {
    LongLineBox box;
    box.Append(QStringLiteral("12＋45＝ 57  |  "));
    // The arguments are a start and a length. A negative length runs to the left, so (5, -3)
    // covers positions 2 to 5.
    box.SetSelection(0, 5);
    QCOMPARE(box.SelectedText(), QStringLiteral("12＋45"));
    box.SetSelection(5, -3);  // dragged from right to left
    QCOMPARE(box.SelectedText(), QStringLiteral("＋45"));
    box.Append(QStringLiteral("1"));
    // Appending must leave the selection alone, as the text can grow while the user has part of it
    // selected.
    QCOMPARE(box.SelectedText(), QStringLiteral("＋45"));
    // This leaves the three characters "12＋". The selection from 2 to 5 is cut to the new end at
    // 3, so it keeps the plus sign and does not reach past the text.
    box.RemoveLast(box.CharCount() - 3);
    QCOMPARE(box.SelectedText(), QStringLiteral("＋"));
}

void ToolkitTest::longLineScrollsToTheEndOnAppend() {
    LongLineBox box;
    box.resize(200, 40);
    box.Append(QString(500, QLatin1Char('1')));
    QScrollBar* bar = box.horizontalScrollBar();
    // The box is never shown here, so Append itself has to bring the scroll range up to date.
    // Without this check the next comparison would also pass with both values at 0.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    // Scrolled back to the start by hand, the box must still jump to the end when the next
    // character arrives.
    bar->setValue(0);
    box.Append(QStringLiteral("2"));
    QCOMPARE(bar->value(), bar->maximum());
}

void ToolkitTest::longLineHoldsAMillionCharacters() {
    LongLineBox box;
    box.resize(400, 40);
    box.setFont(MakeFont({Face::FixedGothic, 13.8, kBold | kItalic}, Scale(96)));
    box.Append(QString(1'000'000, QLatin1Char('1')));
    box.Append(QStringLiteral("＋"));
    // Small edits at the end of a very long line: one character goes and another comes, so the
    // count is 1,000,000 + 1 - 1 + 1.
    box.RemoveLast(1);
    box.Append(QStringLiteral("2"));
    QCOMPARE(box.CharCount(), qsizetype{1'000'001});
    // Kept piece by piece, the width is that of the whole line laid out at
    // once (whole pixels a glyph on Windows, fractions of one here).
    const qreal whole = QFontMetricsF(box.font()).horizontalAdvance(box.Text());
    QVERIFY2(qAbs(box.TextWidth() - whole) < 1.0, qPrintable(QStringLiteral("%1 against %2").arg(box.TextWidth()).arg(whole)));
    // The end is in view, and it is what gets painted.
    QCOMPARE(box.PositionAt(box.ScrollOffset() + box.viewport()->width()), box.Text().size());
    QVERIFY(!box.grab().isNull());
}

namespace {

// The part of `picture` that is not `paper`, cut to its bounding box.
QImage Ink(const QPixmap& picture, QColor paper) {
    // RGB32 pixels read back as fully opaque, as does paper.rgb(), so the two can be compared as
    // plain numbers.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with a null rectangle gives the other one, so the first inked pixel starts
            // the box and no special case is needed. Faint antialiased edges count as ink as well.
            if (image.pixel(x, y) != paper.rgb()) ink |= QRect(x, y, 1, 1);
        }
    }
    // A blank picture gives a null image. The tests use that to tell "nothing drawn" from ink that
    // differs.
    return ink.isNull() ? QImage() : image.copy(ink);
}

}  // namespace

// The tape starts empty and loads its face only when text arrives; what it
// then draws must be that face (family, size, bold, italic), glyph for glyph,
// and an arrow must scroll it by one of its characters.
void ToolkitTest::longLineDrawsItsFirstTextInItsFace() {
    const QFont face = MakeFont({Face::FixedGothic, 13.8, kBold | kItalic}, Scale(96));
    LongLineBox box;
    box.resize(300, 60);
    // The font is set while the box is still empty, and before it is shown. It has to be
    // remembered and applied to the first text appended below.
    box.setFont(face);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, kWindowWaitMs));
    const QColor paper = box.palette().color(QPalette::Base);
    QVERIFY(Ink(box.viewport()->grab(), paper).isNull());  // nothing drawn yet

    const QString text = QStringLiteral("12＋45＝ 57");
    box.Append(text);
    const QImage drawn = Ink(box.viewport()->grab(), paper);

    // The same text drawn with the designed face on its own, a whole number
    // of pixels away from where the box puts it.
    QPixmap expected(box.viewport()->size() + QSize(20, 20));
    expected.fill(paper);
    {
        // The block ends the painter before the pixmap is read, since drawing is only sure to be
        // finished once its painter is gone.
        QPainter painter(&expected);
        painter.setFont(face);
        painter.setPen(box.palette().color(QPalette::Text));
        painter.drawText(QPointF(9, 9 + QFontMetricsF(face).ascent()), text);
    }
    QVERIFY(!drawn.isNull());
    // Both pictures are cut to their ink, so their different margins drop out and the remaining
    // pixels must match exactly. That is why the offset has to be whole pixels: a fraction would
    // change the antialiased edges.
    QCOMPARE(drawn, Ink(expected, paper));
    QCOMPARE(box.horizontalScrollBar()->singleStep(), QFontMetrics(face).averageCharWidth());
}

void ToolkitTest::longLineIsReadableByScreenReaders() {
    LongLineBox box;
    box.Append(QStringLiteral("12＋45"));
    box.SetSelection(2, 3);
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("12＋45"));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 5);
    QCOMPARE(text->text(0, 3), QStringLiteral("12＋"));
    // Starting from -1, a selection() that leaves its arguments untouched cannot pass for a real
    // answer.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 2);
    // The accessibility interface gives the end as an offset one past the last character, not as a
    // length: start 2 and length 3 make 5.
    QCOMPARE(end, 5);
}

void ToolkitTest::announcerIsHeardButNeverSeen() {
    QWidget window;
    window.resize(200, 100);
    SetBackColor(&window, QColor(0, 128, 128));
    auto* announcer = new Announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    QVERIFY(announcer->isHidden());
    // Taken before any announcement, as the reference for the last comparison, which would reveal
    // even one pixel drawn by the announcer.
    const QImage before = window.grab().toImage();
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) ++shows;
            // Returning false lets the event go on to the announcer, so counting does not change
            // what it does.
            return false;
        }
    } counter;
    // Installed only now, so showing the window does not count and the number of shows starts at
    // zero.
    announcer->installEventFilter(&counter);
    // The same text comes twice in a row on purpose. An announcer that skipped an unchanged text
    // would reach two shows instead of three, and a repeated answer would go unheard.
    for (const QString& text : {QStringLiteral("Answer =  57"), QStringLiteral("Answer =  57"), QStringLiteral("Clear")}) {
        announcer->Announce(text);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::Notification);
        QCOMPARE(iface->text(QAccessible::Name), text);
    }
    QCOMPARE(counter.shows, 3);  // the same text again appears again
    // An empty size means there is nothing to paint even while the widget counts as shown, and
    // having no focus policy keeps it out of the tab order.
    QVERIFY(announcer->size().isEmpty());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window.grab().toImage(), before);
}

void ToolkitTest::programIcon() {
    const QImage icon = ProgramIconImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.colorCount() <= 16);
    QCOMPARE(QColor(icon.pixel(0, 0)), QColor(0, 255, 255));
    QCOMPARE(QColor(icon.pixel(31, 31)), QColor(0, 255, 255));
    // The bounds are loose: of the 1024 pixels, 61 to 399 must be pure black. An icon whose
    // drawing is missing or filled in solid falls outside them.
    int black = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) black += icon.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    }
    QVERIFY2(black > 60 && black < 400, qPrintable(QString::number(black)));
}

namespace {

// Counts the paint events a widget gets and keeps the last one's region.
struct PaintRecorder : QObject {
    int count = 0;
    QRegion region;
    // Counting starts with construction, so a recorder has to be made after the first paints are
    // over.
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            // The region is copied because the event is gone once it has been handled.
            region = static_cast<QPaintEvent*>(event)->region();
        }
        // The paint event must still reach the widget, so the filter never consumes it.
        return false;
    }
};

}  // namespace

void ToolkitTest::titleBarOffersMinimiseAndCloseOnly() {
    QWidget window;
    window.resize(420, 300);
    // Made without a button set, this bar shows the default one. The window already has its size,
    // so the bar must take the width of 420 at once, before anything is shown.
    auto* bar = new TitleBar(&window);
    QStringList buttons;
    for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
        buttons << button->objectName();
        // The focus stays with the window's controls.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->accessibleName().isEmpty());
    }
    // findChildren lists the buttons in the order they were made, so this fixes that order as well
    // as the set: a third button or a swap fails.
    QCOMPARE(buttons, QStringList({QStringLiteral("TitleBarMinimise"), QStringLiteral("TitleBarClose")}));
    QCOMPARE(bar->geometry(), QRect(0, 0, 420, bar->Height()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    window.resize(600, 300);
    // The bar is in no layout, so it has to follow its parent's width itself.
    QCOMPARE(bar->width(), 600);
    // Close sits at the right end, minimise just left of it.
    const auto* close = bar->findChild<QToolButton*>(QStringLiteral("TitleBarClose"));
    const auto* minimise = bar->findChild<QToolButton*>(QStringLiteral("TitleBarMinimise"));
    QVERIFY(close->geometry().right() < 600 && close->geometry().right() > 590);
    // The buttons touch without a gap: the column after minimise's last one is close's first. With
    // the check on TitleRect, the title can never run beneath them.
    QCOMPARE(minimise->geometry().right() + 1, close->x());
    QVERIFY(bar->TitleRect().right() < minimise->x());

    QTest::mouseClick(bar->findChild<QToolButton*>(QStringLiteral("TitleBarClose")), Qt::LeftButton);
    // Closing only hides a window that lacks WA_DeleteOnClose, so this one, which lives on the
    // stack, can still be asked.
    QVERIFY(!window.isVisible());
}

// The title clock rewrites the title every second: what is repainted then is
// the title's own strip, not the bar, let alone the window.
void ToolkitTest::titleBarRepaintsTheTitleAlone() {
    QWidget window;
    window.resize(420, 300);
    auto* bar = new TitleBar(&window);
    auto* control = new QWidget(&window);
    // The control sits directly against the bar's lower edge, so a repaint that spills over by
    // even one row would reach it.
    control->setGeometry(0, bar->Height(), 420, 100);
    window.setWindowTitle(QStringLiteral("12:00:00"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    // Lets the paints that follow the first showing run out, so the recorders do not count them.
    QTest::qWait(50);
    PaintRecorder barPaints(bar);
    PaintRecorder controlPaints(control);

    window.setWindowTitle(QStringLiteral("12:00:01"));
    SORBEL_TRY_COMPARE(barPaints.count, 1);
    QCOMPARE(barPaints.region, QRegion(bar->TitleRect()));
    // The comparison before this passes as soon as the count reaches 1. Waiting a little longer
    // catches a second paint that arrives late, and gives a stray one on the control time to
    // appear.
    QTest::qWait(50);
    QCOMPARE(barPaints.count, 1);
    QCOMPARE(controlPaints.count, 0);
}

// At the design width (420 pixels at 96 dpi) the whole clock caption fits,
// seconds included, in the toolkit's standard font.
void ToolkitTest::titleBarShowsTheClockWhole() {
    QWidget window;
    window.resize(420, 300);
    auto* bar = new TitleBar(&window);
    // A late time gives every field of the clock two digits. The window is not shown, so the bar's
    // font and title strip must already be right after the resize.
    const QString caption = sorbel::ClockCaption(QStringLiteral("Version 0.9"), QTime(23, 59, 59));
    QVERIFY2(bar->fontMetrics().horizontalAdvance(caption) <= bar->TitleRect().width(),
             qPrintable(QStringLiteral("%1 > %2").arg(bar->fontMetrics().horizontalAdvance(caption)).arg(bar->TitleRect().width())));
}

// The class has Q_OBJECT inside a .cpp, so the moc output is included at the end; without it the
// slots could not be found and the file would not link.
SORBEL_GUI_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
