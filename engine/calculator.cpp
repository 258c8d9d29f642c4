/*
 * Turns key presses into changes of state_ and into text on display_, and reports each key's
 * result as an Outcome. Digits build EntryText and keep CurrentValue in step with it. An operator
 * first applies the one still pending to PreviousValue and CurrentValue, then makes the result the
 * next left operand, so chains run from left to right without precedence. Equals ends the chain
 * and keeps its result in Answer, which the memories and the number modes use afterwards.
 * EntryTapeText records what the current entry put at the end of the tape, so that clearing and
 * the functions can take off just that part.
 */
#include "engine/calculator.h"

#include <cmath>
#include <limits>

#include "engine/correct_math.h"
#include "engine/decimal_sum.h"
#include "engine/key_table.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace sorbel {

// ---- start-up, all clear and the shared steps -------------------------------

void Calculator::InitialiseState() {
    // Sets just these three fields; the answer, the memories and the entry keep what they hold.
    state_.PendingOperator.reset();
    state_.RecalledFlag = false;
    state_.Radix = Radix::Decimal;
}

// The answer, the memories and the number mode survive, as neither this nor ResetCalculation
// touches them: a memory store straight afterwards still takes the last answer.
Outcome Calculator::AllClear() {
    display_.SetValueText("");
    display_.SetKeyText("");
    display_.ClearTape();
    ResetCalculation();
    state_.OperationCount = 0;
    display_.SetCounterText("0");
    return Outcome::Accepted;
}

// "" and a lone "-" are no operand for the operator keys, "＝" and the functions.
bool Calculator::HasOperand() const { return !state_.EntryText.empty() && state_.EntryText != "-"; }

// The counter runs on through a chain and restarts with the first entry after it. For 2 + 3 = the
// operator and the equals key each count, giving 2; the next digit finds no pending operator and
// sets it back to 0.
void Calculator::ResetCounterIfIdle() {
    if (!state_.PendingOperator) {
        state_.OperationCount = 0;
        display_.SetCounterText("0");
    }
}

void Calculator::CountOperation() {
    // A whole day of sums still fits; past the largest 16-bit count it stays put.
    if (state_.OperationCount < std::numeric_limits<std::int16_t>::max()) ++state_.OperationCount;
    display_.SetCounterText(IntegerText(state_.OperationCount));
}

// Leaves Answer, OperationCount and the display alone. PressEquals and the error paths rely on
// this: their message and the count stay visible after the reset.
void Calculator::ResetCalculation() {
    state_.CurrentValue = 0;
    state_.PreviousValue = 0;
    state_.EntryText.clear();
    state_.PreviousEntryText.clear();
    state_.EntryTapeText.clear();
    state_.PendingOperator.reset();
    // The recalled text is gone with the entry; digits typed next need their suffix.
    state_.RecalledFlag = false;
}

// Changes the display only. A caller that has already altered the state must put it back itself,
// as PressDigit does.
void Calculator::Refuse() {
    display_.SetValueText("Error");
    display_.SetKeyText("E");
}

// ---- digit entry ------------------------------------------------------------

Outcome Calculator::PressDigit(int index) {
    // Tested before the caption is looked up and before the counter is touched, so an index out of
    // range changes nothing.
    if (index < 0 || index >= kDigitKeyCount) return Outcome::Refused;
    const std::string_view key = KeyCaption({KeyKind::Digit, index});
    ResetCounterIfIdle();
    state_.PreviousEntryText = state_.EntryText;
    if (index == kPointKey && state_.EntryText.empty()) {
        // The entry gets a leading zero, but the tape gets only the key's own caption. The two
        // texts can therefore differ in length, and cuts in the tape must count EntryTapeText, not
        // EntryText.
        state_.EntryText = "0.";
    } else if (index == kPointKey && state_.EntryText == "-") {
        state_.EntryText = "-0.";
    } else {
        state_.EntryText += key;
    }

    std::string shown;
    const std::string& entry = state_.EntryText;
    // The whole text is checked again after each key, so a digit the mode lacks, such as 2 in
    // binary, is caught here. Decimal mode shows the value read back from the text; the other
    // modes show the typed text with a suffix.
    if (state_.Radix == Radix::Decimal && IsDecimalText(entry)) {
        state_.CurrentValue = ReadDecimal(entry);
        shown = DecimalText(state_.CurrentValue);
    } else if (state_.Radix == Radix::Hexadecimal && IsHexText(entry)) {
        state_.CurrentValue = ReadHex(entry);
        shown = entry + std::string(kHexSuffix);
    } else if (state_.Radix == Radix::Binary && IsBinaryText(entry) &&
               entry.size() <= static_cast<std::size_t>(kMaxBinaryDigits)) {
        state_.CurrentValue = BinaryTextToValue(entry);
        shown = entry + std::string(kBinarySuffix);
    } else {
        Refuse();
        // Takes back only the refused key. CurrentValue and the tape still match the earlier text,
        // because they are changed only for accepted keys, and typing can go on from there.
        state_.EntryText = state_.PreviousEntryText;
        return Outcome::Refused;
    }
    display_.SetValueText(shown);
    display_.SetKeyText(key);
    // Must grow together with the tape; if the two got out of step, "C" would cut too much or too
    // little.
    state_.EntryTapeText += key;
    display_.AppendTape(key);
    return Outcome::Accepted;
}

