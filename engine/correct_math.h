#pragma once

namespace sorbel {

// The maths functions whose results IEEE 754 leaves to each C runtime, here
// correctly rounded (to nearest, ties to even) by MPFR, so that a key gives
// the same bits on every system. Subnormal results, overflow to an infinity
// and the special values are those of C's pow and log (C99 Annex F); every
// NaN they return is the one quiet NaN, std::numeric_limits<double>::quiet_NaN().
// Each call leaves MPFR's exponent range and flags as it found them.

// x to the power y: pow(-8, 3) is -512, pow(-8, 1/3.) NaN, pow(0, -1) +inf,
// pow(x, 0) and pow(1, y) 1 even for a NaN.
double CorrectPow(double x, double y);

// The natural logarithm: -inf for ±0, NaN below 0.
double CorrectLog(double x);

}  // namespace sorbel
