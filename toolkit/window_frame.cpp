#include "toolkit/window_frame.h"

#include <algorithm>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "toolkit/menu_table.h"
#include "toolkit/on_screen.h"
#include "toolkit/title_bar.h"

namespace sorbel::toolkit {
namespace {

// Refuses window states that came from outside the program (a desktop's
// maximise or full-screen key, its window menu, another program): the window
// asks to be shown normally again at once, and draws nothing meanwhile. A
// compositor tells the program of a new state and its size together and
// takes the first frame drawn after it as the window in that state; a frame
// never drawn is never shown, so where the compositor answers the request
// before the next frame (KWin, mutter) the state never reaches the screen.
// A compositor that ignores the request while the state has not been drawn
// (weston) is shown one frame of it after a short wait, then asked again.
class StateRefusal : public QObject {
public:
    StateRefusal(QWidget* window, Qt::WindowStates refused)
        : QObject(window), window_(window), refused_(refused) {
        window->installEventFilter(this);
        patience_.setSingleShot(true);
        patience_.setInterval(kPatienceMs);
        connect(&patience_, &QTimer::timeout, this, [this] { DrawAndAskAgain(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::WindowStateChange && (window_->windowState() & refused_)) {
            Hold();
        } else if (event->type() == QEvent::Resize && asked_) {
            // The compositor's answer: the window at its size again.
            Release();
        }
        return false;
    }

private:
    static constexpr int kPatienceMs = 150;

    void Hold() {
        if (!held_) {
            held_ = true;
            window_->setUpdatesEnabled(false);
        }
        // Asked once the state change is over, not in the middle of it.
        QTimer::singleShot(0, this, [this] {
            asked_ = true;
            window_->setWindowState(window_->windowState() & ~refused_);
            patience_.start();
        });
    }

    void Release() {
        patience_.stop();
        asked_ = false;
        if (!held_) return;
        held_ = false;
        window_->setUpdatesEnabled(true);
    }

    void DrawAndAskAgain() {
        if (!held_) return;
        Release();
        window_->repaint();
        // The window's own state is normal already; the platform window
        // still sends the request while the compositor holds the other.
        if (QWindow* handle = window_->windowHandle()) handle->setWindowStates(handle->windowStates() & ~refused_);
    }

    QWidget* window_;
    Qt::WindowStates refused_;
    QTimer patience_;
    bool held_ = false;   // nothing is drawn
    bool asked_ = false;  // the normal state was asked for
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

// Marks a window whose states are refused already, so that no second
// refusal is attached to it.
constexpr char kStatesRefused[] = "sorbelStatesRefused";

void RefuseStates(QWidget* window, Qt::WindowStates refused) {
    window->setProperty(kStatesRefused, true);
    new StateRefusal(window, refused);
}

// The windows no frame of ours is made for (Qt's own colour chooser, for one)
// refuse full screen too, and maximise unless they offer it, from the first
// time they are shown.
class OtherWindowStates : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->property(kStatesRefused).toBool() || !HasStates(window)) return false;
        const bool maximises = window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
        RefuseStates(window, maximises ? Qt::WindowStates(Qt::WindowFullScreen)
                                       : Qt::WindowMaximized | Qt::WindowFullScreen);
        return false;
    }

private:
    // Menus, tool tips and the like are never maximised nor full screen.
    static bool HasStates(const QWidget* window) {
        switch (window->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            return true;
        default:
            return false;
        }
    }
};

// Frameless, with a title bar of the program's own: returns its height.
int DrawOwnTitleBar(QWidget* window, TitleBar::Buttons buttons) {
    // Qt drops the frameless hint beside a customised title (a tool window's).
    window->setWindowFlags((window->windowFlags() & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint);
    return (new TitleBar(window, buttons))->Height();
}

}  // namespace

bool DrawsOwnTitleBar() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void RefuseStatesOfOtherWindows() { qApp->installEventFilter(new OtherWindowStates(qApp)); }

void FrameMainWindow(QWidget* window, QSize size) {
    RefuseStates(window, Qt::WindowMaximized | Qt::WindowFullScreen);
    // Wider than designed where a large desktop font needs it for every menu
    // title, which would otherwise go behind the menu bar's "»".
    if (const auto* main = qobject_cast<QMainWindow*>(window); main != nullptr && main->menuWidget() != nullptr) {
        size.setWidth(std::max(size.width(), MenuBarWidth(qobject_cast<QMenuBar*>(main->menuWidget()))));
    }
    if (!DrawsOwnTitleBar()) {
        window->setFixedSize(size);
        KeepOnScreen(window);
        return;
    }
    const int bar = DrawOwnTitleBar(window, TitleBar::Minimise | TitleBar::Close);
    // The window's layout places the menu bar and the client area below it.
    window->setContentsMargins(0, bar, 0, 0);
    const QSize framed = size + QSize(0, bar);
    window->setMinimumSize(framed);
    window->resize(framed);
    new EdgeResizer(window);
}

void FrameModalWindow(QWidget* window, ModalFrame frame) {
    const bool sizable = frame == ModalFrame::Sizable;
    // Full screen is no state for any of them; maximised only for a sizable one.
    RefuseStates(window, sizable ? Qt::WindowStates(Qt::WindowFullScreen)
                                 : Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!DrawsOwnTitleBar()) {
        KeepOnScreen(window);
        return;
    }
    const QList<QWidget*> designed = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QSize size = window->size();
    const int bar = DrawOwnTitleBar(window, sizable ? TitleBar::Maximise | TitleBar::Close : TitleBar::Close);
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
    window->setMinimumSize(framed);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace sorbel::toolkit
