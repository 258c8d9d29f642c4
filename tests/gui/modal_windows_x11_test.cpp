// The main window and the windows its menu commands open, under a real
// window manager: run by x11_session.sh on an X server of its own with
// openbox, and driven with xdotool, so that every key, click, minimising and
// activation goes through the X server and the window manager as a user's do.
#include <QAbstractButton>
#include <QColorDialog>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QWindow>
#include <optional>

#include "tests/gui/program_test_support.h"
#include "tests/gui/wait_until.h"

using sorbel::Form1;
using sorbel::test::Control;
using sorbel::test::ModalWatch;
using sorbel::test::Program;

namespace {

// Runs a tool to its end while the program goes on handling its events, as
// it does while a user acts; the tool's output, or nothing when it failed.
std::optional<QString> Run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, kWindowWaitMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

std::optional<QString> Xdotool(const QStringList& arguments) { return Run(QStringLiteral("xdotool"), arguments); }

QString WindowId(const QWidget* window) { return QString::number(window->winId()); }

// A left click on the screen, through the X server.
bool ClickAt(QPoint at) {
    return Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

bool ClickOn(const QWidget* widget) { return ClickAt(widget->mapToGlobal(widget->rect().center())); }

// What the window manager says of the windows: which is active, and the
// states of `window` and `other`, for a failure to show.
QString WindowManagerView(const QWidget* window, const QWidget* other) {
    const auto states = [](const QWidget* w) {
        return Run(QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(w), QStringLiteral("_NET_WM_STATE"),
                                             QStringLiteral("WM_STATE")})
            .value_or(QStringLiteral("?"))
            .simplified();
    };
    return QStringLiteral("active %1; %2 (%3): %4; %5 (%6): %7")
        .arg(Xdotool({QStringLiteral("getactivewindow")}).value_or(QStringLiteral("?")), window->objectName(),
             WindowId(window), states(window), other->objectName(), WindowId(other), states(other));
}

// As the window manager sees it: `window` is the active window, shown.
bool ShownAndActive(const QWidget* window) {
    const std::optional<QString> active = Xdotool({QStringLiteral("getactivewindow")});
    const std::optional<QString> states =
        Run(QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(window), QStringLiteral("_NET_WM_STATE"),
                                      QStringLiteral("WM_STATE")});
    return active == WindowId(window) && states &&
           !states->contains(QLatin1String("_NET_WM_STATE_HIDDEN")) &&
           states->contains(QLatin1String("window state: Normal"));
}

// A point of `window` on the screen that `other` does not cover: its
// bottom right corner, else its top left one.
QPoint OutsideOf(const QWidget* other, const QWidget& window) {
    const QPoint corner = window.mapToGlobal(QPoint(window.width() - 8, window.height() - 8));
    if (!other->frameGeometry().contains(corner)) return corner;
    return window.mapToGlobal(QPoint(8, 8));
}

// Types through the X server and waits for the value display to show `value`.
void TypeAndSee(const Form1& form, const QString& typed, const QString& value) {
    QVERIFY(Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), typed}));
    SORBEL_TRY_COMPARE(Control<QLabel>(form, "Label1")->text(), value);
}

}  // namespace

class ModalWindowsX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menuLeftWithEscGivesTheKeysBack_data();
    void menuLeftWithEscGivesTheKeysBack();
    void aMinimisedModalWindowComesBack_data();
    void aMinimisedModalWindowComesBack();
    void fullScreenAndMaximiseAreRefused_data();
    void fullScreenAndMaximiseAreRefused();
    void colourChooserRefusesAndComesBackWithItsChain();
};

void ModalWindowsX11Test::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server: run by x11_session.sh");
    QVERIFY2(Xdotool({QStringLiteral("version")}), "xdotool does not run");
}

void ModalWindowsX11Test::menuLeftWithEscGivesTheKeysBack_data() {
    QTest::addColumn<bool>("hexadecimal");
    QTest::addColumn<QString>("open");  // an xdotool key, or "title:" and the menu whose title is clicked
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::newRow("Alt+O, Esc, 12+3=") << false << "alt+o" << "12+3=" << "Answer =  15";
    QTest::newRow("Option's title, Esc, 12+3=") << false << "title:Option" << "12+3=" << "Answer =  15";
    QTest::newRow("hexadecimal, Alt+O, Esc, f e") << true << "alt+o" << "fe" << "FE hex";
    QTest::newRow("hexadecimal, Alt+F, Esc, f e") << true << "alt+f" << "fe" << "FE hex";
}

