#pragma once

#include <array>
#include <cstdint>

#include "calculator_display.h"
#include "toolkit/control_table.h"
#include "toolkit/controls.h"
#include "toolkit/long_line_box.h"

namespace sorbel {

// The engine's screen bound to Form1's controls: the value display Label1, the
// key display Label2, the counter Label4, the tape Text1, the memory displays
// Text2(0) and Text2(1), the key captions, the "＝" key and the mode buttons.
class WindowDisplay final : public CalculatorDisplay {
public:
    explicit WindowDisplay(const toolkit::ControlSet& controls);

    void SetValueText(std::string_view text) override;
    // How often the value display has been written, also with the text it
    // already showed: each write is news to a listener.
    std::uint64_t ValueWrites() const { return valueWrites_; }
    QString ValueText() const { return value_->text(); }
    void SetKeyText(std::string_view text) override;
    void SetCounterText(std::string_view text) override;

    std::size_t TapeLength() const override;
    void AppendTape(std::string_view text) override;
    void ShortenTape(std::size_t count) override;
    void ClearTape() override;

    void SetMemoryText(int index, std::string_view text) override;

    std::string KeyCaption(Key key) const override;
    void SetOperatorKeyCaption(int index, std::string_view text) override;

    void FocusEqualsKey() override;
    void ShowRadixSelected(std::string_view radix) override;

private:
    toolkit::Label* value_;
    std::uint64_t valueWrites_ = 0;
    toolkit::Label* key_;
    toolkit::Label* counter_;
    toolkit::LongLineBox* tape_;
    std::array<toolkit::TextBox*, 2> memory_{};
    std::array<toolkit::PushButton*, 17> digits_{};
    std::array<toolkit::PushButton*, 5> operators_{};
    toolkit::PushButton* equals_;
    std::array<toolkit::OptionButton*, 3> options_{};  // "10", "2", "16"
};

}  // namespace sorbel
