#include "toolkit/modal_windows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace sorbel::toolkit {
namespace {

// Watches `window` for the modal windows that block it, and those for the
// ones that block them in turn: a chain such as the main window, the colour
// window over it and the colour chooser over that.
class ModalWindowsInView : public QObject {
public:
    explicit ModalWindowsInView(QWidget* window) : QObject(window) {
        Watch(window);
        retry_.setInterval(kRetryMs);
        connect(&retry_, &QTimer::timeout, this, [this] { AskAgain(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);  // only widgets are watched
        switch (event->type()) {
        case QEvent::WindowBlocked:
            // By the modal window just shown: the next one up the chain.
            if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window) {
                blockers_.insert(window, modal);
                Watch(modal);
            }
            break;
        case QEvent::WindowUnblocked:
            blockers_.remove(window);
            break;
        case QEvent::WindowActivate:
            // A blocked window was made active: the user clicked it, or the
            // desktop handed it the keyboard as it minimised the window that
            // blocks it. On Wayland that is all the program learns of a
            // minimising. The window above it is brought back and activated;
            // if it is blocked in turn, its activation brings back the next
            // one, so the whole chain comes back with the topmost active.
            if (QWidget* modal = blockers_.value(window); modal != nullptr) BringBack(modal);
            break;
        case QEvent::WindowStateChange:
            // Where the window system says so (X11).
            if (window->isModal() && window->isMinimized()) BringBack(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Watch(QWidget* window) {
        if (watched_.contains(window)) return;
        watched_.insert(window);
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this, window] {
            watched_.remove(window);
            blockers_.remove(window);
        });
    }

    // How often a restore is asked again while it has not taken effect.
    static constexpr int kRetryMs = 400;

    // Queued: the window system is still telling us about the change, which
    // a request in the middle would cross.
    void BringBack(QWidget* modal) {
        const QPointer<QWidget> guard = modal;
        QMetaObject::invokeMethod(this, [guard] { Restore(guard); }, Qt::QueuedConnection);
        retry_.start();
    }

    // A request to activate a window can be lost without a word: on Wayland
    // Qt asks the compositor only for a window it holds active itself and
    // with the serial of an input event (none before the first click or
    // key), and the compositor refuses a request crossed by another
    // activation. The blocked window then stays active, and a click on it
    // changes nothing the program could hear of: so while a blocked window
    // is the active one, the window above it is asked for again; the next
    // click gives the request what it lacked.
    void AskAgain() {
        QWidget* active = QApplication::activeWindow();
        QWidget* modal = active != nullptr ? blockers_.value(active) : nullptr;
        if (modal == nullptr || !modal->isVisible()) {
            retry_.stop();
            return;
        }
        Restore(modal);
    }

    static void Restore(QWidget* modal) {
        if (modal == nullptr || !modal->isVisible() || !modal->isModal()) return;
        // Only the minimised state is taken back: any other the window holds
        // is its own business (and a refused one is refused where it arrives).
        if (modal->isMinimized()) modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->raise();
        modal->activateWindow();
    }

    QTimer retry_;
    QSet<QObject*> watched_;
    QHash<QObject*, QPointer<QWidget>> blockers_;  // a blocked window, and the modal window just above it
};

}  // namespace

void KeepModalWindowsInView(QWidget* window) { new ModalWindowsInView(window); }

void ShowModally(QDialog* window) {
    window->setWindowModality(Qt::ApplicationModal);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Whether accept() closes the window or only hides it depends on Qt's version.
    QObject::connect(window, &QDialog::finished, window, &QObject::deleteLater);
    window->show();
    // Once the command that opened it is over too: a menu bar that ran it
    // hands the keyboard back to its own window as it leaves its keyboard
    // mode, after the window was shown.
    const QPointer<QDialog> guard = window;
    QMetaObject::invokeMethod(
        window,
        [guard] {
            if (guard != nullptr && guard->isVisible()) guard->activateWindow();
        },
        Qt::QueuedConnection);
}

}  // namespace sorbel::toolkit
