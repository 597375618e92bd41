#pragma once

#include <cstdint>

namespace platform {

// The bounds of a spin edit; a text that is no number yields the minimum.
struct SpinLimits {
  std::int32_t Minimum;
  std::int32_t Maximum;
};

}  // namespace platform
