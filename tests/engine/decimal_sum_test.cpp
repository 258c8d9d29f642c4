// How the calculator adds: sums rounded at the last decimal place the display
// can show, checked against exact decimal arithmetic done here in integers.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/decimal_sum.h"
#include "engine/number_text.h"
#include "tests/engine/engine_fixture.h"

namespace sorbel {
namespace {

struct SumCase {
    const char* name;
    double a, b;
    double sum;  // compared to the bit
};

TEST(DecimalSumTest, RoundsAtTheLastPlaceShown) {
    const double belowThousand = std::nextafter(1000.0, 0.0);  // 999.99999999999989
    const SumCase cases[] = {
        {"cancellation noise dropped", 1.15, -1.1, 0.05},
        {"negative difference", 64.17, -64.81, -0.64},
        {"no cancellation, same double", 0.1, 0.2, 0.3},
        {"zero is plus zero", 0.30000000000000004, -0.3, 0.0},
        {"negative zeros give plus zero", -0.0, -0.0, 0.0},
        {"exact sum kept", 0.5, 0.25, 0.75},
        // The place of the 15th digit of 1E+15 is the tens: halves go to the even ten.
        {"half to even, down", 1e15, 5, 1e15},
        {"half to even, up", 1e15, 15, 1000000000000020.0},
        {"below half a unit gives zero", 1e15, -999999999999999.0, 0.0},
        {"above half a unit gives one unit", 1e15, -999999999999994.0, 10.0},
        // Exactly half a unit goes to the even zero, whatever its sign; the
        // nearest doubles on either side of it (1/8 apart here) do not.
        {"exact half a unit gives zero", 1e15, -999999999999995.0, 0.0},
        {"exact half a unit below zero gives zero", -1e15, 999999999999995.0, 0.0},
        {"just below half a unit gives zero", 1e15, -999999999999995.125, 0.0},
        {"just below half a unit below zero gives zero", -1e15, 999999999999995.125, 0.0},
        {"just above half a unit gives one unit", 1e15, -999999999999994.875, 10.0},
        {"just above half a unit below zero gives minus one unit", -1e15, 999999999999994.875, -10.0},
        // Just below a power of ten the 15th digit is one place further right
        // than log10 would say: 999.999999999999|486 stays below 1000.
        {"just below a power of ten", belowThousand, -4e-13, 999.999999999999},
        // The carry into a ninth digit moves the place; rounding at the
        // operands' place first would show ...485.
        {"carry rounds once", 92000000, 13325392.41448446, 105325392.414484},
        {"tiny numbers keep their digits", 1e-300, 2e-301, 1.2e-300},
        {"beyond the double range after rounding", std::numeric_limits<double>::max(), 0,
         std::numeric_limits<double>::infinity()},
        {"below the double range after rounding", -std::numeric_limits<double>::max(), 0,
         -std::numeric_limits<double>::infinity()},
        {"infinity passes through", std::numeric_limits<double>::infinity(), 1, std::numeric_limits<double>::infinity()},
    };
    for (const SumCase& c : cases) {
        EXPECT_TRUE(SameDouble(DecimalSum(c.a, c.b), c.sum)) << c.name;
    }
}

// Whole numbers of the hexadecimal and binary modes add exactly in binary.
TEST(DecimalSumTest, WholeNumbersOfTheOtherModesAreUnchanged) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> whole(-4294967296LL, 4294967296LL);
    for (int i = 0; i < 100000; ++i) {
        const auto a = static_cast<double>(whole(random));
        const auto b = static_cast<double>(whole(random));
        ASSERT_TRUE(SameDouble(DecimalSum(a, b), a + b == 0 ? 0.0 : a + b)) << a << " + " << b;
    }
}

// The kinds of operand a calculation meets: typed decimals, quotients, roots.
double RandomOperand(std::mt19937_64& random) {
    std::uniform_int_distribution<int> kind(0, 2), digits(1, 15), exponent(-6, 8);
    std::uniform_int_distribution<std::int64_t> whole(1, 999999999);
    switch (kind(random)) {
    case 0: {
        std::string typed;
        const int n = digits(random);
        for (int i = 0; i < n; ++i) typed += static_cast<char>('0' + whole(random) % 10);
        typed.insert(typed.begin() + static_cast<std::ptrdiff_t>(whole(random) % (n + 1)), '.');
        return ReadDecimal("0" + typed) * std::pow(10.0, exponent(random));
    }
    case 1: return static_cast<double>(whole(random)) / static_cast<double>(whole(random));
    default: return std::sqrt(static_cast<double>(whole(random)) * std::pow(10.0, exponent(random)));
    }
}

// Without cancellation the sum is the largest of the three, and the display
// shows it to the same place the rounding keeps: no digit shown may change.
TEST(DecimalSumTest, SumsWithoutCancellationShowTheSameDigits) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i) {
        double a = RandomOperand(random), b = RandomOperand(random);
        if (i % 2 == 1) {
            a = -a;
            b = -b;
        }
        ASSERT_EQ(DecimalText(DecimalSum(a, b)), DecimalText(a + b)) << DecimalText(a) << " + " << DecimalText(b);
    }
}

// An amount in cents, exactly, as DecimalText writes it: " 0.05", "-0.64", " 12".
std::string CentsText(std::int64_t cents) {
    const bool negative = cents < 0;
    const std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-cents) : static_cast<std::uint64_t>(cents);
    std::string text = std::to_string(magnitude / 100);
    const std::uint64_t fraction = magnitude % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return (negative ? "-" : " ") + text;
}

// The keys that type an amount: a lone minus sign first for a negative one.
std::string CentsKeys(std::int64_t cents) {
    std::string keys = cents < 0 ? "+/- " : "";
    for (const char c : CentsText(cents < 0 ? -cents : cents).substr(1)) {
        keys += c;
        keys += ' ';
    }
    return keys;
}

// Everyday amounts with two decimals, added and subtracted in chains through
// the calculator's keys, end exactly where exact arithmetic in cents ends.
TEST(DecimalSumTest, ChainsOfAmountsMatchExactDecimalArithmetic) {
    std::mt19937_64 random(3);
    std::uniform_int_distribution<std::int64_t> amount(-10000000, 10000000), nearby(-500, 500);
    std::uniform_int_distribution<int> length(2, 6), coin(0, 1);
    for (int chain = 0; chain < 5000; ++chain) {
        EngineFixture f;
        // Half the chains subtract close amounts, where cancellation shows.
        const bool close = coin(random) == 0;
        std::int64_t exact = amount(random);
        std::string keys = CentsKeys(exact);
        const int n = length(random);
        for (int i = 1; i < n; ++i) {
            const std::int64_t next = close ? (exact < 0 ? -exact : exact) + nearby(random) : amount(random);
            const bool add = coin(random) == 0;
            keys += add ? "+ " : "- ";
            keys += CentsKeys(next);
            exact += add ? next : -next;
        }
        f.Press(keys + "=");
        ASSERT_EQ(f.display.Value(), "Answer = " + CentsText(exact)) << keys;
        ASSERT_TRUE(SameDouble(f.State().Answer, ReadDecimal(CentsText(exact)))) << keys;
    }
}

}  // namespace
}  // namespace sorbel