// Each input waits for the one before it to show, as a user's eyes do.
void ModalWindowsX11Test::menuLeftWithEscGivesTheKeysBack() {
    QFETCH(bool, hexadecimal);
    QFETCH(QString, open);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    auto form = sorbel::test::OpenForm1();
    QVERIFY(form);
    const QSignalSpy ended(form.get(), &Form1::EndProgram);
    if (hexadecimal) {
        QVERIFY(ClickOn(Control(*form, "Option3")));
        SORBEL_TRY_COMPARE(Control<QLabel>(*form, "Label1")->text(), QStringLiteral("Answer = 0 hex"));
    }
    if (open.startsWith(QLatin1String("title:"))) {
        QMenuBar* bar = form->menuBar();
        const QRect title = bar->actionGeometry(form->MenuCommand(open.mid(6).toStdString()));
        QVERIFY(ClickAt(bar->mapToGlobal(title.center())));
    } else {
        QVERIFY(Xdotool({QStringLiteral("key"), open}));
    }
    SORBEL_TRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    SORBEL_TRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    TypeAndSee(*form, typed, value);
    QCOMPARE(ended.count(), 0);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

void ModalWindowsX11Test::aMinimisedModalWindowComesBack_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("window");
    QTest::newRow("calendar") << QStringList{"alt+k"} << "Form4";
    QTest::newRow("version") << QStringList{"alt+h", "v"} << "Form2";
    QTest::newRow("colours") << QStringList{"alt+o", "c"} << "Form5";
}

// The window manager minimises the modal window (openbox offers that for all
// three) and it comes straight back, shown and active; a click on the main
// window and activating it leave it there. Once it is closed typed keys
// reach "＝".
void ModalWindowsX11Test::aMinimisedModalWindowComesBack() {
    QFETCH(QStringList, keys);
    QFETCH(QString, window);
    Program program;
    QVERIFY(program.form1);
    Form1& form1 = *program.form1;
    bool minimised = false;
    bool backByItself = false;
    bool backAfterClick = false;
    QString afterClick;
    bool backAfterActivation = false;
    const ModalWatch watch([&](QWidget* modal) {
        connect(modal->windowHandle(), &QWindow::windowStateChanged, modal,
                [&minimised](Qt::WindowState state) { minimised = minimised || state == Qt::WindowMinimized; });
        if (!Xdotool({QStringLiteral("windowminimize"), WindowId(modal)})) return;
        if (!QTest::qWaitFor([&] { return minimised; }, kWindowWaitMs)) return;
        backByItself = QTest::qWaitFor([modal] { return ShownAndActive(modal); }, kWindowWaitMs);
        // A second click where the first left the main window active: in a
        // heavily loaded test run openbox now and then does so (never seen
        // alone). What it showed is printed, so that it can be told apart
        // from a window that no click brings back.
        for (int click = 1; click <= 2 && !backAfterClick; ++click) {
            ClickAt(OutsideOf(modal, form1));
            backAfterClick = QTest::qWaitFor([modal] { return ShownAndActive(modal); }, kWindowWaitMs);
            if (backAfterClick) break;
            afterClick += QStringLiteral("after click %1: %2. ").arg(click).arg(WindowManagerView(modal, &form1));
            qInfo("%s", qPrintable(afterClick));
        }
        Xdotool({QStringLiteral("windowactivate"), WindowId(&form1)});
        backAfterActivation = QTest::qWaitFor([modal] { return ShownAndActive(modal); }, kWindowWaitMs);
        ClickOn(modal->findChild<QAbstractButton*>(QStringLiteral("Command1")));
    });
    for (const QString& key : keys) QVERIFY(Xdotool({QStringLiteral("key"), key}));
    SORBEL_TRY_COMPARE(watch.Seen(), window);
    QVERIFY2(minimised, "the window manager never minimised the window");
    QVERIFY(backByItself);
    QVERIFY2(backAfterClick, qPrintable(afterClick));
    QVERIFY(backAfterActivation);
    SORBEL_TRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QTest::qWaitForWindowActive(&form1, kWindowWaitMs));
    TypeAndSee(form1, QStringLiteral("12+3="), QStringLiteral("Answer =  15"));
}

void ModalWindowsX11Test::fullScreenAndMaximiseAreRefused_data() {
    QTest::addColumn<QStringList>("keys");  // opening the window; none: the main window
    QTest::addColumn<bool>("maximisable");
    QTest::newRow("main window") << QStringList() << false;
    QTest::newRow("calendar") << QStringList{"alt+k"} << false;
    QTest::newRow("version") << QStringList{"alt+h", "v"} << false;
    QTest::newRow("colours") << QStringList{"alt+o", "c"} << true;
}

