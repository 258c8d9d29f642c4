/*
 * Turns fuzz bytes into calculator keys and tape edits, plays them on one recorded calculator and
 * stops at the first broken promise. EngineInputSteps decodes the bytes; Checker::Run applies the
 * steps in order and calls Check after each, which looks at state and display first, then at radix
 * texts, then at the last sum. CheckSum needs the state from before the key, so Run saves it ahead
 * of a key press. An empty string means the promise held, and a failure text travels up unchanged
 * until Run adds the step to it.
 */
#include "tests/fuzz/engine_fuzz_target.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/key_script.h"
#include "engine/number_text.h"
#include "engine/recorded_calculator.h"
#include "engine/utf8.h"

namespace sorbel {
namespace {

constexpr double kTwoTo32 = 4294967296.0;

// Lowers ASCII letters only, so the bytes of Japanese display text stay as they are. The two words
// are what standard formatting prints for non-finite doubles.
bool ContainsNoNumberWord(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos;
}

// The value a hexadecimal or binary text (with its suffix) stands for, read
// the way the user reads it: two's complement for hexadecimal negatives.
std::optional<double> ReadRadixText(std::string_view text, Radix radix, bool negative) {
    const std::string_view suffix = radix == Radix::Hexadecimal ? kHexSuffix : kBinarySuffix;
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) return std::nullopt;
    text.remove_suffix(suffix.size());
    // Hexadecimal digits carry no sign, so the caller supplies it: FFFFFFFF read as 4294967295
    // stays that when negative is false, and becomes 4294967295 - 4294967296 = -1 when it is true.
    if (radix == Radix::Hexadecimal) {
        if (!IsHexText(text)) return std::nullopt;
        const double v = ReadHex(text);
        return negative ? v - kTwoTo32 : v;
    }
    // Binary text has its own minus sign, so negative is not used here; a lone minus leaves no
    // digits and gives nullopt.
    const bool minus = !text.empty() && text.front() == '-';
    if (minus) text.remove_prefix(1);
    if (text.empty() || !IsBinaryText(text)) return std::nullopt;
    const double v = BinaryTextToValue(text);
    return minus ? -v : v;
}

class Checker {
public:
    std::string Run(const std::uint8_t* data, std::size_t size) {
        const std::vector<std::string_view> steps = EngineInputSteps(data, size);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::string_view what = steps[i];
            if (what == kDeleteTapeCharacter) {
                display_.ShortenTape(1);
            } else if (what == kEmptyTape) {
                display_.ClearTape();
            } else {
                // A tape edit does not refresh this copy, which does no harm because CheckSum
                // passes over steps that are not calculator keys.
                before_ = calculator_.State();
                ApplyKeyToken(calculator_, what);
            }
            if (std::string broken = Check(what); !broken.empty()) {
                return broken + " after key " + std::to_string(i + 1) + " \"" + std::string(what) + "\"";
            }
        }
        if (display_.TapeLength() != CharCount(display_.Tape())) return "tape length out of step with its text";
        return "";
    }

private:
    std::string Check(std::string_view key) const {
        const CalculatorState& s = calculator_.State();
        if (s.PendingOperator && (*s.PendingOperator < Operator::Add || *s.PendingOperator > Operator::Power)) {
            return "PendingOperator " + std::to_string(static_cast<int>(*s.PendingOperator));
        }
        if (s.Radix != Radix::Decimal && s.Radix != Radix::Hexadecimal && s.Radix != Radix::Binary) {
            return "Radix " + std::to_string(static_cast<int>(s.Radix));
        }
        if (s.RecalledFlag && s.EntryText.empty()) return "recalled flag without a recalled text";
        if (s.OperationCount < 0) return "count below zero";  // an int16 cannot pass 32767
        if (display_.Counter() != IntegerText(s.OperationCount)) return "counter shows " + display_.Counter();
        for (const std::string* text : {&display_.Value(), &display_.KeyText(), &display_.Memory(0),
                                        &display_.Memory(1), &s.EntryText}) {
            if (!ContainsNoNumberWord(*text)) return "a display shows \"" + *text + "\"";
        }
        // A stored infinity would turn later results into infinities or NaN, so an overflowing key
        // must leave finite values behind.
        if (!std::isfinite(s.CurrentValue) || !std::isfinite(s.PreviousValue) || !std::isfinite(s.Answer) ||
            !std::isfinite(s.MemoryValue[0]) || !std::isfinite(s.MemoryValue[1])) {
            return "a value left the double range";
        }
        if (std::string broken = CheckRadixTexts(key); !broken.empty()) return broken;
        return CheckSum(key);
    }

