#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sorbel {

// The variables of one calculation, in the order the calculator declares them.
// PendingOperator, RecalledFlag and Radix are texts because that is how the
// calculator compares and shows them ("-1", "0"-"4"; "0"/"1"; "10"/"16"/"2").
struct CalculatorState {
    double CurrentValue = 0;
    double PreviousValue = 0;
    std::string EntryText;
    std::string PreviousEntryText;
    std::string EntryTapeText;
    std::string PendingOperator;
    std::string RecalledFlag;
    std::array<double, 3> MemoryValue{};
    std::array<std::string, 3> MemoryText{};
    double Answer = 0;
    std::string Radix;
    std::int16_t OperationCount = 0;
};

inline constexpr const char* kRadixDecimal = "10";
inline constexpr const char* kRadixHex = "16";
inline constexpr const char* kRadixBinary = "2";
inline constexpr const char* kNoOperator = "-1";

}  // namespace sorbel