// ---- operators and equals ---------------------------------------------------

Outcome Calculator::ApplyPendingOperator() {
    // With nothing pending, CurrentValue already is the result, so the first operand of a chain
    // passes through unchanged.
    if (!state_.PendingOperator) return Outcome::Accepted;
    const double a = state_.PreviousValue;
    const double b = state_.CurrentValue;
    double r = b;
    switch (*state_.PendingOperator) {
    case Operator::Add: r = DecimalSum(a, b); break;
    case Operator::Subtract: r = DecimalSum(a, -b); break;
    case Operator::Multiply: r = a * b; break;
    case Operator::Divide:
        // Tested before dividing: 5 / 0 would otherwise give infinity and be reported as out of
        // range instead of as a division by zero.
        if (b == 0) return Outcome::DivisionByZero;
        r = a / b;
        break;
    case Operator::Power:
        r = CorrectPow(a, b);
        // Has to come before the isfinite test, which also fails for a NaN and would report it as
        // out of range.
        if (std::isnan(r)) return Outcome::NoRealValue;
        break;
    }
    // CurrentValue is assigned only after this test, so a failed operation never leaves an
    // infinity in the state.
    if (!std::isfinite(r)) return Outcome::OutOfRange;
    state_.CurrentValue = r;
    return Outcome::Accepted;
}

// Asking has a side effect: it clears RecalledFlag, so call it once for each operand. Recalled
// text was written with its suffix when it was stored and gets no second one; typed hexadecimal or
// binary digits stand bare on the tape until the suffix is added here.
std::string Calculator::OperandSuffix() {
    std::string suffix;
    const bool recalled = state_.RecalledFlag && !state_.EntryText.empty();
    if (!recalled && state_.Radix == Radix::Hexadecimal) suffix = kHexSuffix;
    if (!recalled && state_.Radix == Radix::Binary) suffix = kBinarySuffix;
    state_.RecalledFlag = false;
    return suffix;
}

// Resetting after the error mark is on the tape also empties EntryTapeText, so a later "C" cannot
// cut that mark off. The answer and the memories are kept.
void Calculator::ResetAfterError(Outcome failure) {
    if (failure == Outcome::DivisionByZero) {
        errsub();
        return;
    }
    display_.SetValueText(failure == Outcome::NoRealValue ? kNoRealValueMessage : kOutOfRangeMessage);
    display_.SetKeyText("E");
    display_.AppendTape(kErrorTape);
    ResetCalculation();
}

// The division by zero case of ResetAfterError, with the same steps and a message of its own.
void Calculator::errsub() {
    display_.SetValueText(kDivideByZeroMessage);
    display_.SetKeyText("E");
    display_.AppendTape(kErrorTape);
    ResetCalculation();
}

// Applies the pending operation and writes its result as the current mode
// writes it into `shown`. A result the mode cannot write fails like a division
// by zero, with its own message; on any failure the calculation is reset and
// the failure returned.
Outcome Calculator::ApplyAndWriteResult(std::string& shown) {
    Outcome outcome = ApplyPendingOperator();
    if (outcome == Outcome::Accepted) {
        if (std::optional<std::string> text = RadixText(state_.CurrentValue, state_.Radix)) {
            shown = std::move(*text);
            return outcome;
        }
        // CurrentValue already holds the result that cannot be written; the reset below discards
        // it.
        outcome = Outcome::OutOfRange;
    }
    ResetAfterError(outcome);
    return outcome;
}

