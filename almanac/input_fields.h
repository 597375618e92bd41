#pragma once

#include <array>

#include "platform/text/spin_limits.h"

namespace tavrel {

// The bounds of the window's six input fields, in the order of engine::AlmanacInput:
// latitude, longitude, zone, day, month, year.
inline constexpr std::array<platform::SpinLimits, 6> kInputFields = {{
    {0, 90},
    {0, 180},
    {0, 0},
    {1, 31},
    {1, 12},
    {1997, 2099},
}};

}  // namespace tavrel
