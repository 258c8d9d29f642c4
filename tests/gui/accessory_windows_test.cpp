// The calendar window Form4, the version window Form2, and the main window's
// title clock, all driven through the main window as the user drives them.
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "accessory/accessory_windows.h"
#include "accessory/form2.h"
#include "accessory/form4.h"
#include "mainwindow/title_caption.h"
#include "tests/gui/gui_test_support.h"
#include "toolkit/month_calendar.h"
#include "toolkit/picture.h"
#include "toolkit/program_icon.h"

using namespace sorbel;
using sorbel::test::Control;

namespace {

// Written without the space that the clock's caption puts after "Sorbel", so a comparison tells
// the caption set at design time from one written by a tick.
const QString kCaptionAtStart = QStringLiteral("Sorbel電卓");

// A main window with the accessory windows installed, reading the time from `now`.
struct Program {
    std::unique_ptr<Form1> form1;
    QDateTime now{QDate(2024, 4, 30), QTime(16, 19, 26)};

    // OpenForm1 may leave form1 null, and then nothing is installed. A failed check in a
    // constructor could not end the test, so each test checks form1 itself before using it.
    Program() {
        form1 = test::OpenForm1();
        // The clock reads `now` through `this` at every call, so a test moves the time just by
        // assigning program.now. It also ties the main window to this object's address: a Program
        // must not be copied or moved.
        if (form1) InstallAccessoryWindows(*form1, [this] { return now; });
    }
    // One tick of Timer1, as its timeout delivers it.
    void Tick() const { QMetaObject::invokeMethod(form1->Timer1(), "timeout", Qt::DirectConnection); }
    QAction* Command(const char* name) const { return form1->MenuCommand(name); }
};

// Chooses `command`, which returns at once with its window shown modally
// and active, and runs `during` on that window; the window is closed
// afterwards if `during` left it open, so a failure never leaves the test
// waiting. Returns whether `during` ran.
bool WhileModal(QAction* command, const std::function<void(QWidget* modal)>& during) {
    // Were the command to wait for its window instead, this closes it.
    QTimer safety;
    // Single shot matters for more than firing once: such a timer stops being active when it
    // fires, and that is how the code below learns whether it had to step in.
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] {
        if (QWidget* still = QApplication::activeModalWidget()) still->close();
    });
    safety.start(5000);
    command->trigger();
    // Had trigger() waited in an event loop of its own, the timer would have fired there after
    // 5000 ms, closed the window and become inactive. Still active therefore means that the
    // command returned by itself.
    const bool returnedWhileOpen = safety.isActive();
    QWidget* modal = QApplication::activeModalWidget();
    // Activation comes as an event of its own; wait for it, not for a time.
    const bool ran = returnedWhileOpen && modal != nullptr &&
                     QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; });
    if (ran) during(modal);
    // Asks for the modal widget again instead of using `modal`, which `during` may have closed.
    // These windows delete themselves on closing, so the old pointer may no longer be valid here.
    if (QWidget* still = QApplication::activeModalWidget()) still->close();
    return ran;
}

// A failed QVERIFY returns from this helper only. The failure is recorded but the caller runs on,
// with the window still open for WhileModal to close.
void ClickOk(QWidget* window) {
    auto* ok = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(ok != nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// A window with WA_DeleteOnClose is deleted by a posted event, not inside close(). Sending those
// events here, for every receiver, lets a test check right away that its QPointer has become null.
void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A missing label gives a text such as "(no Label2)", so the caller's comparison fails with a
// readable message instead of following a null pointer.
QString LabelText(const QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
    return label != nullptr ? label->text() : QStringLiteral("(no %1)").arg(QString::fromUtf8(name));
}

}  // namespace

// Qt Test runs each private slot as a test, and runs a slot once per row when another slot has the
// same name plus _data. The two names must change together, or the test loses its rows.
class AccessoryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void windowsAsDesigned_data();
    void windowsAsDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void versionPictureIsTheProgramIcon();
    void calendarTabOrder();
    void captionIsTheDesignOneUntilTheFirstTick();
    void tickWritesProductVersionAndTime_data();
    void tickWritesProductVersionAndTime();
    void everyTickRewritesTheCaption();
    void calendarOpensOnToday_data();
    void calendarOpensOnToday();
    void calendarReopenedAfterMidnightShowsTheNewDate();
    void calendarClosesWithOkOrItsCloseButton_data();
    void calendarClosesWithOkOrItsCloseButton();
    void versionWindowShownIsTheOneTheClockReads();
    void versionWindowClosesWithOkAndTheTitleKeepsItsVersion();
    void escapeClosesNeither_data();
    void escapeClosesNeither();
    void aCommandChosenAgainOpensNoSecondWindow_data();
    void aCommandChosenAgainOpensNoSecondWindow();
    void mainWindowTakesNoInputWhileAModalWindowIsOpen_data();
    void mainWindowTakesNoInputWhileAModalWindowIsOpen();
    void endingTheProgramClosesEveryWindow();
};

