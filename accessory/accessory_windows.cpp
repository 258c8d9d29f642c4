#include "accessory/accessory_windows.h"

#include <QAction>
#include <QPointer>
#include <QTimer>

#include "accessory/form2.h"
#include "accessory/form4.h"
#include "mainwindow/form1.h"
#include "mainwindow/title_caption.h"
#include "toolkit/modal_windows.h"

namespace sorbel {
namespace {

class AccessoryWindows : public QObject {
public:
    AccessoryWindows(Form1& form1, TimeSource clock) : QObject(&form1), form1_(form1), clock_(std::move(clock)) {
        connect(form1.MenuCommand("Calendar"), &QAction::triggered, this, [this] { ShowCalendar(); });
        connect(form1.MenuCommand("Version"), &QAction::triggered, this, [this] { ShowVersion(); });
        connect(form1.Timer1(), &QTimer::timeout, this, [this] { Tick(); });
        connect(&form1, &Form1::EndProgram, this, [this] { CloseAll(); });
    }

private:
    // The version window as the title clock reads it: loaded, hidden until
    // the Version command shows this same window. After it is closed the next
    // reading loads a new one, so every showing starts as designed.
    Form2& VersionWindow() {
        if (version_ == nullptr) version_ = new Form2(&form1_, form1_.DesignScale());
        return *version_;
    }

    void Tick() {
        if (ended_) return;
        form1_.setWindowTitle(ClockCaption(VersionWindow().VersionText(), clock_().time()));
    }

    // Each returns at once; the window is unloaded when it is closed, by any
    // means, and the next showing loads a new one.
    void ShowCalendar() {
        if (ended_ || calendar_ != nullptr) return;
        calendar_ = new Form4(&form1_, form1_.DesignScale(), clock_);
        ShowModally(calendar_);
    }

    void ShowVersion() {
        if (ended_) return;
        Form2& shown = VersionWindow();
        if (shown.isVisible()) return;
        ShowModally(&shown);
    }

    // Once closed, a window is forgotten at once, not when it is deleted
    // later: the next command or tick loads a new one.
    void ShowModally(QDialog* window) {
        connect(window, &QDialog::finished, this, [this, window] {
            if (calendar_ == window) calendar_.clear();
            if (version_ == window) version_.clear();
        });
        toolkit::ShowModally(window);
    }

    // The program is ending: every window goes, shown or hidden, and nothing
    // is loaded again.
    void CloseAll() {
        ended_ = true;
        if (calendar_ != nullptr) calendar_->close();
        if (version_ != nullptr) version_->close();
    }

    Form1& form1_;
    TimeSource clock_;
    QPointer<Form2> version_;
    QPointer<Form4> calendar_;
    bool ended_ = false;
};

}  // namespace

void InstallAccessoryWindows(Form1& form1, TimeSource clock) {
    if (!clock) clock = SystemClock();
    new AccessoryWindows(form1, std::move(clock));
}

}  // namespace sorbel
