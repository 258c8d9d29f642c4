// pow and log correctly rounded, with the special values of C's pow and log.
// Expected values that are not exact were worked out independently, in
// decimal arithmetic at 60 digits or more, and rounded to the nearest double.
#include <bit>
#include <cstdint>
#include <limits>
#include <thread>

#include <gtest/gtest.h>
#include <mpfr.h>

#include "engine/correct_math.h"
#include "tests/engine/engine_fixture.h"

namespace sorbel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
// A NaN as another library might make it: sign bit set, a payload.
const double kOtherNaN = std::bit_cast<double>(std::uint64_t{0xfff8000000000123});

struct PowCase {
    const char* name;
    double x, y;
    double result;  // compared to the bit; a NaN must be kNaN itself
};

TEST(CorrectPowTest, FollowsThePowRules) {
    const PowCase cases[] = {
        {"any base to +0 is 1, even NaN", kNaN, 0.0, 1},
        {"any base to -0 is 1", -kInf, -0.0, 1},
        {"1 to any power is 1, even NaN", 1, kNaN, 1},
        {"1 to -inf is 1", 1, -kInf, 1},
        {"-1 to +inf is 1", -1, kInf, 1},
        {"-1 to -inf is 1", -1, -kInf, 1},
        {"+0 to a positive odd integer is +0", 0.0, 3, 0.0},
        {"-0 to a positive odd integer is -0", -0.0, 3, -0.0},
        {"-0 to a positive even integer is +0", -0.0, 2, 0.0},
        {"-0 to a positive fraction is +0", -0.0, 0.5, 0.0},
        {"+0 to a negative odd integer is +inf", 0.0, -3, kInf},
        {"-0 to a negative odd integer is -inf", -0.0, -3, -kInf},
        {"-0 to a negative even integer is +inf", -0.0, -2, kInf},
        {"-0 to a negative fraction is +inf", -0.0, -0.5, kInf},
        {"-0 to -inf is +inf", -0.0, -kInf, kInf},
        {"0 to +inf is +0", 0.0, kInf, 0.0},
        {"magnitude below 1 to +inf is +0", -0.5, kInf, 0.0},
        {"magnitude below 1 to -inf is +inf", 0.5, -kInf, kInf},
        {"magnitude above 1 to +inf is +inf", -2, kInf, kInf},
        {"magnitude above 1 to -inf is +0", 2, -kInf, 0.0},
        {"-inf to a negative odd integer is -0", -kInf, -3, -0.0},
        {"-inf to a negative even integer is +0", -kInf, -2, 0.0},
        {"-inf to a positive odd integer is -inf", -kInf, 3, -kInf},
        {"-inf to a positive fraction is +inf", -kInf, 0.5, kInf},
        {"+inf to a negative power is +0", kInf, -0.5, 0.0},
        {"+inf to a positive power is +inf", kInf, 2, kInf},
        // No real value: one NaN, whatever the library made.
        {"negative base to a third is NaN", -8, 1.0 / 3, kNaN},
        {"negative base to a half is NaN", -2, 0.5, kNaN},
        {"NaN base is NaN", kNaN, 1, kNaN},
        {"NaN power is NaN", 2, kNaN, kNaN},
        {"-1 to NaN is NaN", -1, kNaN, kNaN},
        {"a signed NaN with a payload gives the one NaN", kOtherNaN, 2, kNaN},
        // Negative bases to whole powers.
        {"-2 cubed", -2, 3, -8},
        {"-2 to -3", -2, -3, -0.125},
        {"-1 to the largest odd whole double below 2^53", -1, 9007199254740991.0, -1},
        {"-2 to a huge even power overflows to +inf", -2, 1e300, kInf},
        {"-2 to a huge negative even power underflows to +0", -2, -1e300, 0.0},
        {"-10 to -401 underflows to -0", -10, -401, -0.0},
        // Exact where the true value is a double.
        {"4 to a half is 2", 4, 0.5, 2},
        {"10 to 15", 10, 15, 1e15},
        {"10 to 22, the largest exact power of ten", 10, 22, 1e22},
        {"2 to a half is the double nearest the root", 2, 0.5, 0x1.6a09e667f3bcdp+0},
        // Subnormal results, rounded once at their own last place.
        {"2 to -1022, the smallest normal", 2, -1022, 0x1p-1022},
        {"2 to -1074, the smallest subnormal", 2, -1074, 0x1p-1074},
        {"a half to 1074, the smallest subnormal", 0.5, 1074, 0x1p-1074},
        {"2 to -1074.5 rounds up to the smallest subnormal", 2, -1074.5, 0x1p-1074},
        {"2 to -1075, half the smallest subnormal, ties to even 0", 2, -1075, 0.0},
        {"5 to -441, subnormal rounded once", 5, -441, 0x0.4154e6f6f378fp-1022},
        {"7 to -365, subnormal rounded once", 7, -365, 0x0.27d225a5204cfp-1022},
        {"1.5 to -1800, subnormal", 1.5, -1800, 0x0.0000000218862p-1022},
        // The top of the range.
        {"2 to 1023, the largest power of two", 2, 1023, 0x1p1023},
        {"2 to 1024 overflows to +inf", 2, 1024, kInf},
        {"-2 to 1025 overflows to -inf", -2, 1025, -kInf},
        {"the largest double to 1", kMax, 1, kMax},
        {"1E+308 squared overflows to +inf", 1e308, 2, kInf},
        // Cases glibc 2.36's pow rounds the other way.
        {"63 to 9 lies halfway between two doubles: to the even one", 63, 9, 15633814156853824.0},
        {"15 to 3.5", 15, 3.5, 0x1.987a8ce394908p+13},
        {"92 to 0.4", 92, 0.4, 0x1.86910cecad765p+2},
        {"10 to 23 is the double nearest 1E+23", 10, 23, 1e23},
        // Where another C runtime's pow rounds the other way.
        {"102 to 85", 102, 85, 0x1.1d4397e9bed68p+567},
    };
    for (const PowCase& c : cases) {
        EXPECT_TRUE(SameDouble(CorrectPow(c.x, c.y), c.result)) << c.name;
    }
}

