/*
 * Carries the engine's texts to the window's controls and notes which displays they touched. The
 * constructor looks every control up once and keeps plain pointers, so the controls must outlive
 * this object. Setters then write to the widgets and raise flags in changes_, which TakeChanges
 * hands over and resets. The counter and the tape raise no flag.
 */
#include "mainwindow/window_display.h"

#include <stdexcept>
#include <utility>

#include "mainwindow/form1_design.h"
#include "toolkit/text.h"

namespace sorbel {
namespace {

using toolkit::ToQString;

// A missing control is a broken design table; better to stop at start-up than
// to drop the engine's texts later.
template <class T>
T* Require(const toolkit::ControlSet& controls, std::string_view name, int index = kNoIndex) {
    // Null here ends construction with an exception, so the other methods use their pointers
    // unchecked.
    T* widget = controls.Get<T>(name, index);
    if (widget == nullptr) throw std::logic_error("Form1 has no " + toolkit::ControlName(name, index).toStdString());
    return widget;
}

}  // namespace

WindowDisplay::WindowDisplay(const toolkit::ControlSet& controls)
    : value_(Require<toolkit::Label>(controls, form1::kValueDisplay)),
      key_(Require<toolkit::Label>(controls, form1::kKeyDisplay)),
      counter_(Require<toolkit::Label>(controls, form1::kCounter)),
      tape_(Require<toolkit::LongLineBox>(controls, form1::kTape)) {
    // The control index equals the engine's memory index: Text2 index 0 becomes memory_[0], the
    // display for M1.
    for (std::size_t i = 0; i < memory_.size(); ++i) {
        memory_[i] = Require<toolkit::TextBox>(controls, form1::kMemoryDisplays, static_cast<int>(i));
    }
    // ShowRadixSelected relies on this order.
    modes_ = {Require<toolkit::OptionButton>(controls, form1::kDecimalButton),
              Require<toolkit::OptionButton>(controls, form1::kBinaryButton),
              Require<toolkit::OptionButton>(controls, form1::kHexButton)};
}

void WindowDisplay::SetValueText(std::string_view text) {
    value_->SetCaption(ToQString(text));
    changes_.value = true;
}

void WindowDisplay::SetKeyText(std::string_view text) {
    key_->SetCaption(ToQString(text));
    changes_.key = true;
}

void WindowDisplay::SetCounterText(std::string_view text) { counter_->SetCaption(ToQString(text)); }

std::size_t WindowDisplay::TapeLength() const { return static_cast<std::size_t>(tape_->CharCount()); }

void WindowDisplay::AppendTape(std::string_view text) { tape_->Append(ToQString(text)); }

void WindowDisplay::ShortenTape(std::size_t count) { tape_->RemoveLast(static_cast<qsizetype>(count)); }

void WindowDisplay::ClearTape() { tape_->Clear(); }

void WindowDisplay::SetMemoryText(int index, std::string_view text) {
    // With two memories, 0 and 1 pass; -1 or 2 is ignored. The sign test comes first because the
    // cast would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= memory_.size()) return;
    const auto i = static_cast<std::size_t>(index);
    const QString shown = ToQString(text);
    // Compares with what the widget holds now, so an equal text raises no flag.
    if (memory_[i]->text() == shown) return;
    memory_[i]->setText(shown);
    changes_.memory[i] = true;
}

QString WindowDisplay::MemoryText(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= memory_.size()) return {};
    return memory_[static_cast<std::size_t>(index)]->text();
}

// A second call straight after reports no changes.
DisplayChanges WindowDisplay::TakeChanges() { return std::exchange(changes_, DisplayChanges{}); }

void WindowDisplay::ShowRadixSelected(Radix radix) {
    // Any radix other than decimal or binary selects the hexadecimal button.
    toolkit::OptionButton* chosen = radix == Radix::Decimal ? modes_[0] : radix == Radix::Binary ? modes_[1] : modes_[2];
    // The buttons form one group, so marking one unmarks the other two. None
    // of them is a tab stop in the first place.
    chosen->setChecked(true);
}

}  // namespace sorbel
