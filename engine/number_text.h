#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator_state.h"

namespace sorbel {

// Conversions between doubles and the texts the calculator shows and reads.
// None of them depends on the process locale: "." is always the separator.

std::string IntegerText(std::int32_t n);

// " 57", "-2", " 0.5", " 1E+20": a space where a value of 0 or more has no sign,
// at most 15 significant digits, exponent form below 1E-4 and from 1E+15 on.
// Never called with a value that is not finite.
std::string DecimalText(double x);

// Whole numbers -2^31 .. 2^32-1 (after rounding halves to even); negatives as
// their eight-digit 32-bit two's complement. Nothing outside that range.
std::optional<std::string> HexText(double x);

// Whole numbers of magnitude up to 2^32-1 (after rounding halves to even);
// negatives as "-" and the digits of the magnitude.
std::optional<std::string> ValueToBinaryText(double x);

// DecimalText, or HexText + " hex", or ValueToBinaryText + " dig"; nothing when
// the mode cannot write the value.
std::optional<std::string> RadixText(double x, Radix radix);

bool IsDecimalText(std::string_view t);
double ReadDecimal(std::string_view t);  // 0 for a text IsDecimalText refuses

bool IsHexText(std::string_view t);
double ReadHex(std::string_view t);  // always non-negative: "FFFFFFFF" is 4294967295

bool IsBinaryText(std::string_view t);
double BinaryTextToValue(std::string_view t);

// The number at the start of a text, 0 when there is none. Spaces, tabs and
// line feeds are ignored wherever they stand; "&H" and "&O" prefix hexadecimal
// and octal whole numbers (read as non-negative). A decimal number too large
// for a double gives an infinity of its sign, which callers must range-check.
double LeadingNumber(std::string_view t);

// The power of ten of the first significant digit, floor(log10 |x|), exactly;
// for a finite x other than 0.
int DecimalExponent(double x);

// Nearest whole number, halves to the even neighbour.
double RoundHalfEven(double x);

inline constexpr std::string_view kHexSuffix = " hex";
inline constexpr std::string_view kBinarySuffix = " dig";
inline constexpr int kMaxBinaryDigits = 32;
// Significant digits a decimal text shows at most.
inline constexpr int kShownDigits = 15;

}  // namespace sorbel