// The designs at 120 dpi, where a pixel is 12 twips and a point 5/3 pixel.
static std::unique_ptr<ToolWindow> Build(const QString& window) {
    const toolkit::Scale scale(120);
    // Any name other than "Form2" builds the calendar, so a mistyped row name shows up as a wrong
    // objectName, not as a null form. With no parent given, the returned pointer is the only
    // owner. As the forms delete themselves on close, a test must not close one it got from here.
    if (window == QStringLiteral("Form2")) return std::make_unique<Form2>(nullptr, scale);
    // The calendar gets a clock standing at noon on 30 April 2024, so the layout tests don't
    // depend on the day they run.
    return std::make_unique<Form4>(nullptr, scale, [] { return QDateTime(QDate(2024, 4, 30), QTime(12, 0)); });
}

void AccessoryWindowsTest::windowsAsDesigned_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QColor>("back");
    // Plain literals may fill the QString columns because Qt Test stores a streamed `const char*`
    // as a QString. The other columns need a value of exactly the type named in addColumn.
    QTest::newRow("calendar") << "Form4" << "Calendar" << QPoint(186, 233) << QSize(273, 232) << QColor(0, 0, 0);
    QTest::newRow("version") << "Form2" << "Version" << QPoint(127, 223) << QSize(306, 145) << QColor(64, 64, 64);
}

void AccessoryWindowsTest::windowsAsDesigned() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    QFETCH(QSize, clientSize);
    QFETCH(QColor, back);
    const auto form = Build(window);
    QCOMPARE(form->objectName(), window);
    QCOMPARE(form->windowTitle(), caption);
    // The form has not been shown, so this is the position its constructor chose, before a window
    // manager could move it.
    QCOMPARE(form->pos(), position);
    QCOMPARE(form->size(), clientSize);
    // Fixed: it cannot be resized.
    QCOMPARE(form->minimumSize(), clientSize);
    QCOMPARE(form->maximumSize(), clientSize);
    // A tool window (kept out of the task bar) with a close button and no other.
    const Qt::WindowFlags flags = form->windowFlags();
    // Window types share bits, so the type is compared whole under the mask. testFlag(Qt::Tool)
    // would also hold for Qt::SplashScreen, whose bits include those of Qt::Tool.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // CustomizeWindowHint turns off the default title bar hints. That is why the close button has
    // to be asked for by name, and why the other buttons stay away unless someone adds their
    // hints.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // The closing tests further down rely on this: without it a closed window would only be
    // hidden, and their QPointers would never become null.
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(form->palette().color(QPalette::Window), back);
    QVERIFY(form->autoFillBackground());
}

void AccessoryWindowsTest::controlsAsDesigned_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QColor>("back");  // invalid: the toolkit's own
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<int>("fontPixels");  // 0: the toolkit's own font
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("takesFocus");
    // Colours are compared for labels only, so `own` in the calendar, picture and button rows is a
    // filler. In the same way the empty texts of Calendar1 and Image1 are not compared with
    // anything.
    const QColor own;
    const QColor cyan(0, 255, 255), blue(0, 0, 255), teal(0, 128, 128), green(0, 255, 0);
    QTest::newRow("Form4 Calendar1") << "Form4" << "Calendar1" << "" << QRect(10, 10, 251, 171) << own << own << 0
                                     << false << true;
    QTest::newRow("Form4 Command1") << "Form4" << "Command1" << "OK" << QRect(100, 190, 91, 31) << own << own << 20
                                    << false << true;
    QTest::newRow("Form2 Label1") << "Form2" << "Label1" << "SORBEL電卓" << QRect(30, 10, 171, 23) << cyan << blue
                                  << 23 << false << false;
    QTest::newRow("Form2 Label2") << "Form2" << "Label2" << "Version 0.9" << QRect(60, 40, 111, 23) << teal << green
                                  << 23 << true << false;
    QTest::newRow("Form2 Label3") << "Form2" << "Label3" << "Sorbel電卓 開発チーム" << QRect(30, 70, 184, 17) << teal
                                  << cyan << 17 << false << false;
    QTest::newRow("Form2 Image1") << "Form2" << "Image1" << "" << QRect(220, 10, 62, 62) << own << own << 0 << false
                                  << false;
    QTest::newRow("Form2 Command1") << "Form2" << "Command1" << "OK" << QRect(90, 100, 121, 31) << own << own << 20
                                    << false << true;
}

