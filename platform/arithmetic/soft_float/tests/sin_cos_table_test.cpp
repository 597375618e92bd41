/*
 * Recomputes the soft sine and cosine constants with MPFR at 200 bits and hands each stored value
 * to ExpectNearest beside its reference. One test walks the table points, the other the series
 * coefficients.
 */
#include <gtest/gtest.h>

#include "platform/arithmetic/soft_float/sin_cos_table.h"
#include "platform/arithmetic/soft_float/tests/nearest_double_double.h"

namespace {

using platform::ExpectNearest;

// The written-out constants are the nearest double-doubles to their values.
TEST(SoftSinCosTable, TablePointsAreTheirSinesAndCosinesRounded) {
  // The exponent -8 below is written by hand, so a table with another step count must fail here.
  static_assert(platform::kSinCosTableSteps == 1 << 8);
  platform::WideNumber point(200);
  platform::WideNumber sine(200);
  platform::WideNumber cosine(200);
  for (int j = 0; j < platform::kSinCosTablePoints; ++j) {
    SCOPED_TRACE(j);
    mpfr_set_si_2exp(point.get(), j, -8, MPFR_RNDN);
    mpfr_sin_cos(sine.get(), cosine.get(), point.get(), MPFR_RNDN);
    ExpectNearest(platform::kSinOfTablePoints[j], sine.get());
    ExpectNearest(platform::kCosOfTablePoints[j], cosine.get());
  }
}

TEST(SoftSinCosTable, SeriesAreSignedReciprocalFactorials) {
  platform::WideNumber factorial(200);
  platform::WideNumber term(200);
  mpfr_set_ui(factorial.get(), 1, MPFR_RNDN);
  for (int n = 2; n < 10; ++n) {
    SCOPED_TRACE(n);
    mpfr_mul_ui(factorial.get(), factorial.get(), n, MPFR_RNDN);
    mpfr_ui_div(term.get(), 1, factorial.get(), MPFR_RNDN);
    // Signs come in pairs: n = 2 and 3 are negative, 4 and 5 positive. Even n belongs to the
    // cosine, so n = 9 checks kSinSeries[3] against +1/9!.
    if ((n / 2) % 2 == 1) mpfr_neg(term.get(), term.get(), MPFR_RNDN);
    ExpectNearest((n % 2 == 0 ? platform::kCosSeries : platform::kSinSeries)[(n - 2) / 2], term.get());
  }
}

}  // namespace
