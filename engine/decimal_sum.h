#pragma once

namespace sorbel {

// a + b as the calculator adds: the binary sum rounded, half to even, at the
// decimal place of the 15th significant digit of the largest in magnitude of
// a, b and the sum, and given as the double nearest that decimal. Subtract
// by passing -b.
//
// Typed amounts are not exact in binary; when two close ones cancel, their
// representation error lands in the digits the display shows (1.15 - 1.1
// would show 0.0499999999999998). No digit below that place can be
// significant, so dropping it takes away only the noise, and a sum without
// cancellation shows exactly the digits it always did. A sum that rounds to
// zero is +0; one whose rounding leaves the double range is an infinity.
double DecimalSum(double a, double b);

}  // namespace sorbel