void AccessoryWindowsTest::controlsAsDesigned() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(int, fontPixels);
    QFETCH(bool, italic);
    QFETCH(bool, takesFocus);
    const auto form = Build(window);
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    // findChild searches all levels below the form. This makes sure the control lies directly on
    // it, so that the geometry compared next is in the form's own coordinates.
    QCOMPARE(widget->parentWidget(), form.get());
    // expandedTo takes the larger width and the larger height separately. For Label1, designed as
    // 171 by 23, a size hint of 180 by 20 would make the expected size 180 by 23, with the top
    // left corner still at (30, 10).
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Each label sizes itself to its caption, growing past its design
        // size only where the substitute face needs more room.
        QCOMPARE(label->geometry(), QRect(rect.topLeft(), rect.size().expandedTo(label->sizeHint())));
        QCOMPARE(label->text(), text);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(!label->wordWrap());  // a single line
        QCOMPARE(label->palette().color(QPalette::Window), back);
        QCOMPARE(label->palette().color(QPalette::WindowText), fore);
        // Without this a child label lets the form show through, and the back colour in its
        // palette is not painted.
        QVERIFY(label->autoFillBackground());
    } else {
        QCOMPARE(widget->geometry(), rect);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QVERIFY(!button->isDefault());
    }
    if (fontPixels != 0) {
        QCOMPARE(widget->font().pixelSize(), fontPixels);
        // The proportional Gothic, drawn with its installed stand-in.
        const QString family = QFontInfo(widget->font()).family();
        // QFontInfo names the face really in use, not the one asked for. The check therefore
        // depends on the machine: with neither font installed it fails and prints the face found
        // instead.
        QVERIFY2(family == "IPAPGothic" || family == "Noto Sans CJK JP", qPrintable(family));
        QCOMPARE(widget->font().italic(), italic);
    }
    QCOMPARE(widget->focusPolicy() != Qt::NoFocus, takesFocus);
}

void AccessoryWindowsTest::versionPictureIsTheProgramIcon() {
    const auto form = Build(QStringLiteral("Form2"));
    auto* image = form->findChild<toolkit::Picture*>(QStringLiteral("Image1"));
    QVERIFY(image != nullptr);
    QCOMPARE(image->Image(), toolkit::ProgramIconImage());
}

void AccessoryWindowsTest::calendarTabOrder() {
    const auto form = Build(QStringLiteral("Form4"));
    form->show();
    // A widget has the keyboard focus only while its window is active, so hasFocus() would be
    // false if it were asked before the activation arrived.
    QVERIFY(QTest::qWaitForWindowActive(form.get(), kWindowWaitMs));
    auto* calendar = form->findChild<QWidget*>(QStringLiteral("Calendar1"));
    auto* ok = form->findChild<QWidget*>(QStringLiteral("Command1"));
    QVERIFY(calendar->hasFocus());
    // The focus widget is looked up anew for every key, since each Tab moves it. With two stops
    // the order wraps: calendar, OK, calendar, and Shift+Tab from the calendar goes back round to
    // OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(ok->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(calendar->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(ok->hasFocus());
}

void AccessoryWindowsTest::captionIsTheDesignOneUntilTheFirstTick() {
    Program program;
    QVERIFY(program.form1);
    QCOMPARE(program.form1->windowTitle(), kCaptionAtStart);
    // Nothing has read the version yet, so no version window is loaded.
    QVERIFY(program.form1->findChildren<Form2*>().isEmpty());
    program.Tick();
    QCOMPARE(program.form1->windowTitle(), QStringLiteral("Sorbel 電卓    Version 0.9  現在時間 16:19:26"));
    // The tick loaded it without showing it.
    const QList<Form2*> loaded = program.form1->findChildren<Form2*>();
    // Searching from form1 also shows whose child the hidden window is: the main window owns it
    // and would delete it along with itself.
    QCOMPARE(loaded.size(), 1);
    QVERIFY(!loaded.front()->isVisible());
}

