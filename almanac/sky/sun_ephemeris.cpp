/*
 * Serves the sun's position from Chebyshev segments. SegmentAt looks in a small cache under the
 * mutex, and on a miss copies the segment from the built table or fits it, then stores it;
 * Segment::PositionAt evaluates the polynomial without a lock, as a segment does not change.
 */
#include "almanac/sky/sun_ephemeris.h"

#include "almanac/sky/segment_table.h"

namespace tavrel::sky {
namespace {

constexpr int kNodes = kSegmentDegree + 1;

}  // namespace

bool SunEphemeris::Segment::Holds(double utDays) const { return SegmentIndexOf(utDays) == index_; }

// The instant must lie in this segment: day 60 in segment 1 gives x = 2 * (1.25 - 1) - 1 = -0.5.
Vector3 SunEphemeris::Segment::PositionAt(double utDays) const {
  // The instant within the segment, in [-1, 1], and Clenshaw's recurrence for each axis.
  const double x = 2 * (utDays / kSegmentDays - static_cast<double>(index_)) - 1;
  Vector3 position;
  for (int axis = 0; axis < 3; ++axis) {
    const std::array<double, kNodes>& c = coefficients_[axis];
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

std::shared_ptr<const SunEphemeris::Segment> SunEphemeris::SegmentAt(double utDays) const {
  const long long index = SegmentIndexOf(utDays);
  // The remainder of a negative index is negative in C++, so kKeptSegments is added and the
  // remainder taken again: -1 goes to slot 63.
  const std::size_t slot = static_cast<std::size_t>(
      ((index % static_cast<long long>(kKeptSegments)) + static_cast<long long>(kKeptSegments)) %
      static_cast<long long>(kKeptSegments));
  {
    const std::lock_guard lock(mutex_);
    if (kept_[slot] && kept_[slot]->Holds(utDays)) return kept_[slot];
  }
  // Fitted outside the lock: another thread's fit of the same segment gives the same coefficients.
  static const SegmentTable built = BuiltSegments();
  const bool inTable = index >= built.First && index - built.First < static_cast<long long>(built.Count);
  auto segment = std::make_shared<const Segment>(
      index, inTable ? built.Segments[index - built.First] : FitSegment(index));
  const std::lock_guard lock(mutex_);
  // Whatever held the slot is dropped from the cache only; callers still holding it keep it alive.
  kept_[slot] = segment;
  return segment;
}

}  // namespace tavrel::sky
