#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace sorbel {

// The number modes.
enum class Radix { Decimal, Hexadecimal, Binary };

// The operators, in the order of their keys Command3(0) to Command3(4).
enum class Operator { Add, Subtract, Multiply, Divide, Power };

// M1 and M2: the memory arrays hold exactly these.
inline constexpr std::size_t kMemoryCount = 2;

// The variables of one calculation, in the order the calculator declares them.
struct CalculatorState {
    double CurrentValue = 0;
    double PreviousValue = 0;
    std::string EntryText;
    std::string PreviousEntryText;
    std::string EntryTapeText;
    std::optional<Operator> PendingOperator;  // none while no operator waits for its second operand
    // The operand's text came from π or a memory and already carries its mode suffix.
    bool RecalledFlag = false;
    std::array<double, kMemoryCount> MemoryValue{};
    std::array<std::string, kMemoryCount> MemoryText{};
    double Answer = 0;
    sorbel::Radix Radix = sorbel::Radix::Decimal;
    std::int16_t OperationCount = 0;
};

}  // namespace sorbel
