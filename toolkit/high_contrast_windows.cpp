#include "toolkit/high_contrast.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>

#include <windows.h>

namespace sorbel::toolkit {
namespace {

QColor SystemColor(int index) {
    const COLORREF color = GetSysColor(index);
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Windows tells every top-level window when high contrast is turned on or
// off, or the theme's colours change (Settings › Accessibility › Contrast
// themes, or Left Alt + Left Shift + Print Screen). Qt's own theme reads the
// new colours while it handles the same message, so the setting is read
// again once that is done, and once however many messages came together.
class ContrastWatch : public QObject, public QAbstractNativeEventFilter {
public:
    ContrastWatch() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ContrastWatch() override {
        if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        const bool contrast = msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETHIGHCONTRAST;
        if ((contrast || msg->message == WM_SYSCOLORCHANGE) && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                ShowHighContrast(SystemContrastTheme());
            });
        }
        return false;
    }

private:
    bool pending_ = false;
};

}  // namespace

std::optional<ContrastTheme> SystemContrastTheme() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, setting.cbSize, &setting, 0) ||
        (setting.dwFlags & HCF_HIGHCONTRASTON) == 0) {
        return std::nullopt;
    }
    return ContrastTheme{SystemColor(COLOR_WINDOW),    SystemColor(COLOR_WINDOWTEXT), SystemColor(COLOR_BTNFACE),
                         SystemColor(COLOR_BTNTEXT),   SystemColor(COLOR_HIGHLIGHT),  SystemColor(COLOR_HIGHLIGHTTEXT),
                         SystemColor(COLOR_GRAYTEXT)};
}

void FollowSystemContrast() {
    new ContrastWatch();
    ShowHighContrast(SystemContrastTheme());
}

}  // namespace sorbel::toolkit