// Full screen asked of the window manager, as a desktop's key or another
// program asks it (_NET_WM_STATE): where openbox grants it (to the main and
// the colour window; the tool windows it refuses itself) the window takes
// it back at once, and every window keeps its place and size. Maximised
// too, unless the window is sizable by design.
void ModalWindowsX11Test::fullScreenAndMaximiseAreRefused() {
    QFETCH(QStringList, keys);
    QFETCH(bool, maximisable);
    Program program;
    QVERIFY(program.form1);
    const auto refuses = [maximisable](QWidget* window) {
        // The frame as openbox made it: Qt may hear of its extents only
        // after the window is shown and active.
        QVERIFY2(QTest::qWaitFor([window] { return !window->windowHandle()->frameMargins().isNull(); }, kWindowWaitMs),
                 "openbox never framed the window");
        const QRect designed = window->frameGeometry();
        for (const Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized}) {
            if (state == Qt::WindowMaximized && maximisable) continue;
            window->windowHandle()->setWindowStates(state);
            // Time for the window manager to answer, and for the window to answer that.
            QTest::qWait(500);
            const std::optional<QString> states = Run(
                QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(window), QStringLiteral("_NET_WM_STATE")});
            QVERIFY(states);
            QVERIFY2(!states->contains(QLatin1String("FULLSCREEN")) && !states->contains(QLatin1String("MAXIMIZED")),
                     qPrintable(*states));
            QCOMPARE(window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized), Qt::WindowStates());
            QCOMPARE(window->frameGeometry(), designed);
        }
    };
    if (keys.isEmpty()) {
        refuses(program.form1.get());
        return;
    }
    const ModalWatch watch([&](QWidget* modal) {
        refuses(modal);
        ClickOn(modal->findChild<QAbstractButton*>(QStringLiteral("Command1")));
    });
    for (const QString& key : keys) QVERIFY(Xdotool({QStringLiteral("key"), key}));
    QVERIFY(watch.Done());
}

// Qt's own colour chooser, opened by a click on a swatch of the colour
// window: full screen asked of the window manager is refused as for every
// other window; the colour window minimised beneath it comes back, and the
// chooser over it is the active window.
void ModalWindowsX11Test::colourChooserRefusesAndComesBackWithItsChain() {
    Program program(sorbel::PlatformColorChooser);
    QVERIFY(program.form1);
    QString states;
    QRect placed;
    QRect after;
    bool framed = false;
    bool colourWindowMinimised = false;
    bool chainBack = false;
    // Acts on the chooser inside the event loop of its exec(), which the
    // click on the swatch runs.
    QTimer chooserWatch;
    connect(&chooserWatch, &QTimer::timeout, this, [&] {
        auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr || QApplication::activeWindow() != chooser) return;
        chooserWatch.stop();
        QWidget* colours = chooser->parentWidget()->window();
        // The frame as openbox made it: Qt may hear of its extents only
        // after the window is active.
        QWindow* window = chooser->windowHandle();
        framed = QTest::qWaitFor([window] { return !window->frameMargins().isNull(); }, kWindowWaitMs);
        placed = window->frameGeometry();
        window->setWindowStates(Qt::WindowFullScreen);
        QTest::qWait(500);
        states = Run(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), WindowId(chooser), QStringLiteral("_NET_WM_STATE")})
                     .value_or(QStringLiteral("?"));
        after = window->frameGeometry();
        connect(colours->windowHandle(), &QWindow::windowStateChanged, colours, [&](Qt::WindowState state) {
            colourWindowMinimised = colourWindowMinimised || state == Qt::WindowMinimized;
        });
        Xdotool({QStringLiteral("windowminimize"), WindowId(colours)});
        chainBack = QTest::qWaitFor([&] { return colourWindowMinimised; }, kWindowWaitMs) && QTest::qWaitFor(
            [&] {
                const std::optional<QString> shown = Run(
                    QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(colours), QStringLiteral("WM_STATE")});
                return shown && shown->contains(QLatin1String("window state: Normal")) && ShownAndActive(chooser);
            },
            kWindowWaitMs);
        chooser->reject();
    });
    chooserWatch.start(10);
    const ModalWatch watch([&](QWidget* colours) { ClickOn(colours->findChild<QWidget*>(QStringLiteral("Label8"))); });
    for (const QString& key : {QStringLiteral("alt+o"), QStringLiteral("c")}) {
        QVERIFY(Xdotool({QStringLiteral("key"), key}));
    }
    QVERIFY(watch.Done());
    QVERIFY2(placed.isValid(), "the colour chooser never opened and became active");
    QVERIFY2(framed, "openbox never framed the colour chooser");
    QVERIFY2(!states.contains(QLatin1String("FULLSCREEN")), qPrintable(states));
    QCOMPARE(after, placed);
    QVERIFY2(colourWindowMinimised, "the window manager never minimised the colour window");
    QVERIFY2(chainBack, "the colour window stayed minimised, or the chooser over it was not active");
}

SORBEL_GUI_TEST_MAIN(ModalWindowsX11Test)
#include "modal_windows_x11_test.moc"
