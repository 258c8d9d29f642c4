#pragma once

#include <array>

#include "engine/calculator_display.h"
#include "toolkit/control_table.h"
#include "toolkit/controls.h"
#include "toolkit/long_line_box.h"

namespace sorbel {

// What a key changed on screen. The value and key displays count when they
// were given a text, the same one again included: the answer of a second
// calculation is news even when it equals the first. A memory display counts
// when its text changed: storing what it already shows changes nothing.
struct DisplayChanges {
    bool value = false;
    bool key = false;
    std::array<bool, kMemoryCount> memory{};
};

// The engine's screen bound to Form1's controls: the value display, the key
// display, the counter, the tape, the two memory displays and the mode buttons.
class WindowDisplay final : public CalculatorDisplay {
public:
    explicit WindowDisplay(const toolkit::ControlSet& controls);

    void SetValueText(std::string_view text) override;
    void SetKeyText(std::string_view text) override;
    void SetCounterText(std::string_view text) override;

    std::size_t TapeLength() const override;
    void AppendTape(std::string_view text) override;
    void ShortenTape(std::size_t count) override;
    void ClearTape() override;

    void SetMemoryText(int index, std::string_view text) override;

    void ShowRadixSelected(Radix radix) override;

    QString ValueText() const { return value_->text(); }
    QString KeyText() const { return key_->text(); }
    QString MemoryText(int index) const;
    // What changed since the last call, and forgets it.
    DisplayChanges TakeChanges();

private:
    toolkit::Label* value_;
    toolkit::Label* key_;
    toolkit::Label* counter_;
    toolkit::LongLineBox* tape_;
    std::array<toolkit::TextBox*, kMemoryCount> memory_{};
    std::array<toolkit::OptionButton*, 3> modes_{};  // decimal, binary, hexadecimal
    DisplayChanges changes_;
};

}  // namespace sorbel
