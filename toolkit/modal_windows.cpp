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
        if (event->type() == QEvent::WindowBlocked) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != watched) modal->installEventFilter(this);
        } else if (event->type() == QEvent::WindowStateChange && watched != window_) {
            auto* modal = static_cast<QWidget*>(watched);
            if (modal->isModal() && modal->isMinimized()) {
                // Queued: the window manager is still telling us about the
                // minimising, which a restore in the middle would cross.
                const QPointer<QWidget> guard = modal;
                QMetaObject::invokeMethod(this, [guard] { Restore(guard); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static void Restore(QWidget* modal) {
        if (modal == nullptr || !modal->isVisible() || !modal->isMinimized()) return;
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
