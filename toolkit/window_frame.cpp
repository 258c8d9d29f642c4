#include "toolkit/window_frame.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "toolkit/title_bar.h"

namespace sorbel::toolkit {
namespace {

// Undoes a maximise that came from outside the program.
class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            window_->windowState().testFlag(Qt::WindowMaximized)) {
            // Later, not now: a Wayland compositor ignores a request to undo
            // a maximise that the window has not yet drawn, and would then
            // keep it maximised for good.
            QTimer::singleShot(0, window_, [window = window_] {
                window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
            });
        }
        return false;
    }

private:
    QWidget* window_;
};

// A window without the display system's frame has no edges to drag: a press
// this close to one asks the display system to resize from there.
class EdgeResizer : public QObject {
public:
    explicit EdgeResizer(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            // The window's QWindow exists once it is shown; every mouse event
            // passes it before any control.
            if (event->type() == QEvent::Show && handle_ == nullptr && window_->windowHandle() != nullptr) {
                handle_ = window_->windowHandle();
                handle_->installEventFilter(this);
            }
            return false;
        }
        if (watched != handle_) return false;
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() == Qt::NoButton) ShowEdgeCursor(EdgesAt(mouse->position().toPoint()));
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const Qt::Edges edges = EdgesAt(mouse->position().toPoint());
            if (mouse->button() == Qt::LeftButton && edges != Qt::Edges()) return handle_->startSystemResize(edges);
        }
        return false;
    }

private:
    static constexpr int kReach = 4;

    Qt::Edges EdgesAt(QPoint p) const {
        Qt::Edges edges;
        if (p.x() < kReach) edges |= Qt::LeftEdge;
        if (p.x() >= window_->width() - kReach) edges |= Qt::RightEdge;
        if (p.y() < kReach) edges |= Qt::TopEdge;
        if (p.y() >= window_->height() - kReach) edges |= Qt::BottomEdge;
        return edges;
    }

    void ShowEdgeCursor(Qt::Edges edges) {
        if (edges == shownEdges_) return;
        shownEdges_ = edges;
        const bool diagonalDown = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        const bool diagonalUp = edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge);
        if (edges == Qt::Edges()) {
            window_->unsetCursor();
        } else if (diagonalDown) {
            window_->setCursor(Qt::SizeFDiagCursor);
        } else if (diagonalUp) {
            window_->setCursor(Qt::SizeBDiagCursor);
        } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
            window_->setCursor(Qt::SizeHorCursor);
        } else {
            window_->setCursor(Qt::SizeVerCursor);
        }
    }

    QWidget* window_;
    QWindow* handle_ = nullptr;
    Qt::Edges shownEdges_;
};

// Frameless, with a title bar of the program's own: returns its height.
int DrawOwnTitleBar(QWidget* window, TitleBar::Buttons buttons) {
    // Qt drops the frameless hint beside a customised title (a tool window's).
    window->setWindowFlags((window->windowFlags() & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint);
    return (new TitleBar(window, buttons))->Height();
}

}  // namespace

bool DrawsOwnTitleBar() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void FrameMainWindow(QWidget* window, QSize size) {
    new MaximiseRefusal(window);
    if (!DrawsOwnTitleBar()) {
        window->setFixedSize(size);
        return;
    }
    const int bar = DrawOwnTitleBar(window, TitleBar::Buttons::MinimiseAndClose);
    // The window's layout places the menu bar and the client area below it.
    window->setContentsMargins(0, bar, 0, 0);
    const QSize framed = size + QSize(0, bar);
    window->setMinimumSize(framed);
    window->resize(framed);
    new EdgeResizer(window);
}

void FrameModalWindow(QWidget* window, bool sizable) {
    if (!DrawsOwnTitleBar()) return;
    const QList<QWidget*> designed = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QSize size = window->size();
    const int bar = DrawOwnTitleBar(window, TitleBar::Buttons::CloseOnly);
    // Its controls are placed by the design, not by a layout: all one bar lower.
    for (QWidget* control : designed) control->move(control->pos() + QPoint(0, bar));
    const QSize framed = size + QSize(0, bar);
    window->resize(framed);
    if (sizable) {
        new EdgeResizer(window);
        return;
    }
    // Never smaller than designed and with no edges to drag, but no fixed
    // size: a compositor that maximises a window of fixed size anyway (by a
    // key of its own) ends the program for not taking the maximised size.
    // The maximise is undone instead.
    window->setMinimumSize(framed);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    new MaximiseRefusal(window);
}

}  // namespace sorbel::toolkit