void AccessoryWindowsTest::tickWritesProductVersionAndTime_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::newRow("afternoon") << QTime(16, 19, 26) << "C" << "Sorbel 電卓    Version 0.9  現在時間 16:19:26";
    QTest::newRow("zero-padded") << QTime(9, 5, 7) << "C" << "Sorbel 電卓    Version 0.9  現在時間 09:05:07";
    QTest::newRow("midnight") << QTime(0, 0, 0) << "C" << "Sorbel 電卓    Version 0.9  現在時間 00:00:00";
    QTest::newRow("last second") << QTime(23, 59, 59) << "C" << "Sorbel 電卓    Version 0.9  現在時間 23:59:59";
    // The rows with a locale hold the caption to 24 hours and ASCII digits whatever the default
    // locale is: 13:01:02 stays so under en_US, which would itself write 1:01:02 with PM.
    QTest::newRow("12-hour locale") << QTime(13, 1, 2) << "en_US" << "Sorbel 電卓    Version 0.9  現在時間 13:01:02";
    QTest::newRow("Arabic digits locale") << QTime(21, 8, 9) << "ar_EG"
                                          << "Sorbel 電卓    Version 0.9  現在時間 21:08:09";
    QTest::newRow("Japanese locale") << QTime(7, 30, 0) << "ja_JP" << "Sorbel 電卓    Version 0.9  現在時間 07:30:00";
}

void AccessoryWindowsTest::tickWritesProductVersionAndTime() {
    QFETCH(QTime, time);
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    // A default-constructed QLocale is a copy of the current default, kept because setDefault
    // works on the whole process.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    Program program;
    QVERIFY(program.form1);
    program.now.setTime(time);
    program.Tick();
    // Put back before the comparisons: a failed QCOMPARE returns at once and would leave the row's
    // locale to the tests that follow.
    QLocale::setDefault(before);
    QCOMPARE(program.form1->windowTitle(), caption);
    // Calls the formatting function directly, now under the restored locale, so the text must come
    // out the same both through the window and without it.
    QCOMPARE(ClockCaption(QStringLiteral("Version 0.9"), time), caption);
}

void AccessoryWindowsTest::everyTickRewritesTheCaption() {
    Program program;
    QVERIFY(program.form1);
    program.Tick();
    // From 16:19:26 to 16:19:27, so only a caption written anew by the second tick can match.
    program.now = program.now.addSecs(1);
    program.Tick();
    QCOMPARE(program.form1->windowTitle(), QStringLiteral("Sorbel 電卓    Version 0.9  現在時間 16:19:27"));
    // Also when the time has not changed since the last tick.
    program.form1->setWindowTitle(QStringLiteral("something else"));
    program.Tick();
    QCOMPARE(program.form1->windowTitle(), QStringLiteral("Sorbel 電卓    Version 0.9  現在時間 16:19:27"));
    // The ticks reuse the version window they loaded rather than building one each time.
    QCOMPARE(program.form1->findChildren<Form2*>().size(), 1);
}

void AccessoryWindowsTest::calendarOpensOnToday_data() {
    QTest::addColumn<QDate>("today");
    // The rows sit at the edges of months and years, where a date put together part by part could
    // pass through one that doesn't exist, such as 31 February.
    QTest::newRow("a 31st") << QDate(2024, 1, 31);
    QTest::newRow("a 30th") << QDate(2024, 4, 30);
    QTest::newRow("29 February") << QDate(2024, 2, 29);
    QTest::newRow("28 February, not a leap year") << QDate(2023, 2, 28);
    QTest::newRow("31 December") << QDate(2023, 12, 31);
    QTest::newRow("the first") << QDate(2025, 3, 1);
}

