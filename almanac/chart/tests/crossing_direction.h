#pragma once

// A band crossing's direction as the chart's days hold it.
inline constexpr bool kRise = true;
inline constexpr bool kSet = false;
