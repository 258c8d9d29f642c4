#include "window_display.h"

#include <stdexcept>

#include "toolkit/text.h"

namespace sorbel {
namespace {

using toolkit::ToQString;

// A missing control is a broken design table; better to stop at start-up than
// to drop the engine's texts later.
template <class T>
T* Require(const toolkit::ControlSet& controls, std::string_view name, int index = toolkit::kNoIndex) {
    T* widget = controls.Get<T>(name, index);
    if (widget == nullptr) throw std::logic_error("Form1 has no " + toolkit::ControlName(name, index).toStdString());
    return widget;
}

template <class T, std::size_t N>
void RequireArray(const toolkit::ControlSet& controls, std::string_view name, std::array<T*, N>& out) {
    for (std::size_t i = 0; i < N; ++i) out[i] = Require<T>(controls, name, static_cast<int>(i));
}

}  // namespace

WindowDisplay::WindowDisplay(const toolkit::ControlSet& controls)
    : value_(Require<toolkit::Label>(controls, "Label1")),
      key_(Require<toolkit::Label>(controls, "Label2")),
      counter_(Require<toolkit::Label>(controls, "Label4")),
      tape_(Require<toolkit::LongLineBox>(controls, "Text1")),
      equals_(Require<toolkit::PushButton>(controls, "Command2")) {
    RequireArray(controls, "Text2", memory_);
    RequireArray(controls, "Command1", digits_);
    RequireArray(controls, "Command3", operators_);
    options_ = {Require<toolkit::OptionButton>(controls, "Option1"), Require<toolkit::OptionButton>(controls, "Option2"),
                Require<toolkit::OptionButton>(controls, "Option3")};
}

void WindowDisplay::SetValueText(std::string_view text) {
    value_->SetCaption(ToQString(text));
    ++valueWrites_;
}

void WindowDisplay::SetKeyText(std::string_view text) { key_->SetCaption(ToQString(text)); }

void WindowDisplay::SetCounterText(std::string_view text) { counter_->SetCaption(ToQString(text)); }

std::size_t WindowDisplay::TapeLength() const { return static_cast<std::size_t>(tape_->CharCount()); }

void WindowDisplay::AppendTape(std::string_view text) { tape_->Append(ToQString(text)); }

void WindowDisplay::ShortenTape(std::size_t count) { tape_->RemoveLast(static_cast<qsizetype>(count)); }

void WindowDisplay::ClearTape() { tape_->Clear(); }

void WindowDisplay::SetMemoryText(int index, std::string_view text) {
    if (index < 0 || index >= static_cast<int>(memory_.size())) return;
    memory_[static_cast<std::size_t>(index)]->setText(ToQString(text));
}

std::string WindowDisplay::KeyCaption(Key key) const {
    const auto caption = [](const auto& keys, int index) -> std::string {
        if (index < 0 || index >= static_cast<int>(keys.size())) return {};
        return keys[static_cast<std::size_t>(index)]->text().toStdString();
    };
    switch (key.kind) {
    case KeyKind::Digit:
        return caption(digits_, key.index);
    case KeyKind::Operator:
        return caption(operators_, key.index);
    case KeyKind::Equals:
        return equals_->text().toStdString();
    }
    return {};
}

void WindowDisplay::SetOperatorKeyCaption(int index, std::string_view text) {
    if (index < 0 || index >= static_cast<int>(operators_.size())) return;
    operators_[static_cast<std::size_t>(index)]->setText(ToQString(text));
}

void WindowDisplay::FocusEqualsKey() { equals_->setFocus(Qt::OtherFocusReason); }

void WindowDisplay::ShowRadixSelected(std::string_view radix) {
    toolkit::OptionButton* chosen = radix == "10"   ? options_[0]
                                    : radix == "2"  ? options_[1]
                                    : radix == "16" ? options_[2]
                                                    : nullptr;
    if (chosen == nullptr) return;
    // The buttons form one group, so marking one unmarks the other two. None
    // of them is a tab stop in the first place.
    chosen->setChecked(true);
}

}  // namespace sorbel