    // A sum or difference shows no digit beyond the last place the display
    // can show of its operands and itself: the rest would be binary noise.
    std::string CheckSum(std::string_view key) const {
        const CalculatorState& s = calculator_.State();
        const bool operand = !before_.EntryText.empty() && before_.EntryText != "-";
        double a = 0, b = 0, sum = 0;
        const bool sumPending =
            before_.PendingOperator == Operator::Add || before_.PendingOperator == Operator::Subtract;
        // These keys carry out a pending sum once a second operand is typed; a lone minus is not
        // yet a number.
        if ((key == "+" || key == "-" || key == "*" || key == "/" || key == "^" || key == "=") && operand && sumPending) {
            // The display prefix tells whether the key gave a result. Without it there is no new
            // sum to judge, so the check ends.
            const bool accepted = key == "=" ? display_.Value().starts_with("Answer = ")
                                             : display_.Value().starts_with("現在値=");
            if (!accepted) return "";
            a = before_.PreviousValue;
            // Subtraction is treated as adding the negated operand: 5 - 3 gives a = 5 and b = -3.
            b = before_.PendingOperator == Operator::Add ? before_.CurrentValue : -before_.CurrentValue;
            sum = key == "=" ? s.Answer : s.PreviousValue;
        } else if ((key == "M1+" || key == "M2+") && s.Radix == Radix::Decimal) {
            const std::size_t m = key == "M1+" ? 0 : 1;
            // With an entry typed or an operator waiting, the amount added to the memory is
            // CurrentValue; otherwise it is the last Answer.
            const bool fromEntry = !before_.EntryText.empty() || before_.PendingOperator.has_value();
            a = before_.MemoryValue[m];
            b = fromEntry ? before_.CurrentValue : before_.Answer;
            sum = s.MemoryValue[m];
            // Decimal mode refuses only a sum beyond the double range.
            if (!(std::fabs(a + b) < 1e308)) return "";
        } else {
            return "";
        }
        if (sum == 0) return std::signbit(sum) ? "a sum of zero is -0" : "";
        if (std::fabs(sum) < 1e-290) return "";  // below the normal doubles no 15 digits read back
        const double largest = std::max({std::fabs(a), std::fabs(b), std::fabs(sum)});
        // With fifteen shown digits, 100.1 - 100 has the largest value 100.1 and so the place 2 -
        // 14 = -12. A result shown as 0.1 ends at place -1 and passes; 0.0999999999999943 ends at
        // -16 and is reported as noise.
        const int place = DecimalExponent(largest) - (kShownDigits - 1);
        const std::string shown = DecimalText(sum);
        if (LastShownPlace(shown) < place) {
            return "sum" + shown + " of" + DecimalText(a) + " and" + DecimalText(b) + " shows digits below 1E" +
                   std::to_string(place);
        }
        return "";
    }

    // The power of ten of the last digit of a decimal text: 0 for " 12", -2
    // for "-0.05", 15 for " 1E+15".
    static int LastShownPlace(std::string_view text) {
        int exponent = 0;
        const std::size_t e = text.find('E');
        if (e != std::string_view::npos) {
            const std::string_view digits = text.substr(e + 1);
            exponent = std::stoi(std::string(digits.front() == '+' ? digits.substr(1) : digits));
            text = text.substr(0, e);
        }
        // The exponent cut off above is added back: 1.5E-7 has one digit after the point, giving
        // -7 - 1 = -8. Without a point, trailing zeros do not count as shown digits, so 1200 gives
        // 2.
        const std::size_t point = text.find('.');
        if (point != std::string_view::npos) return exponent - static_cast<int>(text.size() - point - 1);
        const std::size_t last = text.find_last_not_of('0');
        return exponent + static_cast<int>(text.size() - 1 - last);
    }

