#include "mainwindow/form1.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTimer>
#include <stdexcept>
#include <string>

#include "engine/key_table.h"
#include "mainwindow/form1_design.h"
#include "mainwindow/window_display.h"
#include "toolkit/announcer.h"
#include "toolkit/controls.h"
#include "toolkit/long_line_box.h"
#include "toolkit/menu_bar_keys.h"
#include "toolkit/modal_windows.h"
#include "toolkit/program_icon.h"
#include "toolkit/text.h"
#include "toolkit/window_frame.h"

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
    // Sizable where that cannot lead to maximising, never maximised.
    toolkit::FrameMainWindow(this, QSize(area.width(), area.height() + menuBar()->sizeHint().height()));

    display_ = std::make_unique<WindowDisplay>(controls_);
    calculator_ = std::make_unique<Calculator>(*display_);
    announcer_ = new toolkit::Announcer(this);
    // Whatever a press did, typed keys must reach "＝" again once it is over.
    toolkit::OnEveryMouseRelease(client_, [this] { FocusEqualsKey(); });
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
    FocusEqualsKey();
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
    for (const std::string_view display : {form1::kTape, form1::kValueDisplay, form1::kKeyDisplay,
                                           form1::kMemoryCaptions, form1::kMemoryDisplays}) {
        controls_.OnClick(display, [this](int) { FocusEqualsKey(); });
    }
}

// "＝" is the only control that takes typed keys, so it gets the keyboard
// back after every key and command, whatever the key did.
void Form1::FocusEqualsKey() { controls_.Find(form1::kEqualsKey)->setFocus(Qt::OtherFocusReason); }

void Form1::PressKey(const KeyRow& key) {
    display_->TakeChanges();
    const Outcome outcome = Press(key, *calculator_);
    FocusEqualsKey();
    TellScreenReaders(key, outcome, display_->TakeChanges());
}

// A screen reader speaks only the focused key, which is always "＝", so
// what a key changed on screen is announced, once: the value display's new
// text; else a memory display that changed; else a refusal that shows only
// in the key display. Not the operand's echo of a digit it took: the reader
// has already said the character typed. A digit the operand refuses shows
// the refusal instead, which is news.
void Form1::TellScreenReaders(const KeyRow& key, Outcome outcome, const DisplayChanges& changed) {
    if (changed.value) {
        if (IsDigitKey(key) && outcome == Outcome::Accepted) return;
        const QString text = display_->ValueText();
        // All clear empties the display: there is nothing to say.
        if (!text.isEmpty()) announcer_->Announce(text);
        return;
    }
    for (int i = 0; i < static_cast<int>(changed.memory.size()); ++i) {
        if (!changed.memory[static_cast<std::size_t>(i)]) continue;
        const QString text = display_->MemoryText(i);
        // An emptied display says nothing; the key that emptied it does.
        announcer_->Announce(text.isEmpty() ? toolkit::ToQString(key.caption)
                                            : MemoryCaption(i) + QLatin1Char(' ') + text);
        return;
    }
    if (outcome == Outcome::Refused && changed.key) announcer_->Announce(display_->KeyText());
}

// "M1" or "M2", as the window shows it beside the memory's display.
QString Form1::MemoryCaption(int index) const {
    const auto* caption = controls_.Get<toolkit::Label>(form1::kMemoryCaptions, index);
    return caption != nullptr ? caption->text() : QString();
}

void Form1::RouteKeys() {
    auto* equals = controls_.Get<toolkit::PushButton>(form1::kEqualsKey);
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
    toolkit::KeepKeysOffMenuBar(menuBar(), [this] { FocusEqualsKey(); });
    // The menu commands' windows are modal; one that was minimised would
    // leave this window taking no input with nothing on the screen to say why.
    toolkit::KeepModalWindowsInView(this);
}

namespace {

unsigned KeyDownOf(int key) {
    switch (key) {
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Delete: return kDelete;
    case Qt::Key_Space: return kSpace;
    case Qt::Key_Return: return kReturn;
    case Qt::Key_Enter: return kEnter;
    default: return kNoKeyDown;
    }
}

}  // namespace

void Form1::OnKeyDown(int key) {
    // Space, Return and Enter press "＝" as the focused button (toolkit::PushButton).
    const unsigned down = KeyDownOf(key) & ~kPressesFocusedButton;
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
    const QString selected = controls_.Get<toolkit::LongLineBox>(form1::kTape)->SelectedText();
    // Nothing selected, nothing to copy: what the user put on the clipboard stays.
    if (selected.isEmpty()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // setText offers plain text only: exactly the selection, nothing added.
    clipboard->setText(selected);
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    emit EndProgram();
}

}  // namespace sorbel
