#include "toolkit/menu_bar_keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace sorbel::toolkit {
namespace {

class MenuBarKeys : public QObject {
public:
    MenuBarKeys(QMenuBar* bar, std::function<void()> takeKeys)
        : QObject(bar), bar_(bar), takeKeys_(std::move(takeKeys)) {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != bar_ || leaving_) return false;
        if (event->type() == QEvent::FocusIn) {
            // A menu closing hands the focus back before Qt has finished
            // with it: Esc puts the bar into its keyboard mode afterwards,
            // an arrow key moves the highlight afterwards. So look once the
            // event is over.
            const bool menuClosed = static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
            QMetaObject::invokeMethod(this, [this, menuClosed] { LeaveIfIdle(menuClosed); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyPress) {
            return OnKey(static_cast<QKeyEvent*>(event));
        }
        return false;
    }

private:
    static bool MenuOpen() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }

    // The highlight stands on a command of the bar itself, which has no menu
    // to open: the arrow keys walk on from there.
    bool OnBarCommand() const {
        const QAction* highlighted = bar_->activeAction();
        return highlighted != nullptr && highlighted->menu() == nullptr;
    }

    static bool WalksTheBar(int key) {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return true;
        default:
            return false;
        }
    }

    void LeaveIfIdle(bool menuClosed) {
        const bool walked = std::exchange(walked_, false);
        // Not while the window is inactive, as when a command's window is
        // open: the bar gets the focus again when it is closed, and that
        // brings us back here.
        if (MenuOpen() || QApplication::focusWidget() != bar_) return;
        // An arrow key took the highlight from the menu onto a command of
        // the bar; a click there, on the other hand, left the menus.
        if (menuClosed && walked && OnBarCommand()) return;
        Leave();
    }

    // An open menu passes the arrow keys on to the bar, which moves to the
    // next title with them: those are the menu's, left alone. With no menu
    // open the bar keeps only the keys that walk on from a command of its
    // own; any other key leaves it and goes on to the control that types.
    bool OnKey(QKeyEvent* key) {
        if (MenuOpen()) {
            walked_ = WalksTheBar(key->key());
            return false;
        }
        if (OnBarCommand() && WalksTheBar(key->key())) return false;
        Leave();
        if (key->key() != Qt::Key_Escape) {
            QWidget* typing = QApplication::focusWidget();
            if (typing != nullptr && typing != bar_) QCoreApplication::sendEvent(typing, key);
        }
        return true;
    }

    // Esc is the bar's own way out of its keyboard mode: it drops the
    // highlight and the menu mode together, which taking the focus away
    // alone does not when the walk stands on a command of the bar.
    void Leave() {
        leaving_ = true;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_, &escape);
        leaving_ = false;
        takeKeys_();
    }

    QMenuBar* bar_;
    std::function<void()> takeKeys_;
    bool leaving_ = false;
    bool walked_ = false;  // the last key an open menu passed on moves along the bar
};

}  // namespace

void KeepKeysOffMenuBar(QMenuBar* bar, std::function<void()> takeKeys) { new MenuBarKeys(bar, std::move(takeKeys)); }

}  // namespace sorbel::toolkit