// With an operand, the key completes the waiting operation and then waits itself; without one, it
// replaces the waiting operator. For 2 + 3 × 4 =, the × key first works out 2 + 3 = 5, and equals
// then gives 5 × 4 = 20, not 14.
Outcome Calculator::PressOperator(Operator op) {
    const std::string_view sym = KeyCaption(OperatorKey(op));
    if (HasOperand()) {
        std::string shown;
        if (const Outcome outcome = ApplyAndWriteResult(shown); outcome != Outcome::Accepted) return outcome;
        // Must run before EntryText is cleared, because OperandSuffix reads it.
        const std::string suffix = OperandSuffix();
        // CurrentValue keeps the result too, so a memory store pressed before the next digit takes
        // the running result.
        state_.PreviousValue = state_.CurrentValue;
        state_.EntryText.clear();
        state_.PreviousEntryText.clear();
        state_.PendingOperator = op;
        display_.SetValueText("現在値=" + shown);
        display_.AppendTape(suffix + std::string(sym));
        display_.SetKeyText(sym);
        CountOperation();
        // The operator now follows the digits on the tape, so they no longer belong to the entry;
        // a "C" pressed next must remove nothing.
        state_.EntryTapeText.clear();
        return Outcome::Accepted;
    }
    if (state_.PendingOperator) {
        display_.SetKeyText(sym);
        const std::string_view old = KeyCaption(OperatorKey(*state_.PendingOperator));
        // A lone minus sign typed after the old operator stays after the new
        // one, and stays the entry's own text on the tape, for "C" to remove.
        const std::string& minus = state_.EntryTapeText;
        // With "5+-" on the tape, the minus sign and the old operator are two characters; cutting
        // them leaves "5", and the new operator and the minus sign follow. No operation was
        // carried out, so the counter stays.
        display_.ShortenTape(CharCount(minus) + CharCount(old));
        display_.AppendTape(std::string(sym) + minus);
        state_.PendingOperator = op;
        return Outcome::Accepted;
    }
    // A lone minus sign stays the entry's own text on the tape, for "C".
    Refuse();
    return Outcome::Refused;
}

// Ends the calculation even when it refuses: "5+" followed by equals shows the error, drops the 5
// and closes the tape section.
Outcome Calculator::PressEquals() {
    Outcome outcome = Outcome::Refused;
    if (HasOperand()) {
        std::string r;
        outcome = ApplyAndWriteResult(r);
        // ApplyAndWriteResult has already shown the message, marked the tape and reset the state,
        // so the steps below are skipped.
        if (outcome != Outcome::Accepted) return outcome;
        const std::string suffix = OperandSuffix();
        const std::string_view equals = KeyCaption({KeyKind::Equals, 0});
        display_.SetValueText("Answer = " + r);
        display_.AppendTape(suffix + std::string(equals) + r);
        display_.SetKeyText(equals);
        // Has to be saved before ResetCalculation sets CurrentValue to 0.
        state_.Answer = state_.CurrentValue;
        CountOperation();
    } else {
        Refuse();
    }
    ResetCalculation();
    display_.AppendTape(kAnswerSeparator);
    return outcome;
}

// ---- entry editing and functions --------------------------------------------

Outcome Calculator::ClearEntry() {
    // Only the entry goes; the pending operator and PreviousValue stay. After 5 + 3, "C" and 4,
    // equals gives 9.
    state_.EntryText.clear();
    state_.RecalledFlag = false;
    display_.SetValueText("Clear");
    display_.SetKeyText("C");
    const std::size_t entryChars = CharCount(state_.EntryTapeText);
    // The tape should end with the entry's own text. If it is shorter than that, it is emptied
    // instead of being cut by more than it holds.
    if (display_.TapeLength() < entryChars) {
        display_.SetValueText("Program Error");
        display_.ClearTape();
        return Outcome::TapeMismatch;
    }
    display_.ShortenTape(entryChars);
    state_.EntryTapeText.clear();
    return Outcome::Accepted;
}

