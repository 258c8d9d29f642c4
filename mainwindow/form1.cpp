#include "form1.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTimer>
#include <stdexcept>
#include <string>

#include "form1_design.h"
#include "key_table.h"
#include "toolkit/announcer.h"
#include "toolkit/controls.h"
#include "toolkit/long_line_box.h"
#include "toolkit/menu_bar_keys.h"
#include "toolkit/modal_windows.h"
#include "toolkit/program_icon.h"
#include "toolkit/text.h"
#include "window_display.h"

namespace sorbel {

Form1::Form1() : Form1(Options{}) {}

Form1::Form1(Options options)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      scale_(options.dotsPerInch ? toolkit::Scale(*options.dotsPerInch) : toolkit::Scale::ForScreen()),
      client_(new QWidget(this)) {
    const WindowDesign& design = Form1Window();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toolkit::ToQString(design.caption));
    setWindowIcon(toolkit::ProgramIcon());

    client_->setObjectName(QStringLiteral("Form1Client"));
    toolkit::SetBackColor(client_, toolkit::ColorFromBgr(design.back));
    setCentralWidget(client_);
    controls_ = toolkit::BuildControls(client_, Form1Controls(), scale_);
    menus_ = toolkit::BuildMenuBar(menuBar(), Form1Menus());

    const QRect area = scale_.Pixels(design.rect);
    move(area.topLeft());
    // Fixed, so that no window manager offers to resize or maximise it: the
    // controls would stay in the corner of a larger window.
    setFixedSize(area.width(), area.height() + menuBar()->sizeHint().height());

    display_ = std::make_unique<WindowDisplay>(controls_);
    calculator_ = std::make_unique<Calculator>(*display_);
    announcer_ = new toolkit::Announcer(this);
    // Whatever a press did, typed keys must reach "＝" again once it is over.
    toolkit::OnEveryMouseRelease(client_, [this] { display_->FocusEqualsKey(); });
    RouteClicks();
    RouteKeys();
    RouteMenus();

    // The load step.
    calculator_->InitialiseState();
    if (options.loadColorTable) options.loadColorTable(*this);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    timer1_->start();
    display_->FocusEqualsKey();
}

Form1::~Form1() = default;

void Form1::RouteClicks() {
    // Every key of the calculator, as its row in the key table says.
    for (const KeyRow& key : KeyTable()) {
        QWidget* control = controls_.Find(key.control, key.index);
        if (control == nullptr) throw std::logic_error("Form1 has no control for the key " + std::string(key.caption));
        const auto press = [this, &key] { PressKey(key); };
        // A mode button acts when it gets the focus, which a left click gives it.
        if (qobject_cast<toolkit::OptionButton*>(control) != nullptr) {
            toolkit::OnGotFocus(control, press);
        } else {
            toolkit::OnClick(control, press);
        }
    }
    // The displays only hand the focus back; the counter does nothing.
    for (const std::string_view display : {"Text1", "Label1", "Label2", "Label3", "Text2"}) {
        controls_.OnClick(display, [this](int) { display_->FocusEqualsKey(); });
    }
}

// A screen reader speaks only the focused key, which is always "＝", so what
// a key writes to the value display is announced. Not the operand's echo of
// a digit it took: the reader has already said the character typed. A digit
// the operand refuses shows the refusal instead, which is news.
void Form1::PressKey(const KeyRow& key) {
    const bool digitKey = key.control == "Command1";
    const std::uint64_t writes = display_->ValueWrites();
    const std::string entry = calculator_->State().EntryText;
    Press(key, *calculator_);
    if (display_->ValueWrites() == writes) return;
    if (digitKey && calculator_->State().EntryText != entry) return;
    const QString text = display_->ValueText();
    // All clear empties the display: there is nothing to say.
    if (!text.isEmpty()) announcer_->Announce(text);
}

void Form1::RouteKeys() {
    auto* equals = controls_.Get<toolkit::PushButton>("Command2");
    connect(equals, &toolkit::PushButton::KeyDown, this, &Form1::OnKeyDown);
    connect(equals, &toolkit::PushButton::Character, this, &Form1::OnCharacter);
}

void Form1::RouteMenus() {
    connect(menus_.Find("mnuEnd"), &QAction::triggered, this, &Form1::EndProgram);
    connect(menus_.Find("AnsCopy"), &QAction::triggered, this, &Form1::CopyAnswer);
    // "Calendar", "Color" and "Version" open windows of their own, which the
    // program start connects through MenuCommand().

    // The focus rule holds for the menus too: once no menu is open, typed
    // keys reach "＝" again, whether a menu was left with Esc, a click
    // outside or Alt, or a command ran and its window was closed. Else the
    // hexadecimal digits F and E, typed after a menu was left with Esc,
    // would choose File > Exit.
    toolkit::KeepKeysOffMenuBar(menuBar(), [this] { display_->FocusEqualsKey(); });
    // The menu commands' windows are modal; one that was minimised would
    // leave this window taking no input with nothing on the screen to say why.
    toolkit::KeepModalWindowsInView(this);
}

void Form1::OnKeyDown(int key) {
    const unsigned down = key == Qt::Key_Backspace ? kBackspace : key == Qt::Key_Delete ? kDelete : kNoKeyDown;
    if (down == kNoKeyDown) return;
    for (const KeyRow& row : KeyTable()) {
        if ((row.keyDown & down) != 0) PressKey(row);
    }
}

// Characters, not keys: the digits and operators of a numeric keypad arrive
// as the same characters as those of the main keyboard.
void Form1::OnCharacter(const QString& text) {
    for (const QChar c : text) {
        if (const KeyRow* key = KeyTyped(c.unicode())) PressKey(*key);
    }
}

void Form1::CopyAnswer() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // setText offers plain text only: exactly the selection, nothing added.
    clipboard->setText(controls_.Get<toolkit::LongLineBox>("Text1")->SelectedText());
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    emit EndProgram();
}

}  // namespace sorbel
