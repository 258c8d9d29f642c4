#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/calculator.h"
#include "toolkit/control_table.h"
#include "toolkit/menu_table.h"
#include "toolkit/units.h"

class QTimer;

namespace sorbel {

class WindowDisplay;
struct DisplayChanges;
struct KeyRow;
namespace toolkit {
class Announcer;
}

// The calculator's main window. It owns the engine for the life of the
// program, builds its controls from the design table and routes every click
// and typed key to one engine operation.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        // The load step's colour step, run after InitialiseState() and before
        // the window is first shown: it reads the colour file and recolours
        // the window through Controls(). Without it the design colours stay.
        std::function<void(Form1&)> loadColorTable;
        // Design units are mapped at this DPI instead of the screen's.
        std::optional<double> dotsPerInch;
    };

    Form1();
    explicit Form1(Options options);
    ~Form1() override;

    const toolkit::ControlSet& Controls() const { return controls_; }
    const toolkit::Scale& DesignScale() const { return scale_; }
    // The menu commands by design name: "mnuEnd", "AnsCopy", "Calendar",
    // "Color", "Version" (and the menus "mnuFile", "Edit", "Option", "Help").
    QAction* MenuCommand(std::string_view name) const { return menus_.Find(name); }
    // Ticks once a second from the window's creation; the title clock reads it.
    QTimer* Timer1() const { return timer1_; }

signals:
    // File > "終了(&E)" or the window was closed: the program must end now.
    void EndProgram();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RouteClicks();
    void RouteKeys();
    void RouteMenus();
    void OnCharacter(const QString& text);
    void OnKeyDown(int key);
    void CopyAnswer();
    void PressKey(const KeyRow& key);
    void FocusEqualsKey();
    void TellScreenReaders(const KeyRow& key, Outcome outcome, const DisplayChanges& changed);
    QString MemoryCaption(int index) const;

    toolkit::Scale scale_;
    QWidget* client_;
    toolkit::ControlSet controls_;
    toolkit::MenuSet menus_;
    std::unique_ptr<WindowDisplay> display_;
    std::unique_ptr<Calculator> calculator_;
    toolkit::Announcer* announcer_;
    QTimer* timer1_;
};

}  // namespace sorbel