// The sign can be set only in decimal mode and before the first digit: one press enters "-", a
// second takes it away. In any other case the key is refused and the typed number stays as it is.
Outcome Calculator::ToggleSign() {
    if (state_.CurrentValue == state_.Answer) {
        state_.OperationCount = 0;
        display_.SetCounterText("0");
    }
    if (state_.EntryText.empty() && state_.Radix == Radix::Decimal) {
        // CurrentValue is not changed, since a lone "-" is no number yet; HasOperand holds it back
        // from the operators until a digit follows.
        state_.EntryText = "-";
        display_.SetKeyText("-");
        state_.EntryTapeText = "-";
        display_.AppendTape("-");
        return Outcome::Accepted;
    }
    if (state_.EntryText == "-" && state_.Radix == Radix::Decimal) {
        state_.EntryText.clear();
        display_.SetKeyText("+");
        state_.EntryTapeText.clear();
        display_.ShortenTape(1);
        return Outcome::Accepted;
    }
    Refuse();
    return Outcome::Refused;
}

// √, ln and log put their text where the operand's own keys stood on the tape.
void Calculator::ReplaceEntryOnTape(std::string_view name, std::string_view operand) {
    std::string text(name);
    text += operand;
    // The old length is needed here, before EntryTapeText is replaced. With "2+9" on the tape, the
    // root key cuts "9" and appends "√9"; EntryTapeText becomes "√9", so "C" then leaves "2+".
    display_.ShortenTape(CharCount(state_.EntryTapeText));
    display_.AppendTape(text);
    state_.EntryTapeText = std::move(text);
}

Outcome Calculator::SquareRoot() {
    const bool decimalOperand = HasOperand() && state_.Radix == Radix::Decimal;
    // A copy, because EntryText is overwritten with the result before the tape is written: for 9
    // the entry becomes the root, while the tape needs the 9.
    const std::string s = state_.EntryText;
    // The operand is read from its text; a recalled "1F hex" is no decimal operand.
    if (decimalOperand && state_.CurrentValue >= 0 && IsDecimalText(s) && ReadDecimal(s) >= 0) {
        state_.CurrentValue = std::sqrt(ReadDecimal(s));
        state_.EntryText = DecimalText(state_.CurrentValue);
        display_.SetValueText(state_.EntryText);
        display_.SetKeyText("√");
        ReplaceEntryOnTape("√", s);
        return Outcome::Accepted;
    }
    // Separates a negative number, which has its own message, from a missing or non-decimal
    // operand. Either way the entry and the tape stay unchanged.
    const bool onlyNegative =
        decimalOperand && IsDecimalText(s) && (state_.CurrentValue < 0 || ReadDecimal(s) < 0);
    display_.SetValueText(onlyNegative ? kNegativeRootMessage : "Error");
    display_.SetKeyText("E");
    return onlyNegative ? Outcome::NegativeRoot : Outcome::Refused;
}

Outcome Calculator::Logarithm(LogKind kind) {
    const std::string s = state_.EntryText;
    // Zero is excluded as well as negative numbers, and all of them get the general "Error",
    // unlike the square root.
    const bool acceptable = HasOperand() && state_.Radix == Radix::Decimal && state_.CurrentValue > 0 &&
                            IsDecimalText(s) && ReadDecimal(s) > 0;
    if (!acceptable) {
        Refuse();
        return Outcome::Refused;
    }
    const bool natural = kind == LogKind::Natural;
    const double ln = CorrectLog(ReadDecimal(s));
    // ln(x) / ln(10), as the key always worked it out: a log10 of its own
    // would round differently (log 1000 would be 3, not 2.9999999999999996).
    static const double ln10 = CorrectLog(10.0);  // the same on every call
    state_.CurrentValue = natural ? ln : ln / ln10;
    state_.EntryText = DecimalText(state_.CurrentValue);
    display_.SetValueText(state_.EntryText);
    display_.SetKeyText(natural ? "ln" : "lg");
    ReplaceEntryOnTape(natural ? "ln" : "log", s);
    return Outcome::Accepted;
}

Outcome Calculator::EnterPi() {
    ResetCounterIfIdle();
    // Pi can only start an operand. A refusal writes just the key field, so the number on the
    // display remains readable.
    if (!state_.EntryText.empty() || state_.Radix != Radix::Decimal) {
        display_.SetKeyText("E");
        return Outcome::Refused;
    }
    state_.CurrentValue = kPi;
    state_.EntryText = DecimalText(state_.CurrentValue);
    display_.SetValueText(state_.EntryText);
    display_.SetKeyText("π");
    state_.EntryTapeText = state_.EntryText;
    display_.AppendTape(state_.EntryTapeText);
    state_.RecalledFlag = true;
    return Outcome::Accepted;
}

