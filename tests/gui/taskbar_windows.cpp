#include "tests/gui/taskbar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <windows.h>

namespace sorbel::test {

// The work area as Windows' taskbar sets it: the screen less its height, at
// the bottom. SORBEL_TEST_SCREEN (WIDTHxHEIGHT) stands for a smaller screen
// than the one there is, a laptop's 1366x768, say: the area ends where its
// taskbar would begin.
Taskbar::Taskbar(int devicePixels) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const QStringList screen = qEnvironmentVariable("SORBEL_TEST_SCREEN").split(QLatin1Char('x'));
    if (screen.size() == 2) {
        area.right = std::min<LONG>(area.right, screen.at(0).toInt());
        area.bottom = std::min<LONG>(area.bottom, screen.at(1).toInt());
    }
    area.bottom -= devicePixels;
    auto* before = new RECT{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, before, 0);
    saved_ = before;
    if (!SystemParametersInfoW(SPI_SETWORKAREA, 0, &area, SPIF_SENDCHANGE)) {
        fault_ = QStringLiteral("the work area could not be set");
        return;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    const int logicalBottom = qRound(area.bottom / primary->devicePixelRatio());
    if (!QTest::qWaitFor([primary, logicalBottom] { return primary->availableGeometry().bottom() < logicalBottom; })) {
        fault_ = QStringLiteral("Qt never saw the new work area");
    }
}

Taskbar::~Taskbar() {
    if (auto* before = static_cast<RECT*>(saved_)) {
        SystemParametersInfoW(SPI_SETWORKAREA, 0, before, SPIF_SENDCHANGE);
        delete before;
    }
}

}  // namespace sorbel::test
