#pragma once

// The arithmetic of the estimate: formulas are evaluated in x87 extended
// precision and every named quantity is stored as a double. A fault that an
// unmasked floating-point unit would trap on is thrown instead.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>

static_assert(LDBL_MANT_DIG == 64, "formulas are evaluated in x87 extended precision");

namespace ombrin {

// Any failure of the computation; the estimate answers it with the polar texts.
class EstimateFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Rounds an evaluated formula to the double it is stored in.
inline double Store(long double value) {
  if (std::isnan(value)) throw EstimateFault("invalid floating-point operation");
  const auto stored = static_cast<double>(value);
  if (std::isinf(stored)) throw EstimateFault("floating-point overflow");
  return stored;
}

// Conversion toward zero into 64 bits; a value outside them is an invalid operation.
inline std::int64_t Trunc(long double value) {
  constexpr long double kLimit = 0x1p63L;
  if (!(value > -kLimit && value < kLimit)) throw EstimateFault("invalid floating-point operation");
  return static_cast<std::int64_t>(value);
}

}  // namespace ombrin
