/*
 * Cuts time into segments of kSegmentDays by floor division and fits one by sampling
 * ApparentSunCirs at the roots of a Chebyshev polynomial, then taking a cosine sum for each axis.
 */
#include "almanac/sky/segment_fit.h"

#include <cmath>
#include <numbers>

#include "almanac/sky/apparent_sun.h"

namespace tavrel::sky {

long long SegmentIndexOf(double utDays) { return static_cast<long long>(std::floor(utDays / kSegmentDays)); }

SegmentCoefficients FitSegment(long long index) {
  constexpr int kNodes = kSegmentDegree + 1;
  const double middle = (static_cast<double>(index) + 0.5) * kSegmentDays;
  std::array<Vector3, kNodes> atNodes;
  for (int j = 0; j < kNodes; ++j) {
    const double x = std::cos(std::numbers::pi * (j + 0.5) / kNodes);
    atNodes[j] = ApparentSunCirs(middle + x * kSegmentDays / 2);
  }
  SegmentCoefficients coefficients;
  for (int axis = 0; axis < 3; ++axis) {
    for (int k = 0; k < kNodes; ++k) {
      double sum = 0;
      for (int j = 0; j < kNodes; ++j)
        sum += atNodes[j][axis] * std::cos(std::numbers::pi * k * (j + 0.5) / kNodes);
      coefficients[axis][k] = sum * 2 / kNodes;
    }
    // Halved so that evaluation adds it whole: samples all equal to 1 sum to 15, times 2/15 gives
    // 2, halved 1.
    coefficients[axis][0] /= 2;
  }
  return coefficients;
}

}  // namespace tavrel::sky
