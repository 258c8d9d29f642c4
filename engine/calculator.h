#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculator_display.h"
#include "calculator_state.h"

namespace sorbel {

// The operation behind every calculator key. Owns the one CalculatorState and
// writes to the screen only through the CalculatorDisplay it was given.
class Calculator {
public:
    explicit Calculator(CalculatorDisplay& display) : display_(display) {}

    const CalculatorState& State() const { return state_; }

    void InitialiseState();
    void AllClear();

    void PressDigit(int index);
    void PressOperator(int index);
    void PressEquals();
    void errsub();

    void ClearEntry();
    void ToggleSign();
    void SquareRoot();
    void Logarithm(int index);  // 0 = log, 1 = ln
    void EnterPi();

    void MemoryClear(int index);
    void MemoryRecall(int index);
    void MemoryStore(int index);
    void MemoryAdd(int index);

    void SelectRadix(std::string_view radix);

    static constexpr double kPi = 3.14159265359;

private:
    // Shared steps.
    void ResetCounterIfIdle();
    void CountOperation();
    void ResetCalculation();
    enum class ApplyResult { Ok, DivisionByZero, NoRealValue, OutOfRange };
    ApplyResult ApplyPendingOperator();
    std::string OperandSuffix();
    std::optional<int> PendingIndex() const;
    bool OperatorIsPending() const;
    bool HasOperand() const;
    // The division-by-zero reset, with the message that fits the failure.
    void ResetAfterError(std::string_view message);
    std::optional<std::string> ApplyAndWriteResult();
    void Refuse();  // "Error" / "E"
    void ReplaceEntryOnTape(std::string_view name, std::string_view operand);
    void WriteMemory(int index, double value);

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
