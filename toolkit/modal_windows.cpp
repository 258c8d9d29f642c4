#include "toolkit/modal_windows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace sorbel::toolkit {
namespace {

// Watches `window` for the modal windows that block it, and those for the
// ones that block them in turn (a colour chooser over the colour window).
class ModalWindowsInView : public QObject {
public:
    explicit ModalWindowsInView(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WindowBlocked:
            if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != watched) {
                modal->installEventFilter(this);
            }
            break;
        case QEvent::WindowActivate:
            // A window a modal one blocks was made active: the user clicked
            // it, or the desktop handed it the keyboard as it minimised the
            // modal window. On Wayland that is all the program learns of a
            // minimising; the modal window asks to be activated (over
            // xdg-activation), which also shows it again.
            if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != watched) {
                BringBack(modal);
            }
            break;
        case QEvent::WindowStateChange:
            // Where the window system says so (X11).
            if (auto* modal = static_cast<QWidget*>(watched); watched != window_ && modal->isModal() && modal->isMinimized()) {
                BringBack(modal);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Queued: the window system is still telling us about the change, which
    // a request in the middle would cross.
    void BringBack(QWidget* modal) {
        const QPointer<QWidget> guard = modal;
        QMetaObject::invokeMethod(this, [guard] { Restore(guard); }, Qt::QueuedConnection);
    }

    static void Restore(QWidget* modal) {
        if (modal == nullptr || !modal->isVisible() || modal != QApplication::activeModalWidget()) return;
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->raise();
        modal->activateWindow();
    }

    QWidget* window_;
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
