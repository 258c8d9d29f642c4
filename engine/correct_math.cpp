#include "engine/correct_math.h"

#include <limits>

#include <mpfr.h>

namespace sorbel {
namespace {

using Limits = std::numeric_limits<double>;

// MPFR writes a number as 0.1xxx × 2^e: the largest double lies just below
// 2^max_exponent, the smallest normal is 2^(min_exponent - 1) and the
// smallest subnormal digits - 1 places further down.
constexpr mpfr_exp_t kDoubleEmin = Limits::min_exponent - (Limits::digits - 1);
constexpr mpfr_exp_t kDoubleEmax = Limits::max_exponent;

// MPFR's exponent range and flags belong to the thread, not to us: set to
// the double's range while a function runs, given back as they were after.
class DoubleRange {
public:
    DoubleRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save()) {
        mpfr_set_emin(kDoubleEmin);
        mpfr_set_emax(kDoubleEmax);
    }
    ~DoubleRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
    }
    DoubleRange(const DoubleRange&) = delete;
    DoubleRange& operator=(const DoubleRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
    mpfr_flags_t flags_;
};

// Double-sized MPFR numbers, made once per thread so that a key allocates
// nothing. MPFR keeps constants it computed (log 2, π) per thread too; they
// go when the thread does.
class Scratch {
public:
    Scratch() {
        mpfr_init2(x, Limits::digits);
        mpfr_init2(y, Limits::digits);
        mpfr_init2(result, Limits::digits);
    }
    ~Scratch() {
        mpfr_clear(x);
        mpfr_clear(y);
        mpfr_clear(result);
        mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    mpfr_t x;
    mpfr_t y;
    mpfr_t result;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// The result rounded once more as a subnormal where it is one, then as the
// double it now is exactly. MPFR's own NaN carries a sign and mpfr_get_d
// makes it however the compiler makes 0/0, so every NaN becomes the one.
double ToDouble(mpfr_ptr value, int ternary) {
    mpfr_subnormalize(value, ternary, MPFR_RNDN);
    if (mpfr_nan_p(value)) return Limits::quiet_NaN();
    return mpfr_get_d(value, MPFR_RNDN);
}

}  // namespace

double CorrectPow(double x, double y) {
    Scratch& s = ThreadScratch();
    const DoubleRange range;
    mpfr_set_d(s.x, x, MPFR_RNDN);  // exact: 53 bits and the double's range
    mpfr_set_d(s.y, y, MPFR_RNDN);
    const int ternary = mpfr_pow(s.result, s.x, s.y, MPFR_RNDN);
    return ToDouble(s.result, ternary);
}

double CorrectLog(double x) {
    Scratch& s = ThreadScratch();
    const DoubleRange range;
    mpfr_set_d(s.x, x, MPFR_RNDN);
    const int ternary = mpfr_log(s.result, s.x, MPFR_RNDN);
    return ToDouble(s.result, ternary);
}

}  // namespace sorbel
