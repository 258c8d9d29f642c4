#include "toolkit/on_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace sorbel::toolkit {
namespace {

int PlaceAlong(int start, int length, int areaStart, int areaLength) {
    if (length > areaLength) return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

class OnScreen : public QObject {
public:
    explicit OnScreen(QWidget* window) : QObject(window), window_(window), designed_(window->pos()) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
            // Shown by the program: a new showing starts from the design.
            Place(designed_);
            WatchFirstExpose();
        } else if (waitingForFrame_ && window_->isVisible() &&
                   ((watched == handle_ && event->type() == QEvent::Expose) ||
                    (watched == window_ && event->type() == QEvent::Move))) {
            // Placed again as the window system frames it (on X11 the window
            // manager does so as it maps the window, and moves it by the
            // frame), until the frame is known.
            if (window_->frameGeometry().size() != window_->size()) waitingForFrame_ = false;
            Place(designed_);
        }
        return false;
    }

private:
    void WatchFirstExpose() {
        waitingForFrame_ = true;
        if (QWindow* handle = window_->windowHandle(); handle != nullptr && handle != handle_) {
            handle_ = handle;
            handle_->installEventFilter(this);
        }
    }

    void Place(QPoint at) {
        const QRect frame(at, window_->frameGeometry().size());
        QScreen* screen = QGuiApplication::screenAt(at);
        if (screen == nullptr) screen = window_->screen();
        if (screen == nullptr) return;
        const QPoint placed = PlaceInside(frame, screen->availableGeometry());
        if (placed != window_->pos()) window_->move(placed);
    }

    QWidget* window_;
    QPoint designed_;
    QWindow* handle_ = nullptr;
    bool waitingForFrame_ = false;
};

}  // namespace

QPoint PlaceInside(QRect frame, QRect area) {
    return {PlaceAlong(frame.left(), frame.width(), area.left(), area.width()),
            PlaceAlong(frame.top(), frame.height(), area.top(), area.height())};
}

void KeepOnScreen(QWidget* window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    new OnScreen(window);
}

}  // namespace sorbel::toolkit
