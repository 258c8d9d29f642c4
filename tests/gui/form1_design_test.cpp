// Form1 as designed: start-up state, geometry, accessibility, ending.
#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include "engine/key_table.h"
#include "tests/gui/gui_test_support.h"
#include "toolkit/control_table.h"
#include "toolkit/controls.h"
#include "toolkit/long_line_box.h"

using sorbel::Form1;
using sorbel::test::Control;
using sorbel::test::OpenForm1;

// Holds the calculator window to its designed look and start-up state, with hardly any input.
// Slots with fixed expectations build a window and compare it directly; a slot whose name ends in
// _data fills a table, and Qt Test then calls its partner once for each row. Windows come either
// from OpenForm1, whose result is checked before use, or straight from the constructor when a test
// sets the resolution or needs nothing shown. No window is shared between slots, so their order
// does not matter.
class Form1DesignTest : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyWithTheFocusOnEquals();
    void geometryInTwipsAtTwoDpis_data();
    void geometryInTwipsAtTwoDpis();
    void clientAreaAtTwoDpis_data();
    void clientAreaAtTwoDpis();
    void fontsScaleWithTheDpi();
    void windowCannotBeMaximised();
    void windowKeepsItsSize();
    void keyCaptionsAreTheEngineSymbols();
    void endingTheProgram();
    void colourStepRunsAfterTheStateIsSet();
    void keysAndDisplaysAreReadable_data();
    void keysAndDisplaysAreReadable();
};

void Form1DesignTest::startsEmptyWithTheFocusOnEquals() {
    auto form = OpenForm1();
    QVERIFY(form);
    for (const char* name : {"Label1", "Label2"}) QCOMPARE(Control<QLabel>(*form, name)->text(), QString());
    // The counter is the one display that starts with a text, so it is compared apart from the
    // empty ones.
    QCOMPARE(Control<QLabel>(*form, "Label4")->text(), QStringLiteral("0"));
    QCOMPARE(Control<sorbel::toolkit::LongLineBox>(*form, "Text1")->Text(), QString());
    for (const char* name : {"Text2_0", "Text2_1"}) QCOMPARE(Control<QLineEdit>(*form, name)->text(), QString());
    QVERIFY(Control<QRadioButton>(*form, "Option1")->isChecked());
    QVERIFY(!Control<QRadioButton>(*form, "Option2")->isChecked());
    QVERIFY(!Control<QRadioButton>(*form, "Option3")->isChecked());
    QCOMPARE(form->windowTitle(), QStringLiteral("Sorbel電卓"));
    QCOMPARE(QApplication::focusWidget(), Control(*form, "Command2"));
    QVERIFY(!form->windowIcon().isNull());
    QTimer* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer != nullptr);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
}

// Expected pixels come from twips, not from the other resolution's pixels. Frame1's top of 128
// pixels is 1920 twips at 96 dpi, and 1920 / 12 gives 160 at 120 dpi. Scaling a rounded result can
// miss: its left edge of 213 times 1.25 is 266.25, yet 267 is expected.
void Form1DesignTest::geometryInTwipsAtTwoDpis_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");  // in its container
    // 15 twips a pixel at 96 dpi, 12 at 120.
    QTest::newRow("96 Label1") << 96.0 << "Label1" << QRect(0, -8, 422, 97);
    QTest::newRow("96 Frame1") << 96.0 << "Frame1" << QRect(213, 128, 207, 167);
    QTest::newRow("96 Command2") << 96.0 << "Command2" << QRect(0, 0, 33, 33);
    QTest::newRow("96 Command1_16") << 96.0 << "Command1_16" << QRect(184, 134, 17, 27);
    QTest::newRow("96 Option2") << 96.0 << "Option2" << QRect(48, 0, 41, 17);
    QTest::newRow("120 Label1") << 120.0 << "Label1" << QRect(0, -10, 528, 121);
    QTest::newRow("120 Frame1") << 120.0 << "Frame1" << QRect(267, 160, 258, 208);
    QTest::newRow("120 Command2") << 120.0 << "Command2" << QRect(0, 0, 41, 41);
    QTest::newRow("120 Command1_16") << 120.0 << "Command1_16" << QRect(230, 168, 21, 33);
    QTest::newRow("120 Option2") << 120.0 << "Option2" << QRect(60, 0, 51, 21);
}

