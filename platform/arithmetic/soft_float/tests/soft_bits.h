#pragma once

#include <cstdint>

#include "platform/arithmetic/soft_float/soft_extended.h"

// The value of the x87 format's bits: sign and exponent, then the significand with its integer bit.
inline platform::SoftExtended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
  return platform::SoftExtended::FromX87Bits({signAndExponent, significand});
}
