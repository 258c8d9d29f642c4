/*
 * Keeps the latest text given for each display and hands it back through read accessors. Only the
 * tape accumulates: it is appended to, shortened from its end or cleared, and its length is
 * counted in characters, not bytes.
 */
#pragma once

#include <array>
#include <string>

#include "engine/calculator_display.h"

namespace sorbel {

// A display that keeps every text in memory: the engine's screen for the
// command-line runner, the tests, the benchmarks and the fuzzers.
class RecordingDisplay final : public CalculatorDisplay {
public:
    void SetValueText(std::string_view text) override { value_ = text; }
    void SetKeyText(std::string_view text) override { key_ = text; }
    void SetCounterText(std::string_view text) override { counter_ = text; }

    std::size_t TapeLength() const override { return tapeChars_; }
    void AppendTape(std::string_view text) override;
    void ShortenTape(std::size_t count) override;
    void ClearTape() override;

    void SetMemoryText(int index, std::string_view text) override;

    void ShowRadixSelected(Radix radix) override { selectedRadix_ = radix; }

    const std::string& Value() const { return value_; }
    const std::string& KeyText() const { return key_; }
    const std::string& Counter() const { return counter_; }
    const std::string& Tape() const { return tape_; }
    // An index outside 0 to kMemoryCount - 1 throws std::out_of_range; a negative one becomes a
    // huge size_t first.
    const std::string& Memory(int index) const { return memory_.at(static_cast<std::size_t>(index)); }
    Radix SelectedRadix() const { return selectedRadix_; }

private:
    std::string value_, key_, counter_ = "0", tape_;
    // Matches CharCount(tape_) after each tape call: appending "＝" adds 1 here but 3 bytes to
    // tape_.
    std::size_t tapeChars_ = 0;
    std::array<std::string, kMemoryCount> memory_;
    Radix selectedRadix_ = Radix::Decimal;
};

}  // namespace sorbel
