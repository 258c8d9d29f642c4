#include "form1.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTimer>
#include <array>

#include "form1_design.h"
#include "toolkit/announcer.h"
#include "toolkit/controls.h"
#include "toolkit/long_line_box.h"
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
    Calculator& calc = *calculator_;
    struct Route {
        std::string_view control;
        std::function<void(int)> action;
        bool digitKey = false;
    };
    // One engine operation per click, with the array index passed on as it is.
    // The displays do nothing but hand the focus back; the counter does nothing.
    const auto focusOnly = [this](int) { display_->FocusEqualsKey(); };
    const std::array routes{
        Route{"Command1", [&calc](int i) { calc.PressDigit(i); }, true},
        Route{"Command3", [&calc](int i) { calc.PressOperator(i); }},
        Route{"Command2", [&calc](int) { calc.PressEquals(); }},
        Route{"Command4", [&calc](int) { calc.AllClear(); }},
        Route{"Command5", [&calc](int) { calc.ClearEntry(); }},
        Route{"Command6", [&calc](int) { calc.SquareRoot(); }},
        Route{"Command7", [&calc](int) { calc.ToggleSign(); }},
        Route{"Command12", [&calc](int) { calc.EnterPi(); }},
        Route{"Command13", [&calc](int i) { calc.Logarithm(i); }},
        Route{"Command8", [&calc](int i) { calc.MemoryClear(i); }},
        Route{"Command9", [&calc](int i) { calc.MemoryRecall(i); }},
        Route{"Command10", [&calc](int i) { calc.MemoryStore(i); }},
        Route{"Command11", [&calc](int i) { calc.MemoryAdd(i); }},
        Route{"Text1", focusOnly},
        Route{"Label1", focusOnly},
        Route{"Label2", focusOnly},
        Route{"Label3", focusOnly},
        Route{"Text2", focusOnly},
    };
    for (const Route& route : routes) {
        controls_.OnClick(route.control, [this, route](int i) { Operate([&] { route.action(i); }, route.digitKey); });
    }

    // The mode changes when a button gets the focus, which a left click gives it.
    controls_.OnGotFocus("Option1", [this, &calc](int) { Operate([&] { calc.SelectRadix("10"); }); });
    controls_.OnGotFocus("Option2", [this, &calc](int) { Operate([&] { calc.SelectRadix("2"); }); });
    controls_.OnGotFocus("Option3", [this, &calc](int) { Operate([&] { calc.SelectRadix("16"); }); });
}

// A screen reader speaks only the focused key, which is always "＝", so what
// a key writes to the value display is announced. Not the operand's echo of
// a digit it took: the reader has already said the character typed. A digit
// the operand refuses shows the refusal instead, which is news.
void Form1::Operate(const std::function<void()>& operation, bool digitKey) {
    const std::uint64_t writes = display_->ValueWrites();
    const std::string entry = calculator_->State().EntryText;
    operation();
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
}

void Form1::OnKeyDown(int key) {
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) Operate([this] { calculator_->ClearEntry(); });
}

// Characters, not keys: the digits and operators of a numeric keypad arrive
// as the same characters as those of the main keyboard.
void Form1::OnCharacter(const QString& text) {
    Calculator& calc = *calculator_;
    const auto digit = [this, &calc](int index) { Operate([&] { calc.PressDigit(index); }, true); };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            digit(u - u'0');
        } else if (u == u'.') {
            digit(10);
        } else if (u == u'+') {
            Operate([&] { calc.PressOperator(0); });
        } else if (u == u'-') {
            Operate([&] { calc.PressOperator(1); });
        } else if (u == u'*') {
            Operate([&] { calc.PressOperator(2); });
        } else if (u == u'/') {
            Operate([&] { calc.PressOperator(3); });
        } else if (u == u'=') {
            Operate([&] { calc.PressEquals(); });
        } else if (u == 27) {
            Operate([&] { calc.AllClear(); });
        } else if (u >= u'A' && u <= u'F') {
            digit(u - u'A' + 11);
        } else if (u >= u'a' && u <= u'f') {
            digit(u - u'a' + 11);
        }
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
