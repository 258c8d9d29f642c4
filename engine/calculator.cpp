#include "calculator.h"

#include <cmath>
#include <limits>

#include "decimal_sum.h"
#include "number_text.h"
#include "utf8.h"

namespace sorbel {

// ---- start-up, all clear and the shared steps -------------------------------

void Calculator::InitialiseState() {
    state_.PendingOperator = kNoOperator;
    state_.RecalledFlag = "0";
    state_.Radix = kRadixDecimal;
}

void Calculator::AllClear() {
    display_.SetValueText("");
    display_.SetKeyText("");
    display_.ClearTape();
    ResetCalculation();
    state_.OperationCount = 0;
    display_.SetCounterText("0");
    display_.FocusEqualsKey();
}

// "0" to "4"; anything else, "-1" included, is no pending operator. Read
// without a number conversion, so a state never started reads as idle.
std::optional<int> Calculator::PendingIndex() const {
    const std::string& op = state_.PendingOperator;
    if (op.size() != 1 || op[0] < '0' || op[0] > '4') return std::nullopt;
    return op[0] - '0';
}

bool Calculator::OperatorIsPending() const { return PendingIndex().has_value(); }

// "" and a lone "-" are no operand for the operator keys, "＝" and the functions.
bool Calculator::HasOperand() const { return !state_.EntryText.empty() && state_.EntryText != "-"; }

void Calculator::ResetCounterIfIdle() {
    if (!OperatorIsPending()) {
        state_.OperationCount = 0;
        display_.SetCounterText("0");
    }
}

void Calculator::CountOperation() {
    // A whole day of sums still fits; past the largest 16-bit count it stays put.
    if (state_.OperationCount < std::numeric_limits<std::int16_t>::max()) ++state_.OperationCount;
    display_.SetCounterText(IntegerText(state_.OperationCount));
}

void Calculator::ResetCalculation() {
    state_.CurrentValue = 0;
    state_.PreviousValue = 0;
    state_.EntryText.clear();
    state_.PreviousEntryText.clear();
    state_.EntryTapeText.clear();
    state_.PendingOperator = kNoOperator;
    // The recalled text is gone with the entry; digits typed next need their suffix.
    state_.RecalledFlag = "0";
}

void Calculator::Refuse() {
    display_.SetValueText("Error");
    display_.SetKeyText("E");
}

// ---- digit entry ------------------------------------------------------------

void Calculator::PressDigit(int index) {
    if (index < 0 || index > 16) return;
    const std::string key = display_.KeyCaption({KeyKind::Digit, index});
    ResetCounterIfIdle();
    state_.PreviousEntryText = state_.EntryText;
    if (index == 10 && state_.EntryText.empty()) {
        state_.EntryText = "0.";
    } else if (index == 10 && state_.EntryText == "-") {
        state_.EntryText = "-0.";
    } else {
        state_.EntryText += key;
    }

    std::string shown;
    const std::string& entry = state_.EntryText;
    if (state_.Radix == kRadixDecimal && IsDecimalText(entry)) {
        state_.CurrentValue = ReadDecimal(entry);
        shown = DecimalText(state_.CurrentValue);
    } else if (state_.Radix == kRadixHex && IsHexText(entry)) {
        state_.CurrentValue = ReadHex(entry);
        shown = entry + std::string(kHexSuffix);
    } else if (state_.Radix == kRadixBinary && IsBinaryText(entry) &&
               entry.size() <= static_cast<std::size_t>(kMaxBinaryDigits)) {
        state_.CurrentValue = BinaryTextToValue(entry);
        shown = entry + std::string(kBinarySuffix);
    } else {
        Refuse();
        state_.EntryText = state_.PreviousEntryText;
        display_.FocusEqualsKey();
        return;
    }
    display_.SetValueText(shown);
    display_.SetKeyText(key);
    state_.EntryTapeText += key;
    display_.AppendTape(key);
    display_.FocusEqualsKey();
}

// ---- operators and equals ---------------------------------------------------

Calculator::ApplyResult Calculator::ApplyPendingOperator() {
    if (!OperatorIsPending()) return ApplyResult::Ok;
    const double a = state_.PreviousValue;
    const double b = state_.CurrentValue;
    double r = b;
    switch (*PendingIndex()) {
    case 0: r = DecimalSum(a, b); break;
    case 1: r = DecimalSum(a, -b); break;
    case 2: r = a * b; break;
    case 3:
        if (b == 0) return ApplyResult::DivisionByZero;
        r = a / b;
        break;
    case 4:
        r = std::pow(a, b);
        if (std::isnan(r)) return ApplyResult::NoRealValue;
        break;
    }
    if (!std::isfinite(r)) return ApplyResult::OutOfRange;
    state_.CurrentValue = r;
    return ApplyResult::Ok;
}

std::string Calculator::OperandSuffix() {
    std::string suffix;
    const bool recalled = state_.RecalledFlag == "1" && !state_.EntryText.empty();
    if (!recalled && state_.Radix != kRadixDecimal) {
        suffix = state_.Radix == kRadixHex ? kHexSuffix : kBinarySuffix;
    }
    state_.RecalledFlag = "0";
    return suffix;
}

void Calculator::ResetAfterError(std::string_view message) {
    display_.SetValueText(message);
    display_.SetKeyText("E");
    display_.AppendTape(kErrorTape);
    ResetCalculation();
}

void Calculator::errsub() { ResetAfterError(kDivideByZeroMessage); }

// The pending operation's result as the current mode writes it. A result the
// mode cannot write fails like a division by zero, with its own message; on
// any failure the calculation is reset and nothing is returned.
std::optional<std::string> Calculator::ApplyAndWriteResult() {
    const ApplyResult result = ApplyPendingOperator();
    std::optional<std::string> text;
    if (result == ApplyResult::Ok) text = RadixText(state_.CurrentValue, state_.Radix);
    if (text) return text;
    switch (result) {
    case ApplyResult::DivisionByZero: errsub(); break;
    case ApplyResult::NoRealValue: ResetAfterError(kNoRealValueMessage); break;
    case ApplyResult::Ok:
    case ApplyResult::OutOfRange: ResetAfterError(kOutOfRangeMessage); break;
    }
    return std::nullopt;
}

void Calculator::PressOperator(int index) {
    if (index < 0 || index > 4) return;
    display_.SetOperatorKeyCaption(4, kPowerSymbol);
    const std::string sym = display_.KeyCaption({KeyKind::Operator, index});
    if (HasOperand()) {
        const std::optional<std::string> shown = ApplyAndWriteResult();
        if (!shown) {
            display_.SetOperatorKeyCaption(4, kPowerCaption);
            display_.FocusEqualsKey();
            return;
        }
        const std::string suffix = OperandSuffix();
        state_.PreviousValue = state_.CurrentValue;
        state_.EntryText.clear();
        state_.PreviousEntryText.clear();
        state_.PendingOperator = IntegerText(index);
        display_.SetValueText("現在値=" + *shown);
        display_.AppendTape(suffix + sym);
        display_.SetKeyText(sym);
        CountOperation();
        state_.EntryTapeText.clear();
    } else if (OperatorIsPending()) {
        display_.SetKeyText(sym);
        const std::string old = display_.KeyCaption({KeyKind::Operator, *PendingIndex()});
        // A lone minus sign typed after the old operator stays after the new
        // one, and stays the entry's own text on the tape, for "C" to remove.
        const std::string& minus = state_.EntryTapeText;
        display_.ShortenTape(CharCount(minus) + CharCount(old));
        display_.AppendTape(sym + minus);
        state_.PendingOperator = IntegerText(index);
    } else {
        // A lone minus sign stays the entry's own text on the tape, for "C".
        Refuse();
    }
    display_.SetOperatorKeyCaption(4, kPowerCaption);
    display_.FocusEqualsKey();
}

void Calculator::PressEquals() {
    if (HasOperand()) {
        const std::optional<std::string> r = ApplyAndWriteResult();
        if (!r) return;
        const std::string suffix = OperandSuffix();
        const std::string equals = display_.KeyCaption({KeyKind::Equals, 0});
        display_.SetValueText("Answer = " + *r);
        display_.AppendTape(suffix + equals + *r);
        display_.SetKeyText(equals);
        state_.Answer = state_.CurrentValue;
        CountOperation();
    } else {
        Refuse();
    }
    ResetCalculation();
    display_.AppendTape(kAnswerSeparator);
}

// ---- entry editing and functions --------------------------------------------

void Calculator::ClearEntry() {
    state_.EntryText.clear();
    state_.RecalledFlag = "0";
    display_.SetValueText("Clear");
    display_.SetKeyText("C");
    const std::size_t entryChars = CharCount(state_.EntryTapeText);
    if (display_.TapeLength() < entryChars) {
        display_.SetValueText("Program Error");
        display_.ClearTape();
    } else {
        display_.ShortenTape(entryChars);
        state_.EntryTapeText.clear();
    }
    display_.FocusEqualsKey();
}

void Calculator::ToggleSign() {
    if (state_.CurrentValue == state_.Answer) {
        state_.OperationCount = 0;
        display_.SetCounterText("0");
    }
    if (state_.EntryText.empty() && state_.Radix == kRadixDecimal) {
        state_.EntryText = "-";
        display_.SetKeyText("-");
        state_.EntryTapeText = "-";
        display_.AppendTape("-");
    } else if (state_.EntryText == "-" && state_.Radix == kRadixDecimal) {
        state_.EntryText.clear();
        display_.SetKeyText("+");
        state_.EntryTapeText.clear();
        display_.ShortenTape(1);
    } else {
        Refuse();
    }
    display_.FocusEqualsKey();
}

// √, ln and log put their text where the operand's own keys stood on the tape.
void Calculator::ReplaceEntryOnTape(std::string_view name, std::string_view operand) {
    std::string text(name);
    text += operand;
    display_.ShortenTape(CharCount(state_.EntryTapeText));
    display_.AppendTape(text);
    state_.EntryTapeText = std::move(text);
}

void Calculator::SquareRoot() {
    const bool decimalOperand = HasOperand() && state_.Radix == kRadixDecimal;
    const std::string s = state_.EntryText;
    // The operand is read from its text; a recalled "1F hex" is no decimal operand.
    if (decimalOperand && state_.CurrentValue >= 0 && IsDecimalText(s) && ReadDecimal(s) >= 0) {
        state_.CurrentValue = std::sqrt(ReadDecimal(s));
        state_.EntryText = DecimalText(state_.CurrentValue);
        display_.SetValueText(state_.EntryText);
        display_.SetKeyText("√");
        ReplaceEntryOnTape("√", s);
    } else {
        const bool onlyNegative = decimalOperand && IsDecimalText(s) &&
                                  (state_.CurrentValue < 0 || ReadDecimal(s) < 0);
        display_.SetValueText(onlyNegative ? kNegativeRootMessage : "Error");
        display_.SetKeyText("E");
    }
    display_.FocusEqualsKey();
}

void Calculator::Logarithm(int index) {
    const std::string s = state_.EntryText;
    const bool acceptable = HasOperand() && state_.Radix == kRadixDecimal &&
                            state_.CurrentValue > 0 && IsDecimalText(s) && ReadDecimal(s) > 0;
    if (acceptable) {
        const double x = ReadDecimal(s);
        state_.CurrentValue = index == 1 ? std::log(x) : std::log(x) / std::log(10.0);
        state_.EntryText = DecimalText(state_.CurrentValue);
        display_.SetValueText(state_.EntryText);
        display_.SetKeyText(index == 1 ? "ln" : "lg");
        ReplaceEntryOnTape(index == 1 ? "ln" : "log", s);
    } else {
        Refuse();
    }
    display_.FocusEqualsKey();
}

void Calculator::EnterPi() {
    ResetCounterIfIdle();
    if (!state_.EntryText.empty() || state_.Radix != kRadixDecimal) {
        display_.SetKeyText("E");
    } else {
        state_.CurrentValue = kPi;
        state_.EntryText = DecimalText(state_.CurrentValue);
        display_.SetValueText(state_.EntryText);
        display_.SetKeyText("π");
        state_.EntryTapeText = state_.EntryText;
        display_.AppendTape(state_.EntryTapeText);
        state_.RecalledFlag = "1";
    }
    display_.FocusEqualsKey();
}

// ---- memories ---------------------------------------------------------------

void Calculator::MemoryClear(int index) {
    const auto i = static_cast<std::size_t>(index);
    state_.MemoryValue.at(i) = 0;
    state_.MemoryText.at(i).clear();
    display_.SetMemoryText(index, state_.MemoryText[i]);
    display_.FocusEqualsKey();
}

// A memory keeps its old value and text when the new one cannot be written.
void Calculator::WriteMemory(int index, double value) {
    const auto i = static_cast<std::size_t>(index);
    const std::optional<std::string> text = RadixText(value, state_.Radix);
    if (!text) {
        display_.SetValueText(kOutOfRangeMessage);
        display_.SetKeyText("E");
    } else {
        state_.MemoryValue.at(i) = value;
        state_.MemoryText.at(i) = *text;
        display_.SetMemoryText(index, *text);
    }
    display_.FocusEqualsKey();
}

void Calculator::MemoryStore(int index) {
    const bool fromEntry = !state_.EntryText.empty() || OperatorIsPending();
    WriteMemory(index, fromEntry ? state_.CurrentValue : state_.Answer);
}

void Calculator::MemoryAdd(int index) {
    const bool fromEntry = !state_.EntryText.empty() || OperatorIsPending();
    const double source = fromEntry ? state_.CurrentValue : state_.Answer;
    WriteMemory(index, DecimalSum(state_.MemoryValue.at(static_cast<std::size_t>(index)), source));
}

void Calculator::MemoryRecall(int index) {
    const auto i = static_cast<std::size_t>(index);
    ResetCounterIfIdle();
    if (!state_.EntryText.empty()) {
        display_.SetKeyText("E");
    } else {
        state_.CurrentValue = state_.MemoryValue.at(i);
        state_.EntryText = state_.MemoryText.at(i);
        display_.SetValueText(state_.EntryText);
        display_.SetKeyText("M" + IntegerText(index + 1));
        state_.EntryTapeText = state_.EntryText;
        display_.AppendTape(state_.EntryTapeText);
        // An empty memory brings no text, so digits typed after it are the
        // operand and need their mode suffix.
        if (!state_.EntryText.empty()) state_.RecalledFlag = "1";
    }
    display_.FocusEqualsKey();
}

// ---- number mode ------------------------------------------------------------

void Calculator::SelectRadix(std::string_view radix) {
    if (radix != kRadixDecimal && radix != kRadixHex && radix != kRadixBinary) return;
    if (state_.EntryText.empty() && !OperatorIsPending()) {
        const std::optional<std::string> answer = RadixText(state_.Answer, radix);
        if (answer) {
            display_.SetValueText("Answer = " + *answer);
        } else {
            display_.SetValueText(kOutOfRangeMessage);
            display_.SetKeyText("E");
        }
        state_.Radix = radix;
        display_.ShowRadixSelected(radix);
    }
    display_.FocusEqualsKey();
}

}  // namespace sorbel
