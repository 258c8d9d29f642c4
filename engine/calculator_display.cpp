#include "calculator_display.h"

#include <array>

namespace sorbel {

std::string_view DesignCaption(Key key) {
    static constexpr std::array<std::string_view, 17> kDigits = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "A", "B", "C", "D", "E", "F"};
    static constexpr std::array<std::string_view, 5> kOperators = {"＋", "－", "×", "÷", kPowerCaption};
    switch (key.kind) {
    case KeyKind::Digit:
        return key.index >= 0 && key.index < 17 ? kDigits[static_cast<std::size_t>(key.index)] : "";
    case KeyKind::Operator:
        return key.index >= 0 && key.index < 5 ? kOperators[static_cast<std::size_t>(key.index)] : "";
    case KeyKind::Equals:
        return "＝";
    }
    return "";
}

}  // namespace sorbel
