#pragma once

#include <array>

namespace tavrel::sky {

// Days a Chebyshev segment of the sun's apparent place spans, and its degree.
inline constexpr double kSegmentDays = 48;
inline constexpr int kSegmentDegree = 14;

// A segment's Chebyshev coefficients, per axis of the CIRS vector in astronomical units.
using SegmentCoefficients = std::array<std::array<double, kSegmentDegree + 1>, 3>;

// The segment that holds an instant, `utDays` days from J2000.0: the
// segments are numbered from the one that starts at J2000.0.
long long SegmentIndexOf(double utDays);

// The segment's coefficients from ApparentSunCirs at its Chebyshev nodes.
SegmentCoefficients FitSegment(long long index);

}  // namespace tavrel::sky
