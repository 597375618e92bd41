#include "almanac/sky/sun_ephemeris.h"

#include <climits>
#include <cmath>
#include <numbers>

namespace tavrel::sky {
namespace {

constexpr int kNodes = kSegmentDegree + 1;
// Segments kept, by their index modulo this: more than five years of them.
constexpr long long kKeptSegments = 64;

}  // namespace

struct SunEphemeris::Segment {
  long long Index = LLONG_MIN;
  std::array<std::array<double, kNodes>, 3> Coefficients{};
};

SunEphemeris::SunEphemeris() : kept_(std::make_unique<Segment[]>(kKeptSegments)) {}
SunEphemeris::~SunEphemeris() = default;

const SunEphemeris::Segment& SunEphemeris::SegmentOf(long long index) const {
  Segment& segment = kept_[((index % kKeptSegments) + kKeptSegments) % kKeptSegments];
  if (segment.Index == index) return segment;
  const double middle = (static_cast<double>(index) + 0.5) * kSegmentDays;
  std::array<Vector3, kNodes> atNodes;
  for (int j = 0; j < kNodes; ++j) {
    const double x = std::cos(std::numbers::pi * (j + 0.5) / kNodes);
    atNodes[j] = ApparentSunCirs(middle + x * kSegmentDays / 2);
  }
  for (int axis = 0; axis < 3; ++axis) {
    for (int k = 0; k < kNodes; ++k) {
      double sum = 0;
      for (int j = 0; j < kNodes; ++j)
        sum += atNodes[j][axis] * std::cos(std::numbers::pi * k * (j + 0.5) / kNodes);
      segment.Coefficients[axis][k] = sum * 2 / kNodes;
    }
    segment.Coefficients[axis][0] /= 2;
  }
  segment.Index = index;
  return segment;
}

Vector3 SunEphemeris::PositionAt(double utDays) const {
  const double index = std::floor(utDays / kSegmentDays);
  const Segment& segment = SegmentOf(static_cast<long long>(index));
  // The instant within the segment, in [-1, 1], and Clenshaw's recurrence for each axis.
  const double x = 2 * (utDays / kSegmentDays - index) - 1;
  Vector3 position;
  for (int axis = 0; axis < 3; ++axis) {
    const std::array<double, kNodes>& c = segment.Coefficients[axis];
    double b1 = 0;
    double b2 = 0;
    for (int k = kNodes - 1; k >= 1; --k) {
      const double b0 = 2 * x * b1 - b2 + c[k];
      b2 = b1;
      b1 = b0;
    }
    position[axis] = x * b1 - b2 + c[0];
  }
  return position;
}

}  // namespace tavrel::sky
