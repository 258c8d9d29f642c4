#include "toolkit/on_screen.h"

#include <QElapsedTimer>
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
            shown_.start();
            Place(designed_);
            WatchExposure();
        } else if (watched == window_ && event->type() == QEvent::WindowStateChange) {
            // Maximised, full screen, minimised, or back from one of them:
            // the window manager's to place from now on.
            shown_.invalidate();
        } else if (Settling() && ((watched == handle_ && event->type() == QEvent::Expose) ||
                                  (watched == window_ && event->type() == QEvent::Move))) {
            // Placed again as the window system frames and places it: on X11
            // the window manager frames the window as it maps it and moves it
            // by the frame, and may still answer the first request of its
            // place after later ones.
            Place(designed_);
        }
        return false;
    }

private:
    // Soon after the window was shown, before anyone could have moved it,
    // and before any change of its state.
    static constexpr int kSettlingMs = 1000;
    bool Settling() const {
        const QWindow* handle = window_->windowHandle();
        return shown_.isValid() && !shown_.hasExpired(kSettlingMs) && window_->isVisible() &&
               (handle == nullptr || handle->windowStates() == Qt::WindowNoState);
    }

    void WatchExposure() {
        if (QWindow* handle = window_->windowHandle(); handle != nullptr && handle != handle_) {
            handle_ = handle;
            handle_->installEventFilter(this);
        }
    }

    // The frame as the window system has it now, read and set through the
    // window's QWindow: the widget keeps its own figure of the frame from
    // whenever that was first asked, on X11 maybe before the window manager
    // had framed the window, and moves by it.
    QSize FrameSize() const {
        const QWindow* handle = window_->windowHandle();
        return handle != nullptr ? window_->size().grownBy(handle->frameMargins()) : window_->frameGeometry().size();
    }

    void Place(QPoint at) {
        const QRect frame(at, FrameSize());
        QScreen* screen = QGuiApplication::screenAt(at);
        if (screen == nullptr) screen = window_->screen();
        if (screen == nullptr) return;
        const QPoint placed = PlaceInside(frame, screen->availableGeometry());
        if (QWindow* handle = window_->windowHandle()) {
            if (placed != handle->framePosition()) handle->setFramePosition(placed);
        } else if (placed != window_->pos()) {
            window_->move(placed);
        }
    }

    QWidget* window_;
    QPoint designed_;
    QWindow* handle_ = nullptr;
    QElapsedTimer shown_;
};

}  // namespace

QPoint PlaceInside(QRect frame, QRect area) {
    return {PlaceAlong(frame.left(), frame.width(), area.left(), area.width()),
            PlaceAlong(frame.top(), frame.height(), area.top(), area.height())};
}

void KeepOnScreen(QWidget* window) { new OnScreen(window); }

}  // namespace sorbel::toolkit
