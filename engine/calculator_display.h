#pragma once

#include <cstddef>
#include <string_view>

#include "engine/calculator_state.h"

namespace sorbel {

// The surfaces the engine writes to. Texts are UTF-8; tape lengths count the
// characters the user sees (Unicode code points), never bytes.
//
// The tape grows for as long as the program runs, so the engine never reads or
// writes it whole: it only asks for its length, appends, shortens or empties it.
class CalculatorDisplay {
public:
    virtual ~CalculatorDisplay() = default;

    virtual void SetValueText(std::string_view text) = 0;
    virtual void SetKeyText(std::string_view text) = 0;
    virtual void SetCounterText(std::string_view text) = 0;

    virtual std::size_t TapeLength() const = 0;
    virtual void AppendTape(std::string_view text) = 0;
    // Removes up to `count` characters from the end; never more than the tape has.
    virtual void ShortenTape(std::size_t count) = 0;
    virtual void ClearTape() = 0;

    // `index` 0 is M1, 1 is M2.
    virtual void SetMemoryText(int index, std::string_view text) = 0;

    virtual void ShowRadixSelected(Radix radix) = 0;
};

}  // namespace sorbel
