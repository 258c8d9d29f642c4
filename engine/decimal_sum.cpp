#include "engine/decimal_sum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/number_text.h"

namespace sorbel {
namespace {

// The double nearest to a decimal text; an infinity of its sign beyond the
// double range, 0 below it.
double ReadRounded(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    if (ec == std::errc::result_out_of_range) {
        const bool tiny = text.find("e-") != std::string_view::npos;
        const bool negative = text.front() == '-';
        if (tiny) return 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return ec == std::errc{} ? value : 0.0;
}

// x, whose first digit stands at 10^exponent, rounded to a whole multiple of
// 10^place, halves to the even multiple, decided on the exact decimal digits
// of x, never by scaling it in binary.
double RoundAtPlace(double x, int exponent, int place) {
    char buf[800];
    if (exponent >= place) {
        // to_chars rounds the exact binary value, halves to even.
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, exponent - place);
        return ec == std::errc{} ? ReadRounded(std::string_view(buf, static_cast<std::size_t>(end - buf))) : x;
    }
    if (exponent < place - 1) return 0.0;  // less than a tenth of one unit
    // Between a tenth of one unit and one unit: 0 or one unit, decided by
    // every digit of x (a double has at most 767 significant digits); an
    // exact half goes to the even 0.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 766);
    if (ec != std::errc{}) return x;
    const std::string_view digits(buf, static_cast<std::size_t>(std::find(buf, end, 'e') - buf));
    const bool beyondHalf = digits[0] > '5' || (digits[0] == '5' && digits.find_first_of("123456789", 1) != std::string_view::npos);
    if (!beyondHalf) return 0.0;
    const std::string unit = "1e" + std::to_string(place);
    return std::copysign(ReadRounded(unit), x);
}

}  // namespace

double DecimalSum(double a, double b) {
    const double sum = a + b;
    if (!std::isfinite(sum)) return sum;
    if (sum == 0) return 0.0;
    const double largest = std::max({std::fabs(a), std::fabs(b), std::fabs(sum)});
    const int exponent = DecimalExponent(sum);
    // Without cancellation the sum is the largest: its exponent serves twice.
    const int largestExponent = largest == std::fabs(sum) ? exponent : DecimalExponent(largest);
    const double rounded = RoundAtPlace(sum, exponent, largestExponent - (kShownDigits - 1));
    return rounded == 0 ? 0.0 : rounded;
}

}  // namespace sorbel
