#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace sorbel {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kTwoTo31 = 2147483648.0;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string_view TrimSpaces(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Skips digits with at most one "." from `i`; returns where they end and
// whether there was at least one digit. Both decimal readers share it.
std::size_t ScanMantissa(std::string_view t, std::size_t i, bool& digits) {
    bool point = false;
    digits = false;
    for (; i < t.size(); ++i) {
        if (IsDigit(t[i])) {
            digits = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return i;
}

// Checks the shape of a decimal number: optional "-", digits with at most one
// ".", at least one digit, then an optional exponent with at least one digit.
bool HasDecimalShape(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    bool digits = false;
    i = ScanMantissa(t, i, digits);
    if (!digits) return false;
    if (i == t.size()) return true;
    if (t[i] != 'E' && t[i] != 'e') return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i) {
        if (!IsDigit(t[i])) return false;
    }
    return true;
}

// Reads a text of decimal shape; nothing when its value lies outside the
// double range (too large, or so small that it would read as zero).
std::optional<double> ParseDecimal(std::string_view t) {
    t = TrimSpaces(t);
    if (!HasDecimalShape(t)) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value,
                                           std::chars_format::general);
    if (ec != std::errc{} || end != t.data() + t.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Whole number in [-2^31, 2^32-1] after rounding; the range both non-decimal
// modes share for the values they can write.
std::optional<double> RoundedInRange(double x, double low) {
    if (!std::isfinite(x)) return std::nullopt;
    const double r = RoundHalfEven(x);
    if (r < low || r > kTwoTo32 - 1) return std::nullopt;
    return r;
}

// Roughly the power of ten of a number text ("123" 3, "0.01" -1, "1e-5" -4),
// enough to tell an overflow from an underflow.
long DecimalMagnitude(std::string_view number) {
    const std::size_t e = number.find('e');
    const std::string_view mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
        for (; i < number.size() && exponent < 1000000; ++i) exponent = exponent * 10 + (number[i] - '0');
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    const long position = first < point ? static_cast<long>(point - first)
                                         : -static_cast<long>(first - point - 1);
    return position + exponent;
}

}  // namespace

double RoundHalfEven(double x) {
    // nearbyint follows the current rounding mode, which nothing here changes
    // from round-to-nearest-even; spelled out so the rule does not hang on it.
    const double floor = std::floor(x);
    const double diff = x - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::string IntegerText(std::int32_t n) { return std::to_string(n); }

// Seventeen significant digits never round a double up to the next power of
// ten: a double lies at least 2^-53 of itself away from one, far more than
// half a unit in the seventeenth digit. (log10 says 3 for the double just
// below 1000.)
int DecimalExponent(double x) {
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 16);
    const std::string_view text(buf, ec == std::errc{} ? static_cast<std::size_t>(end - buf) : 0);
    const std::size_t e = text.find('e');
    int exponent = 0;
    if (e != std::string_view::npos) {
        const char* from = text.data() + e + 1;
        if (*from == '+') ++from;
        std::from_chars(from, text.data() + text.size(), exponent);
    }
    return exponent;
}

std::string DecimalText(double x) {
    char buf[64];
    // %.15G rules: 15 significant digits, exponent form below 1E-4 and from
    // 1E+15, trailing zeros dropped. to_chars is locale-free, unlike printf.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, kShownDigits);
    std::string digits = ec == std::errc{} ? std::string(buf, end) : std::string("0");
    for (char& c : digits) {
        if (c == 'e') c = 'E';
    }
    if (digits == "-0") digits = "0";  // -0 is shown as zero, with its sign position
    return digits.front() == '-' ? digits : " " + digits;
}

std::optional<std::string> HexText(double x) {
    const auto r = RoundedInRange(x, -kTwoTo31);
    if (!r) return std::nullopt;
    auto bits = static_cast<std::uint32_t>(*r < 0 ? *r + kTwoTo32 : *r);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[bits & 0xFu]);
        bits >>= 4;
    } while (bits != 0);
    return text;
}

std::optional<std::string> ValueToBinaryText(double x) {
    const auto r = RoundedInRange(x, -(kTwoTo32 - 1));
    if (!r) return std::nullopt;
    auto magnitude = static_cast<std::uint32_t>(std::fabs(*r));
    std::string text;
    do {
        text.insert(text.begin(), (magnitude & 1u) ? '1' : '0');
        magnitude >>= 1;
    } while (magnitude != 0);
    return *r < 0 ? "-" + text : text;
}

std::optional<std::string> RadixText(double x, Radix radix) {
    if (!std::isfinite(x)) return std::nullopt;
    std::optional<std::string> text;
    switch (radix) {
    case Radix::Decimal: return DecimalText(x);
    case Radix::Hexadecimal:
        text = HexText(x);
        if (text) *text += kHexSuffix;
        return text;
    case Radix::Binary:
        text = ValueToBinaryText(x);
        if (text) *text += kBinarySuffix;
        return text;
    }
    return text;
}

bool IsDecimalText(std::string_view t) { return ParseDecimal(t).has_value(); }

double ReadDecimal(std::string_view t) { return ParseDecimal(t).value_or(0.0); }

bool IsHexText(std::string_view t) {
    if (t.empty() || t.size() > 8) return false;
    for (char c : t) {
        if (HexDigitValue(c) < 0) return false;
    }
    return true;
}

double ReadHex(std::string_view t) {
    if (!IsHexText(t)) return 0;
    std::uint32_t v = 0;
    for (char c : t) v = (v << 4) | static_cast<std::uint32_t>(HexDigitValue(c));
    return v;
}

bool IsBinaryText(std::string_view t) {
    for (char c : t) {
        if (c != '0' && c != '1') return false;
    }
    return true;
}

double BinaryTextToValue(std::string_view t) {
    double value = 0;
    for (char c : t) value = value * 2 + LeadingNumber(std::string_view(&c, 1));
    return value;
}

double LeadingNumber(std::string_view t) {
    // Blanks count nowhere, so drop them first; then read as far as the number goes.
    std::string s;
    s.reserve(t.size());
    for (char c : t) {
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    }
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = s[1];
        const int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
        if (base == 0) return 0;
        double v = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            const int d = HexDigitValue(s[i]);
            if (d < 0 || d >= base) break;
            v = v * base + d;
        }
        return v;
    }
    // Longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t mantissaStart = i;
    bool digits = false;
    i = ScanMantissa(s, i, digits);
    if (!digits) return 0;
    std::string number = s.substr(mantissaStart, i - mantissaStart);
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        const std::size_t expDigits = j;
        while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
        if (j > expDigits) number += exponent;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as infinity; too small as zero.
        value = DecimalMagnitude(number) > 0 ? HUGE_VAL : 0.0;
    } else if (ec != std::errc{}) {
        value = 0;
    }
    (void)end;
    return negative ? -value : value;
}

}  // namespace sorbel