void AccessoryWindowsTest::calendarOpensOnToday() {
    QFETCH(QDate, today);
    Program program;
    QVERIFY(program.form1);
    program.now = QDateTime(today, QTime(23, 59, 59));

    // Results are copied out and compared after WhileModal. A failed QCOMPARE inside the lambda
    // would return from the lambda only, and the window is already closed by the time the
    // comparisons run.
    QDate selected;
    int yearShown = 0;
    int monthShown = 0;
    bool calendarHasFocus = false;
    QString window;
    const bool ran = WhileModal(program.Command("Calendar"), [&](QWidget* modal) {
        window = modal->objectName();
        auto* calendar = modal->findChild<toolkit::MonthCalendar*>(QStringLiteral("Calendar1"));
        // Leaves `selected` invalid, which equals no row's date, so the comparison below fails
        // without a null pointer being followed.
        if (calendar == nullptr) return;
        selected = calendar->selectedDate();
        yearShown = calendar->yearShown();
        monthShown = calendar->monthShown();
        calendarHasFocus = calendar->hasFocus();
    });
    QVERIFY(ran);
    QCOMPARE(window, QStringLiteral("Form4"));
    QCOMPARE(selected, today);
    QCOMPARE(yearShown, today.year());
    QCOMPARE(monthShown, today.month());
    QVERIFY(calendarHasFocus);
}

void AccessoryWindowsTest::calendarReopenedAfterMidnightShowsTheNewDate() {
    Program program;
    QVERIFY(program.form1);
    // Each call is one whole opening: it reads the date and closes with OK, so the next call has
    // to open the calendar again at the new `now`. If the window never came up it returns a null
    // date, which matches none of the expected ones.
    const auto shownDate = [&program] {
        QDate date;
        const bool ran = WhileModal(program.Command("Calendar"), [&date](QWidget* modal) {
            date = modal->findChild<toolkit::MonthCalendar*>(QStringLiteral("Calendar1"))->selectedDate();
            ClickOk(modal);
        });
        return ran ? date : QDate();
    };
    program.now = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58));
    QCOMPARE(shownDate(), QDate(2024, 2, 29));
    // Three seconds after the first opening, across the end of a leap February. The second pair
    // below crosses the end of March in one second.
    program.now = QDateTime(QDate(2024, 3, 1), QTime(0, 0, 1));
    QCOMPARE(shownDate(), QDate(2024, 3, 1));
    program.now = QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59));
    QCOMPARE(shownDate(), QDate(2024, 3, 31));
    program.now = QDateTime(QDate(2024, 4, 1), QTime(0, 0, 0));
    QCOMPARE(shownDate(), QDate(2024, 4, 1));
}

void AccessoryWindowsTest::calendarClosesWithOkOrItsCloseButton_data() {
    QTest::addColumn<bool>("withOk");
    QTest::newRow("OK") << true;
    QTest::newRow("close button") << false;
}

void AccessoryWindowsTest::calendarClosesWithOkOrItsCloseButton() {
    QFETCH(bool, withOk);
    Program program;
    QVERIFY(program.form1);
    QPointer<QWidget> shown;
    bool closedInside = false;
    const bool ran = WhileModal(program.Command("Calendar"), [&](QWidget* modal) {
        shown = modal;
        if (withOk) {
            ClickOk(modal);
        } else {
            modal->close();  // what the title bar's close button asks for
        }
        // Looked at before WhileModal does its own closing, which would otherwise hide a window
        // that had stayed open. `modal` may still be used after the close, since the deletion is
        // only posted until RunDeferredDeletes.
        closedInside = QApplication::activeModalWidget() == nullptr && !modal->isVisible();
    });
    QVERIFY(ran);
    QVERIFY(closedInside);
    RunDeferredDeletes();
    QVERIFY(shown.isNull());  // unloaded
    QVERIFY(program.form1->findChildren<Form4*>().isEmpty());
}

void AccessoryWindowsTest::versionWindowShownIsTheOneTheClockReads() {
    Program program;
    QVERIFY(program.form1);
    program.Tick();
    QPointer<Form2> hidden = program.form1->findChild<Form2*>();
    QVERIFY(hidden != nullptr);

    bool sameWindow = false;
    QString title;
    QString label2;
    bool okHasFocus = false;
    const bool ran = WhileModal(program.Command("Version"), [&](QWidget* modal) {
        sameWindow = modal == hidden.data();
        // The clock goes on while the version window is open: five seconds after 16:19:26 gives
        // the 16:19:31 expected in the title.
        program.now = program.now.addSecs(5);
        program.Tick();
        title = program.form1->windowTitle();
        label2 = LabelText(*modal, "Label2");
        okHasFocus = modal->findChild<QPushButton*>(QStringLiteral("Command1"))->hasFocus();
    });
    QVERIFY(ran);
    QVERIFY(sameWindow);
    QCOMPARE(label2, QStringLiteral("Version 0.9"));
    // The expected title is built from the text read off the open window, so label and title must
    // carry the same version.
    QCOMPARE(title, QStringLiteral("Sorbel 電卓    ") + label2 + QStringLiteral("  現在時間 16:19:31"));
    QVERIFY(okHasFocus);
}

