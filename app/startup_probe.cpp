#include "app/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "toolkit/resident_memory.h"

namespace sorbel {
namespace {

class ExposeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || done_) return false;
        const auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isExposed()) return false;
        done_ = true;
        // The window handles its expose now, painting and flushing its first
        // frame; the measure ends right after it, before the event loop runs
        // anything else (a timer due meanwhile, the teardown).
        QCoreApplication::sendEvent(watched, event);
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("shown_ns=%lld rss_kb=%ld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                    toolkit::ResidentKilobytes());
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    bool done_ = false;
};

}  // namespace

void InstallStartupProbe(QWidget& window) {
    if (!qEnvironmentVariableIsSet("SORBEL_EXIT_WHEN_SHOWN")) return;
    window.winId();  // creates the native window, so its events can be watched
    window.windowHandle()->installEventFilter(new ExposeWatcher(&window));
}

}  // namespace sorbel