void Form1DesignTest::geometryInTwipsAtTwoDpis() {
    QFETCH(double, dpi);
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    // The first option is the colour step, left empty here; the second fixes the resolution, so
    // the result does not depend on the screen the test runs on. The geometry is read without
    // showing the window.
    Form1 form(Form1::Options{{}, dpi});
    QWidget* widget = form.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), pixels);
}

void Form1DesignTest::clientAreaAtTwoDpis_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("96") << 96.0 << QSize(420, 292) << QPoint(224, 269);
    // These are the 96 dpi values times 1.25: 420 gives 525, 292 gives 365, 224 gives 280, and 269
    // gives 336.25, rounded to 336.
    QTest::newRow("120") << 120.0 << QSize(525, 365) << QPoint(280, 336);
}

void Form1DesignTest::clientAreaAtTwoDpis() {
    QFETCH(double, dpi);
    QFETCH(QSize, client);
    QFETCH(QPoint, position);
    Form1 form(Form1::Options{{}, dpi});
    // Where the design puts it; shown, it is kept on the screen
    // (windows_on_screen_x11_test), which here is too small at 120 dpi.
    QCOMPARE(form.pos(), position);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kWindowWaitMs));
    // The central widget is measured, not the window, because the menu bar's height is no part of
    // the designed client area. The main window's layout sizes it on showing, hence the wait
    // above.
    QCOMPARE(form.centralWidget()->size(), client);
}

void Form1DesignTest::fontsScaleWithTheDpi() {
    Form1 at96(Form1::Options{{}, 96.0});
    Form1 at120(Form1::Options{{}, 120.0});
    QCOMPARE(Control(at96, "Label1")->font().pixelSize(), 48);
    // Text must grow with the controls or it would no longer fit them as designed: 48 pixels times
    // 120 / 96 is 60.
    QCOMPARE(Control(at120, "Label1")->font().pixelSize(), 60);
    // A point is 1/72 inch, so 20.4 points at 120 dpi are 20.4 * 120 / 72 = 34 pixels.
    QCOMPARE(Control(at120, "Command1_1")->font().pixelSize(), 34);  // 20.4 points
    QVERIFY(Control(at120, "Label1")->font().italic());
    // QFontInfo tells which font was really matched, where QFont would only repeat the family
    // asked for. Either of the two families will do, as long as it comes out bold.
    const QFontInfo keypad(Control(at96, "Command3_0")->font());
    QVERIFY2(keypad.family() == "IPAGothic" || keypad.family() == "Noto Sans Mono CJK JP", qPrintable(keypad.family()));
    QVERIFY(keypad.bold());
}