// ---- memories ---------------------------------------------------------------

std::optional<std::size_t> Calculator::MemorySlot(int index) const {
    // Callers use the returned value to index the memory arrays without a further check.
    if (index < 0 || static_cast<std::size_t>(index) >= kMemoryCount) return std::nullopt;
    return static_cast<std::size_t>(index);
}

// Value and text are cleared together. The empty text is what makes a later recall leave the entry
// empty.
Outcome Calculator::MemoryClear(int index) {
    const std::optional<std::size_t> slot = MemorySlot(index);
    if (!slot) return Outcome::Refused;
    state_.MemoryValue[*slot] = 0;
    state_.MemoryText[*slot].clear();
    display_.SetMemoryText(index, state_.MemoryText[*slot]);
    return Outcome::Accepted;
}

// A memory keeps its old value and text when the new one cannot be written.
Outcome Calculator::WriteMemory(std::size_t slot, double value) {
    // The text is written in the mode of this moment and is not rewritten when the mode changes,
    // so a memory stored in hexadecimal is recalled with its hexadecimal text in decimal mode too.
    const std::optional<std::string> text = RadixText(value, state_.Radix);
    if (!text) {
        display_.SetValueText(kOutOfRangeMessage);
        display_.SetKeyText("E");
        return Outcome::OutOfRange;
    }
    state_.MemoryValue[slot] = value;
    state_.MemoryText[slot] = *text;
    display_.SetMemoryText(static_cast<int>(slot), *text);
    return Outcome::Accepted;
}

// What store and add take: the operand or pending result, else the last answer.
double Calculator::MemorySource() const {
    // After 2 + 3 + the entry is empty but an operator is pending, so the running result 5 is
    // taken. After equals neither holds, CurrentValue is 0, and the answer is taken instead.
    const bool fromEntry = !state_.EntryText.empty() || state_.PendingOperator;
    return fromEntry ? state_.CurrentValue : state_.Answer;
}

Outcome Calculator::MemoryStore(int index) {
    const std::optional<std::size_t> slot = MemorySlot(index);
    if (!slot) return Outcome::Refused;
    return WriteMemory(*slot, MemorySource());
}

Outcome Calculator::MemoryAdd(int index) {
    const std::optional<std::size_t> slot = MemorySlot(index);
    if (!slot) return Outcome::Refused;
    // A cleared memory holds 0, so adding to it works like a store. The sum is written in the
    // current mode, whichever mode the old text was in.
    return WriteMemory(*slot, DecimalSum(state_.MemoryValue[*slot], MemorySource()));
}

Outcome Calculator::MemoryRecall(int index) {
    const std::optional<std::size_t> slot = MemorySlot(index);
    if (!slot) return Outcome::Refused;
    ResetCounterIfIdle();
    if (!state_.EntryText.empty()) {
        display_.SetKeyText("E");
        return Outcome::Refused;
    }
    // Value and text are taken over as a pair, so the calculation goes on with the stored value
    // and does not read it back from the text.
    state_.CurrentValue = state_.MemoryValue[*slot];
    state_.EntryText = state_.MemoryText[*slot];
    display_.SetValueText(state_.EntryText);
    display_.SetKeyText("M" + IntegerText(index + 1));
    state_.EntryTapeText = state_.EntryText;
    display_.AppendTape(state_.EntryTapeText);
    // An empty memory brings no text, so digits typed after it are the
    // operand and need their mode suffix.
    state_.RecalledFlag = !state_.EntryText.empty();
    return Outcome::Accepted;
}

// ---- number mode ------------------------------------------------------------

Outcome Calculator::SelectRadix(Radix radix) {
    // The mode changes only between calculations, because an entry already typed is written in the
    // old mode's digits.
    if (!state_.EntryText.empty() || state_.PendingOperator) return Outcome::Refused;
    const std::optional<std::string> answer = RadixText(state_.Answer, radix);
    if (answer) {
        display_.SetValueText("Answer = " + *answer);
    } else {
        display_.SetValueText(kOutOfRangeMessage);
        display_.SetKeyText("E");
    }
    // The mode changes even when the answer cannot be written in it; OutOfRange then concerns the
    // display only. Answer itself is kept, so a mode that can write it shows it again.
    state_.Radix = radix;
    display_.ShowRadixSelected(radix);
    return answer ? Outcome::Accepted : Outcome::OutOfRange;
}

}  // namespace sorbel
