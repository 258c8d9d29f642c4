#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator_display.h"
#include "engine/calculator_state.h"

namespace sorbel {

// What a key did. The window acts on it: it hands the keyboard back to "＝"
// and tells a screen reader what changed.
enum class Outcome {
    Accepted,        // the key did its work
    Refused,         // not possible now: at most "Error" and "E" show it, nothing else changed
    DivisionByZero,  // the calculation was reset, the value display says why
    OutOfRange,      // a value beyond the double range or beyond what the mode can write
    NoRealValue,     // a power of a negative base with no real value
    NegativeRoot,    // √ of a negative operand; nothing else changed
    TapeMismatch,    // "C" found less on the tape than the operand had put there, and emptied it
};

// The two logarithm keys, Command13(0) and Command13(1).
enum class LogKind { Common, Natural };

// Digit keys are Command1(0) to Command1(16): the digits by their value, then
// "." and "A" to "F".
inline constexpr int kPointKey = 10;
inline constexpr int kDigitKeyCount = 17;

// The operation behind every calculator key. Owns the one CalculatorState and
// writes to the screen only through the CalculatorDisplay it was given.
class Calculator {
public:
    explicit Calculator(CalculatorDisplay& display) : display_(display) {}

    const CalculatorState& State() const { return state_; }

    void InitialiseState();
    Outcome AllClear();

    Outcome PressDigit(int index);
    Outcome PressOperator(Operator op);
    Outcome PressEquals();
    void errsub();

    Outcome ClearEntry();
    Outcome ToggleSign();
    Outcome SquareRoot();
    Outcome Logarithm(LogKind kind);
    Outcome EnterPi();

    // `index` 0 is M1, 1 is M2.
    Outcome MemoryClear(int index);
    Outcome MemoryRecall(int index);
    Outcome MemoryStore(int index);
    Outcome MemoryAdd(int index);

    Outcome SelectRadix(Radix radix);

    static constexpr double kPi = 3.14159265359;

private:
    // Shared steps.
    void ResetCounterIfIdle();
    void CountOperation();
    void ResetCalculation();
    Outcome ApplyPendingOperator();
    std::string OperandSuffix();
    bool HasOperand() const;
    // The reset after a failed operation, with the message that fits it.
    void ResetAfterError(Outcome failure);
    Outcome ApplyAndWriteResult(std::string& shown);
    void Refuse();  // "Error" / "E"
    void ReplaceEntryOnTape(std::string_view name, std::string_view operand);
    Outcome WriteMemory(std::size_t slot, double value);
    double MemorySource() const;
    std::optional<std::size_t> MemorySlot(int index) const;

    CalculatorDisplay& display_;
    CalculatorState state_;
};

inline constexpr std::string_view kDivideByZeroMessage = "Error 0で割ることはできません";
inline constexpr std::string_view kOutOfRangeMessage = "Error 範囲外です";
inline constexpr std::string_view kNoRealValueMessage = "Error 計算できません";
inline constexpr std::string_view kNegativeRootMessage = "Error 負の平方根です";
inline constexpr std::string_view kErrorTape = " ERROR  ";
inline constexpr std::string_view kAnswerSeparator = "  |  ";

}  // namespace sorbel
