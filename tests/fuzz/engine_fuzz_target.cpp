#include "engine_fuzz_target.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "key_script.h"
#include "number_text.h"
#include "recorded_calculator.h"
#include "utf8.h"

namespace sorbel {
namespace {

constexpr double kTwoTo32 = 4294967296.0;

bool ContainsNoNumberWord(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos;
}

// The value a hexadecimal or binary text (with its suffix) stands for, read
// the way the user reads it: two's complement for hexadecimal negatives.
std::optional<double> ReadRadixText(std::string_view text, std::string_view radix, bool negative) {
    const std::string_view suffix = radix == "16" ? kHexSuffix : kBinarySuffix;
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) return std::nullopt;
    text.remove_suffix(suffix.size());
    if (radix == "16") {
        if (!IsHexText(text)) return std::nullopt;
        const double v = ReadHex(text);
        return negative ? v - kTwoTo32 : v;
    }
    const bool minus = !text.empty() && text.front() == '-';
    if (minus) text.remove_prefix(1);
    if (text.empty() || !IsBinaryText(text)) return std::nullopt;
    const double v = BinaryTextToValue(text);
    return minus ? -v : v;
}

class Checker {
public:
    std::string Run(const std::uint8_t* data, std::size_t size) {
        const auto& tokens = AllKeyTokens();
        const std::size_t choices = tokens.size() + 2;
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t choice = data[i] % choices;
            std::string_view what;
            if (choice == tokens.size()) {
                what = "(user deletes a tape character)";
                display_.ShortenTape(1);
            } else if (choice == tokens.size() + 1) {
                what = "(user empties the tape)";
                display_.ClearTape();
            } else {
                what = tokens[choice];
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
        const std::string& p = s.PendingOperator;
        if (p != "-1" && p != "0" && p != "1" && p != "2" && p != "3" && p != "4") return "PendingOperator " + p;
        if (s.RecalledFlag != "0" && s.RecalledFlag != "1") return "RecalledFlag " + s.RecalledFlag;
        if (s.Radix != "10" && s.Radix != "16" && s.Radix != "2") return "Radix " + s.Radix;
        if (s.OperationCount < 0) return "count below zero";  // an int16 cannot pass 32767
        if (display_.Counter() != IntegerText(s.OperationCount)) return "counter shows " + display_.Counter();
        if (display_.PowerCaption() != kPowerCaption) return "power key reads " + display_.PowerCaption();
        for (const std::string* text : {&display_.Value(), &display_.KeyText(), &display_.Memory(0),
                                        &display_.Memory(1), &s.EntryText}) {
            if (!ContainsNoNumberWord(*text)) return "a display shows \"" + *text + "\"";
        }
        if (!std::isfinite(s.CurrentValue) || !std::isfinite(s.PreviousValue) || !std::isfinite(s.Answer) ||
            !std::isfinite(s.MemoryValue[0]) || !std::isfinite(s.MemoryValue[1])) {
            return "a value left the double range";
        }
        return CheckRadixTexts(key);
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
        if (s.Radix != "10" && operatorKey && text.starts_with("現在値=")) {
            text.remove_prefix(std::string_view("現在値=").size());
            expected = s.PreviousValue;
        } else if (s.Radix != "10" && answerKey && text.starts_with("Answer = ")) {
            text.remove_prefix(std::string_view("Answer = ").size());
            expected = s.Answer;
        }
        if (expected && !ReadsBackAs(text, s.Radix, *expected)) {
            return "\"" + value + "\" does not read back as " + DecimalText(*expected);
        }
        for (int m = 0; m < 2; ++m) {
            const std::string& memory = display_.Memory(m);
            const double stored = s.MemoryValue[static_cast<std::size_t>(m)];
            const bool hex = memory.ends_with(kHexSuffix), binary = memory.ends_with(kBinarySuffix);
            if ((hex || binary) && !ReadsBackAs(memory, hex ? "16" : "2", stored)) {
                return "memory \"" + memory + "\" does not read back as " + DecimalText(stored);
            }
        }
        return "";
    }

    static bool ReadsBackAs(std::string_view text, std::string_view radix, double value) {
        const double rounded = RoundHalfEven(value);
        const auto read = ReadRadixText(text, radix, rounded < 0);
        return read && *read == rounded;
    }

    RecordedCalculator started_;
    RecordingDisplay& display_ = started_.display;
    Calculator& calculator_ = started_.calculator;
};

}  // namespace

std::string RunEngineInput(const std::uint8_t* data, std::size_t size) {
    Checker checker;
    return checker.Run(data, size);
}

}  // namespace sorbel
