#pragma once

namespace platform {

// Radians per degree, the one value both programs take.
constexpr long double kDegree = 0.017453292519943295769L;

}  // namespace platform
