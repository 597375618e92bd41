#pragma once

// The bridge between SoftExtended and MPFR: a 64-bit MPFR number that holds
// its significand itself, the rounding of an MPFR result into the x87
// exponent range with its subnormals, and wider numbers for the exact
// references.

#include <gmp.h>
#include <mpfr.h>

#include "platform/arithmetic/soft_float/soft_extended.h"

namespace platform {

// A number of MPFR's own at any precision, for the exact references.
class WideNumber {
 public:
  explicit WideNumber(mpfr_prec_t precision) { mpfr_init2(number_, precision); }
  ~WideNumber() { mpfr_clear(number_); }
  WideNumber(const WideNumber&) = delete;
  WideNumber& operator=(const WideNumber&) = delete;
  mpfr_ptr get() { return number_; }
  mpfr_srcptr get() const { return number_; }

 private:
  mpfr_t number_;
};

class MpfrNumber {
 public:
  MpfrNumber();  // +0
  explicit MpfrNumber(SoftExtended x);
  MpfrNumber(const MpfrNumber&) = delete;
  MpfrNumber& operator=(const MpfrNumber&) = delete;

  mpfr_ptr get() { return &number_; }
  mpfr_srcptr get() const { return &number_; }
  SoftExtended value() const;

 private:
  static constexpr int kLimbs = SoftExtended::kDigits / GMP_NUMB_BITS;
  static_assert(kLimbs * GMP_NUMB_BITS == SoftExtended::kDigits);

  mp_limb_t limbs_[kLimbs] = {};
  __mpfr_struct number_;
};

// The x87 exponent range in MPFR's terms (a value is 0.1xxx times 2^exponent):
// the smallest subnormal is 2^-16445, the largest finite value below 2^16384.
inline constexpr mpfr_exp_t kX87MpfrEmin = -16444;
inline constexpr mpfr_exp_t kX87MpfrEmax = 16384;

// Runs `operation(result)`, an MPFR call rounding to nearest that returns its
// ternary value, and rounds the result as the x87 unit would: to 64 digits, to
// fewer for a subnormal, to an infinity above the range. MPFR's own exponent
// range is far wider, so only a result outside the normal x87 range is
// computed a second time in the x87 one.
template <class Operation>
SoftExtended RoundedToModel(Operation&& operation) {
  MpfrNumber result;
  operation(result.get());
  if (!mpfr_regular_p(result.get()) || (mpfr_get_exp(result.get()) > SoftExtended::kMinExponent &&
                                        mpfr_get_exp(result.get()) <= kX87MpfrEmax)) {
    return result.value();
  }
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(kX87MpfrEmin);
  mpfr_set_emax(kX87MpfrEmax);
  const int ternary = operation(result.get());
  mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
  const SoftExtended rounded = result.value();
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return rounded;
}

}  // namespace platform
