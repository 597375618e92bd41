#pragma once

#include <array>

#include "platform/text/spin_limits.h"

namespace ombrin {

// The bounds of the window's four number fields, in the order of EstimateInput:
// latitude degrees and minutes, longitude degrees and minutes.
inline constexpr std::array<platform::SpinLimits, 4> kInputFields = {{
    {0, 90},
    {0, 59},
    {0, 180},
    {0, 59},
}};

}  // namespace ombrin
