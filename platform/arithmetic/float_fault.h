#pragma once

#include <stdexcept>

namespace platform {

// A floating-point fault of the arithmetic, carrying the platform's message.
class FloatFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";

}  // namespace platform