    // In hexadecimal and binary mode a result, and a memory written in those
    // modes, must read back as the value it stands for.
    std::string CheckRadixTexts(std::string_view key) const {
        const CalculatorState& s = calculator_.State();
        const std::string& value = display_.Value();
        const bool operatorKey = key == "+" || key == "-" || key == "*" || key == "/" || key == "^";
        const bool answerKey = key == "=" || key == "bin" || key == "hex";
        std::string_view text = value;
        std::optional<double> expected;
        if (s.Radix != Radix::Decimal && operatorKey && text.starts_with("現在値=")) {
            text.remove_prefix(std::string_view("現在値=").size());
            expected = s.PreviousValue;
        } else if (s.Radix != Radix::Decimal && answerKey && text.starts_with("Answer = ")) {
            text.remove_prefix(std::string_view("Answer = ").size());
            expected = s.Answer;
        }
        // Nothing is expected in decimal mode, after other keys, or when the display lacks the
        // result prefix.
        if (expected && !ReadsBackAs(text, s.Radix, *expected)) {
            return "\"" + value + "\" does not read back as " + DecimalText(*expected);
        }
        for (int m = 0; m < 2; ++m) {
            const std::string& memory = display_.Memory(m);
            const double stored = s.MemoryValue[static_cast<std::size_t>(m)];
            // The suffix of the memory text decides the base, not the current mode, which may have
            // changed since the text was written. Decimal texts are passed over.
            const bool hex = memory.ends_with(kHexSuffix), binary = memory.ends_with(kBinarySuffix);
            if ((hex || binary) && !ReadsBackAs(memory, hex ? Radix::Hexadecimal : Radix::Binary, stored)) {
                return "memory \"" + memory + "\" does not read back as " + DecimalText(stored);
            }
        }
        return "";
    }

    static bool ReadsBackAs(std::string_view text, Radix radix, double value) {
        // These texts hold whole numbers, so the value is rounded first. The sign must come from
        // the rounded value: -0.4 rounds to zero, and a hexadecimal 0 taken as negative would read
        // as -4294967296.
        const double rounded = RoundHalfEven(value);
        const auto read = ReadRadixText(text, radix, rounded < 0);
        return read && *read == rounded;
    }

    CalculatorState before_;  // as it was before the last key
    // Must stay declared before the two references, which are bound to its parts; members are
    // initialised in declaration order.
    RecordedCalculator started_;
    RecordingDisplay& display_ = started_.display;
    Calculator& calculator_ = started_.calculator;
};

}  // namespace

std::vector<std::string_view> EngineInputSteps(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> steps;
    if (size == 0) return steps;
    const auto& tokens = AllKeyTokens();
    // The keys as they were when the input was made: rows are only ever
    // added at the end, so the first that many are still the same keys.
    const std::size_t keys = std::min<std::size_t>(data[0], tokens.size());
    for (std::size_t i = 1; i < size; ++i) {
        // A count of 3 gives choices 0 to 4: byte 3 deletes a character, 4 empties the tape and 5
        // wraps to key 0. A count of 0 still divides by 2, and both choices are then tape edits,
        // so tokens is not indexed.
        const std::size_t choice = data[i] % (keys + 2);
        // The steps are views into the key table, not copies, so they are valid only as long as
        // that table is.
        steps.push_back(choice == keys ? kDeleteTapeCharacter : choice == keys + 1 ? kEmptyTape : tokens[choice]);
    }
    return steps;
}

// A new Checker for each input keeps one run's memories and tape out of the next, so a failing
// input fails again on its own.
std::string RunEngineInput(const std::uint8_t* data, std::size_t size) {
    Checker checker;
    return checker.Run(data, size);
}

}  // namespace sorbel
