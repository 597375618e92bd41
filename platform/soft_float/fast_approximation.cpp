/*
 * Splits an MPFR number into its nearest double and the double nearest to what remains.
 */
#include "platform/soft_float/fast_approximation.h"

namespace platform {

DoubleDouble ToDoubleDouble(mpfr_srcptr value) {
  const double hi = mpfr_get_d(value, MPFR_RNDN);
  WideNumber rest(mpfr_get_prec(value));
  mpfr_sub_d(rest.get(), value, hi, MPFR_RNDN);
  return {hi, mpfr_get_d(rest.get(), MPFR_RNDN)};
}

}  // namespace platform