void AccessoryWindowsTest::versionWindowClosesWithOkAndTheTitleKeepsItsVersion() {
    Program program;
    QVERIFY(program.form1);
    QPointer<QWidget> shown;
    bool closedByOk = false;
    const bool ran = WhileModal(program.Command("Version"), [&](QWidget* modal) {
        shown = modal;
        ClickOk(modal);
        closedByOk = QApplication::activeModalWidget() == nullptr;
    });
    QVERIFY(ran);
    QVERIFY(closedByOk);
    RunDeferredDeletes();
    QVERIFY(shown.isNull());

    // Another day and time than before, so the title left over from the start cannot pass for one
    // written by this tick.
    program.now = QDateTime(QDate(2024, 5, 1), QTime(8, 0, 1));
    program.Tick();
    QCOMPARE(program.form1->windowTitle(), QStringLiteral("Sorbel 電卓    Version 0.9  現在時間 08:00:01"));
    // The tick loaded a new one, hidden.
    const QList<Form2*> loaded = program.form1->findChildren<Form2*>();
    QCOMPARE(loaded.size(), 1);
    QVERIFY(!loaded.front()->isVisible());

    // And the next showing is that new window, as designed.
    QString label2;
    QVERIFY(WhileModal(program.Command("Version"), [&](QWidget* modal) {
        // On failure this returns from the lambda only. label2 then stays empty, and the
        // comparison after it fails as well.
        QVERIFY(modal == loaded.front());
        label2 = LabelText(*modal, "Label2");
    }));
    QCOMPARE(label2, QStringLiteral("Version 0.9"));
}

void AccessoryWindowsTest::escapeClosesNeither_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("calendar") << "Calendar";
    QTest::newRow("version") << "Version";
}

void AccessoryWindowsTest::escapeClosesNeither() {
    QFETCH(QString, command);
    Program program;
    QVERIFY(program.form1);
    bool openAfterEscape = false;
    bool closedByEnterOnOk = false;
    const bool ran = WhileModal(program.Command(command.toUtf8().constData()), [&](QWidget* modal) {
        // A QDialog closes on Escape by default, so a change of base class or key handling in
        // these windows could break this. The key goes to whatever has the focus, as a user's
        // would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        openAfterEscape = modal->isVisible();
        // Enter on the focused OK does close it, as Space or a click does.
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Command1"));
        // Needed for the calendar window, which opens with the focus on Calendar1 and not on OK.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        closedByEnterOnOk = !modal->isVisible();
    });
    QVERIFY(ran);
    QVERIFY(openAfterEscape);
    QVERIFY(closedByEnterOnOk);
}

void AccessoryWindowsTest::aCommandChosenAgainOpensNoSecondWindow_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("calendar") << "Calendar";
    QTest::newRow("version") << "Version";
}

// A screen reader can choose a command while its window blocks the menus:
// the window stays the one shown.
void AccessoryWindowsTest::aCommandChosenAgainOpensNoSecondWindow() {
    QFETCH(QString, command);
    Program program;
    QVERIFY(program.form1);
    QAction* action = program.Command(command.toUtf8().constData());
    QStringList shown;
    QWidget* stillModal = nullptr;
    QWidget* first = nullptr;
    const bool ran = WhileModal(action, [&](QWidget* modal) {
        first = modal;
        action->trigger();
        stillModal = QApplication::activeModalWidget();
        // topLevelWidgets also lists hidden windows, hence the check for visibility. With the main
        // window left out, one name must remain; a second window would add another.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != program.form1.get()) shown << window->objectName();
        }
    });
    QVERIFY(ran);
    QCOMPARE(shown.size(), 1);
    // Compares addresses: a new window that had taken the first one's place would still give a
    // count of one, but not the same pointer.
    QCOMPARE(stillModal, first);
}

