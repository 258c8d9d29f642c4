/*
 * Puts a real dock window on the X11 desktop and waits until Qt reports a smaller available area.
 * The constructor works in a fixed order: check the platform, show the dock, set its strut with
 * xprop, then poll the screen. A step that fails writes its reason to fault_ and returns, so the
 * object exists either way and a caller has to read Fault() before relying on the taskbar.
 */
#include "tests/gui/taskbar.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QtMath>

#include "tests/gui/wait_until.h"

namespace sorbel::test {

// A dock window across the bottom edge that reserves its height as a strut,
// which the window manager (openbox) takes off the work area.
Taskbar::Taskbar(int devicePixels) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        fault_ = QStringLiteral("needs an X server: run by x11_session.sh");
        return;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary->geometry();
    const qreal ratio = primary->devicePixelRatio();
    // Qt places windows in logical pixels, while the strut is given in device pixels. Rounding up
    // keeps the dock at least as high as asked: 40 at a ratio of 1.5 gives 27, reserved as 41.
    const int height = qCeil(devicePixels / ratio);
    dock_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    dock_->setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    dock_->setGeometry(screen.x(), screen.bottom() + 1 - height, screen.width(), height);
    dock_->show();
    if (!QTest::qWaitForWindowExposed(dock_.get(), kWindowWaitMs)) {
        fault_ = QStringLiteral("the dock never showed");
        return;
    }
    // left, right, top, bottom, then each side's start and end
    const QString strut = QStringLiteral("0,0,0,%1,0,0,0,0,0,0,0,%2")
                              .arg(qRound(height * ratio))
                              .arg(qRound(screen.width() * ratio) - 1);
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(dock_->winId()), QStringLiteral("-f"),
                                          QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"),
                                          QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT_PARTIAL"), strut});
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0) {
        fault_ = QStringLiteral("xprop could not set the dock's strut");
        return;
    }
    if (!QTest::qWaitFor([primary, screen] { return primary->availableGeometry().height() < screen.height(); })) {
        fault_ = QStringLiteral("the window manager kept the whole screen available");
    }
}

// Defaulted here, where QWidget is complete, because unique_ptr has to delete it.
Taskbar::~Taskbar() = default;

}  // namespace sorbel::test
