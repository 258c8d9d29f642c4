// Every window opens on screen: at its designed place where its whole frame
// fits in the screen less a taskbar, else moved the least that makes it fit,
// and where it cannot fit at all with its top left corner (the title bar) in
// reach. The screen's size and scale come from the test's environment; the
// test puts a taskbar along its bottom edge (tests/gui/taskbar.h). On Linux
// x11_session.sh runs it on an X server of its own with openbox.
#include <QAbstractButton>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "tests/gui/program_test_support.h"
#include "tests/gui/taskbar.h"
#include "tests/gui/wait_until.h"
#include "toolkit/units.h"

using sorbel::Form1;
using sorbel::test::ModalWatch;
using sorbel::test::Program;

namespace {

constexpr int kTaskbarPixels = 48;  // device pixels, as a Windows or KDE taskbar

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Framed by the window manager: the frame is larger than the window.
// As the window system has it: QWidget::frameGeometry() keeps its margins from
// whenever they were first asked.
QRect FrameOf(const QWidget* window) { return window->windowHandle()->frameGeometry(); }
bool Framed(const QWidget* window) { return FrameOf(window).height() > window->height(); }

// At a fractional scale the window system places the frame in device pixels:
// a pixel of the design may come out one off.
int Slack() {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return ratio == std::floor(ratio) ? 0 : 1;
}

bool Near(int a, int b) { return std::abs(a - b) <= Slack(); }

// The frame's place at `designed` with the size it has: inside the area, or
// moved the least from there, or against the top and left edges.
QString Misplaced(const QWidget* window, QPoint designed) {
    const QRect frame = FrameOf(window);
    const QRect area = Available();
    const auto describe = [&] {
        return QStringLiteral("%1: frame %2,%3 %4x%5, designed at %6,%7, area %8,%9 %10x%11")
            .arg(window->objectName())
            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
            .arg(designed.x()).arg(designed.y())
            .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    };
    const auto along = [](int at, int length, int designedAt, int start, int size) {
        if (length > size) return at == start;  // cannot fit: against the start
        if (designedAt < start) return Near(at, start);
        if (designedAt + length > start + size) return Near(at + length, start + size);
        return Near(at, designedAt);
    };
    const bool right = along(frame.x(), frame.width(), designed.x(), area.x(), area.width()) &&
                       along(frame.y(), frame.height(), designed.y(), area.y(), area.height());
    return right ? QString() : describe();
}

}  // namespace

class WindowsOnScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<sorbel::test::Taskbar> taskbar_;

private slots:
    void initTestCase();
    void cleanupTestCase() { taskbar_.reset(); }
    void everyWindowOpensOnScreen_data();
    void everyWindowOpensOnScreen();
};

void WindowsOnScreenTest::initTestCase() {
    taskbar_ = std::make_unique<sorbel::test::Taskbar>(kTaskbarPixels);
    if (!taskbar_->Fault().isEmpty()) QFAIL(qPrintable(taskbar_->Fault()));
    const QScreen* primary = QGuiApplication::primaryScreen();
    qInfo("screen %dx%d at %.2f, area %dx%d", primary->geometry().width(), primary->geometry().height(),
          primary->devicePixelRatio(), Available().width(), Available().height());
}

void WindowsOnScreenTest::everyWindowOpensOnScreen_data() {
    QTest::addColumn<QString>("command");  // the menu command that opens it; none: the main window
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("left");  // the designed position, in twips
    QTest::addColumn<int>("top");
    QTest::newRow("main window") << "" << "Form1" << 3360 << 4032;
    QTest::newRow("calendar") << "Calendar" << "Form4" << 2232 << 2796;
    QTest::newRow("version") << "Version" << "Form2" << 1524 << 2676;
    QTest::newRow("colours") << "Color" << "Form5" << 1488 << 2580;
}

void WindowsOnScreenTest::everyWindowOpensOnScreen() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(int, left);
    QFETCH(int, top);
    const sorbel::toolkit::Scale scale = sorbel::toolkit::Scale::ForScreen();
    const QPoint designed(scale.Pixels(left), scale.Pixels(top));
    Program program;
    QVERIFY(program.form1);
    // Where the window is once the window manager has framed it, as it settles.
    const auto placed = [&designed](const QWidget* shown) {
        (void)QTest::qWaitFor([&] { return Framed(shown) && Misplaced(shown, designed).isEmpty(); }, kWindowWaitMs);
        return Framed(shown) ? Misplaced(shown, designed) : QStringLiteral("never framed: ") + Misplaced(shown, designed);
    };
    if (command.isEmpty()) {
        const QString misplaced = placed(program.form1.get());
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        return;
    }
    QString misplaced = QStringLiteral("never shown");
    const ModalWatch watch([&](QWidget* modal) {
        misplaced = placed(modal);
        QTest::mouseClick(modal->findChild<QAbstractButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    program.form1->MenuCommand(command.toStdString())->trigger();
    QVERIFY(watch.Done());
    QCOMPARE(watch.Seen(), window);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
}

SORBEL_GUI_TEST_MAIN(WindowsOnScreenTest)
#include "windows_on_screen_test.moc"