struct LogCase {
    const char* name;
    double x;
    double result;  // compared to the bit
};

TEST(CorrectLogTest, FollowsTheLogRules) {
    const LogCase cases[] = {
        {"ln 1 is +0", 1, 0.0},
        {"ln +0 is -inf", 0.0, -kInf},
        {"ln -0 is -inf", -0.0, -kInf},
        {"ln of a negative is NaN", -1, kNaN},
        {"ln -inf is NaN", -kInf, kNaN},
        {"ln +inf is +inf", kInf, kInf},
        {"ln NaN is NaN", kNaN, kNaN},
        {"ln of a signed NaN with a payload is the one NaN", kOtherNaN, kNaN},
        {"ln 2", 2, 0x1.62e42fefa39efp-1},
        {"ln 10", 10, 0x1.26bb1bbb55516p+1},
        {"ln of the smallest subnormal", 0x1p-1074, -0x1.74385446d71c3p+9},
        {"ln of the largest double", kMax, 0x1.62e42fefa39efp+9},
        // Cases glibc 2.36's log rounds the other way.
        {"ln 9170", 9170, 0x1.23f54a1c504c1p+3},
        {"ln 1.366", 1.366, 0x1.3f5f3e3cc11ebp-2},
        {"ln 764.462", 764.462, 0x1.a8e833030e5cfp+2},
    };
    for (const LogCase& c : cases) {
        EXPECT_TRUE(SameDouble(CorrectLog(c.x), c.result)) << c.name;
    }
}

// Whoever else uses MPFR in the process keeps the exponent range and flags
// it set, and a range narrower than the double's changes no result.
TEST(CorrectMathTest, LeavesMpfrAsItFoundIt) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    ASSERT_EQ(mpfr_set_emin(-100), 0);
    ASSERT_EQ(mpfr_set_emax(100), 0);
    mpfr_clear_flags();
    mpfr_set_erangeflag();

    EXPECT_TRUE(SameDouble(CorrectPow(2, -1074), 0x1p-1074));
    EXPECT_TRUE(SameDouble(CorrectPow(2, 1024), kInf));
    EXPECT_TRUE(SameDouble(CorrectLog(-1), kNaN));
    EXPECT_TRUE(SameDouble(CorrectLog(kMax), 0x1.62e42fefa39efp+9));

    EXPECT_EQ(mpfr_get_emin(), -100);
    EXPECT_EQ(mpfr_get_emax(), 100);
    EXPECT_EQ(mpfr_flags_save(), MPFR_FLAGS_ERANGE);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    mpfr_clear_flags();
}

// Each thread has numbers of its own, made on its first call and freed,
// with what MPFR kept for it, when it ends (the leak checker would see them).
TEST(CorrectMathTest, AnotherThreadGetsTheSameResults) {
    double power = 0, log = 0, noValue = 0;
    std::thread other([&] {
        power = CorrectPow(63, 9);
        log = CorrectLog(9170);
        noValue = CorrectPow(-8, 1.0 / 3);
    });
    other.join();
    EXPECT_TRUE(SameDouble(power, 15633814156853824.0));
    EXPECT_TRUE(SameDouble(log, 0x1.23f54a1c504c1p+3));
    EXPECT_TRUE(SameDouble(noValue, kNaN));
}

}  // namespace
}  // namespace sorbel