void Form1DesignTest::windowCannotBeMaximised() {
    Form1 form;
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// Where a window manager frames the window (X11; on Wayland it is sizable, see
// form1_wayland_test): equal smallest and largest sizes are what every window
// manager reads, also one that ignores the title-bar buttons asked for.
void Form1DesignTest::windowKeepsItsSize() {
    auto form = OpenForm1(Form1::Options{{}, 120.0});
    QVERIFY(form);
    // The menu bar's height depends on font and style, so it is read from the live window and
    // added to the 365 pixels of client height.
    const QSize designed(525, 365 + form->menuBar()->height());
    QCOMPARE(form->size(), designed);
    QCOMPARE(form->minimumSize(), designed);
    QCOMPARE(form->maximumSize(), designed);
    // Qt confines a resize to the smallest and largest sizes, so with both equal this request
    // changes nothing.
    form->resize(800, 600);
    QCOMPARE(form->size(), designed);
    QCOMPARE(form->centralWidget()->size(), QSize(525, 365));
}

// The window's keys show the captions of the key table's rows, from which the
// engine also takes the symbols it writes: the two cannot drift apart.
void Form1DesignTest::keyCaptionsAreTheEngineSymbols() {
    Form1 form;
    for (const sorbel::KeyRow& row : sorbel::KeyTable()) {
        const QString name = sorbel::toolkit::ControlName(row.control, row.index);
        const auto* key = form.findChild<QAbstractButton*>(name);
        QVERIFY2(key != nullptr, qPrintable(name));
        QCOMPARE(key->text().toStdString(), std::string(row.caption));
    }
    // Digit values and Command1 indexes are the same numbers, 0 to 16, with the decimal point at
    // 10. A change to either numbering has to be made to both.
    for (int i = 0; i <= 16; ++i) {
        QCOMPARE(sorbel::KeyCaption({sorbel::KeyKind::Digit, i}), sorbel::FindKey("Command1", i)->caption);
    }
    // Operator 4 is left out because its key's caption differs from the symbol written; it is
    // compared apart below.
    for (int i = 0; i <= 3; ++i) {
        QCOMPARE(sorbel::KeyCaption({sorbel::KeyKind::Operator, i}), sorbel::FindKey("Command3", i)->caption);
    }
    // The power key writes "^", however it is captioned.
    QCOMPARE(Control<QPushButton>(form, "Command3_4")->text(), QStringLiteral("X^Y"));
    QCOMPARE(sorbel::KeyCaption({sorbel::KeyKind::Operator, 4}), std::string_view("^"));
    QCOMPARE(sorbel::KeyCaption({sorbel::KeyKind::Equals, 0}), std::string_view("＝"));
    QCOMPARE(Control<QPushButton>(form, "Command2")->text(), QStringLiteral("＝"));
    QCOMPARE(Control<QPushButton>(form, "Command12")->text(), QStringLiteral("π"));
    QCOMPARE(Control<QPushButton>(form, "Command6")->text(), QStringLiteral("√"));
}

void Form1DesignTest::endingTheProgram() {
    auto form = OpenForm1();
    QVERIFY(form);
    // The spy must be connected before the first trigger. Its count runs on: 1 after the menu
    // command and 2 after closing, so each way out emits the signal exactly once.
    QSignalSpy end(form.get(), &Form1::EndProgram);
    form->MenuCommand("mnuEnd")->trigger();
    QCOMPARE(end.count(), 1);
    form->close();
    QCOMPARE(end.count(), 2);
}

// The step runs while the window is being constructed, so it gets the window as an argument and
// the captured string is declared first. Reading "0" from the counter proves the start state was
// already set, and the colour still there afterwards proves that nothing later in construction
// paints over it.
void Form1DesignTest::colourStepRunsAfterTheStateIsSet() {
    QString seenCounter;
    Form1 form(Form1::Options{[&seenCounter](Form1& f) {
                                  seenCounter = Control<QLabel>(f, "Label4")->text();
                                  sorbel::toolkit::SetBackColor(f.Controls().Find("Label1"), QColor(1, 2, 3));
                              },
                              {}});
    QCOMPARE(seenCounter, QStringLiteral("0"));
    QCOMPARE(Control(form, "Label1")->palette().color(QPalette::Window), QColor(1, 2, 3));
}

void Form1DesignTest::keysAndDisplaysAreReadable_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("described");
    QTest::newRow("digit") << "Command1_7" << "7" << false;
    QTest::newRow("square root") << "Command6" << "√" << true;
    QTest::newRow("pi") << "Command12" << "π" << true;
    QTest::newRow("plus") << "Command3_0" << "＋" << true;
    QTest::newRow("power") << "Command3_4" << "X^Y" << true;
    QTest::newRow("store M1") << "Command10_0" << "M1S" << true;
    QTest::newRow("equals") << "Command2" << "＝" << true;
    QTest::newRow("counter") << "Label4" << "0" << true;
    // Frames are unseen behind what they hold, and so say nothing either.
    QTest::newRow("frame around equals") << "Frame4" << "" << false;
    QTest::newRow("keypad frame") << "Frame1" << "" << false;
}

void Form1DesignTest::keysAndDisplaysAreReadable() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, described);
    Form1 form;
    QWidget* widget = form.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Only the presence of a description is compared, not its wording, so descriptions can be
    // reworded without touching this table.
    QCOMPARE(!iface->text(QAccessible::Description).isEmpty(), described);
}

SORBEL_GUI_TEST_MAIN(Form1DesignTest)
#include "form1_design_test.moc"