void AccessoryWindowsTest::mainWindowTakesNoInputWhileAModalWindowIsOpen_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("calendar") << "Calendar" << "Form4";
    QTest::newRow("version") << "Version" << "Form2";
}

void AccessoryWindowsTest::mainWindowTakesNoInputWhileAModalWindowIsOpen() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    Program program;
    QVERIFY(program.form1);
    Form1& form1 = *program.form1;
    // Input given to the QWindow takes the path on which Qt holds back events for a window blocked
    // by a modal one. Sent straight to a widget, it would go round that block and the test would
    // prove nothing.
    QWindow* handle = form1.windowHandle();
    auto* display = Control<QLabel>(form1, "Label1");
    auto* five = Control<QPushButton>(form1, "Command1_5");
    // The click is made on the whole window, so the button's centre is converted to the main
    // window's coordinates.
    const QPoint fiveAt = five->mapTo(&form1, five->rect().center());

    // Typed and clicked through the window system, as the user's input comes.
    QTest::keyClick(handle, Qt::Key_1);
    QTest::mouseClick(handle, Qt::LeftButton, {}, fiveAt);
    const QString before = display->text();
    // Shows first that both routes work: the typed 1 and the clicked 5 must give 15. Otherwise an
    // unchanged display later could simply mean that no input ever arrived.
    QVERIFY2(before.contains(QStringLiteral("15")), qPrintable(before));

    QString modalName;
    QString during;
    const bool ran = WhileModal(program.Command(command.toUtf8().constData()), [&](QWidget* modal) {
        modalName = modal->objectName();
        QTest::keyClick(handle, Qt::Key_2);
        QTest::keyClick(handle, Qt::Key_Escape);
        QTest::mouseClick(handle, Qt::LeftButton, {}, fiveAt);
        // Read while the window is still open, because the main window takes input again as soon
        // as it closes.
        during = display->text();
    });
    QVERIFY(ran);
    QCOMPARE(modalName, window);
    QCOMPARE(during, before);

    // Once it is closed, input flows again.
    QTest::keyClick(handle, Qt::Key_3);
    // The 3 must follow the 15 directly. Had the blocked 2 and the click on 5 merely been held
    // back and delivered after the closing, the display would read 15253, which does not contain
    // 153.
    QVERIFY2(display->text().contains(QStringLiteral("153")), qPrintable(display->text()));
}

void AccessoryWindowsTest::endingTheProgramClosesEveryWindow() {
    Program program;
    QVERIFY(program.form1);
    program.Tick();
    // Gives the program two extra windows to end: this hidden one, loaded by the tick, and the
    // calendar opened below.
    QPointer<Form2> hidden = program.form1->findChild<Form2*>();
    QVERIFY(hidden != nullptr);

    // File > Exit chosen while the calendar is open (only a program can do that).
    QPointer<QWidget> calendar;
    bool closedByEnd = false;
    const bool ran = WhileModal(program.Command("Calendar"), [&](QWidget* modal) {
        calendar = modal;
        program.Command("mnuEnd")->trigger();
        // Noted inside the lambda, so that the closing is the work of mnuEnd and not of
        // WhileModal's clean-up.
        closedByEnd = !modal->isVisible() && QApplication::activeModalWidget() == nullptr;
    });
    QVERIFY(ran);
    QVERIFY(closedByEnd);
    RunDeferredDeletes();
    QVERIFY(calendar.isNull());
    // The hidden window has to go too: left loaded, it would outlive the end of the program
    // unseen.
    QVERIFY(hidden.isNull());
    // Nothing is loaded again afterwards.
    program.Tick();
    // A tick normally loads a version window when there is none, so an empty list shows that ticks
    // stopped doing so after the end. form1 itself is still held by `program`, which is why it can
    // be asked.
    QVERIFY(program.form1->findChildren<Form2*>().isEmpty());
    QCOMPARE(program.form1->windowTitle(), QStringLiteral("Sorbel 電卓    Version 0.9  現在時間 16:19:26"));
}

// The class with Q_OBJECT is defined in a .cpp, so the code moc generates for it is included at
// the end, where the whole class is known.
SORBEL_GUI_TEST_MAIN(AccessoryWindowsTest)
#include "accessory_windows_test.moc"
