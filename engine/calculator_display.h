#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sorbel {

// The three kinds of key whose captions the engine writes to the key display
// and the tape: Command1 (digits, "." and A-F), Command3 (operators), Command2.
enum class KeyKind { Digit, Operator, Equals };

struct Key {
    KeyKind kind;
    int index;  // 0-16 for digits, 0-4 for operators, 0 for "＝"
};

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

    virtual void SetMemoryText(int index, std::string_view text) = 0;

    virtual std::string KeyCaption(Key key) const = 0;
    virtual void SetOperatorKeyCaption(int index, std::string_view text) = 0;

    virtual void FocusEqualsKey() = 0;
    virtual void ShowRadixSelected(std::string_view radix) = 0;
};

// Captions of the keys as the main window is designed; the engine's texts are
// built from whatever the display reports, these are what it normally reports.
std::string_view DesignCaption(Key key);

inline constexpr std::string_view kPowerCaption = "X^Y";
inline constexpr std::string_view kPowerSymbol = "^";

}  // namespace sorbel
