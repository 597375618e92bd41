#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

#include "almanac/sky/apparent_sun.h"
#include "almanac/sky/segment_fit.h"

namespace tavrel::sky {

// The largest angle between SunEphemeris::PositionAt and ApparentSunCirs at
// any instant, radians (0.1 arcsecond, 0.00003 degree): the fit itself stays
// within 0.05 arcsecond, and a leap second within a segment steps the sun by
// 0.04 arcsecond more. The test of the segments holds it at random instants.
inline constexpr double kInterpolationBoundRadians = 5e-7;

// The sun's apparent place (ApparentSunCirs) between nodes: on each segment
// of kSegmentDays a Chebyshev polynomial of kSegmentDegree in each axis
// (FitSegment), from the table built with the program from 1900 to 2400
// (BuiltSegments), and outside it fitted when an instant in it is first
// asked for, so that ERFA's series run at the nodes alone. The Earth's monthly wobble
// about the Earth-Moon barycentre (6 arcseconds) is the fastest term and
// sets the segments' length. Recently used segments are kept; the object may
// be shared between threads.
class SunEphemeris {
 public:
  // One segment: fixed once fitted, alive while anyone holds it.
  class Segment {
   public:
    Segment(long long index, const SegmentCoefficients& coefficients)
        : index_(index), coefficients_(coefficients) {}
    bool Holds(double utDays) const;
    Vector3 PositionAt(double utDays) const;

   private:
    long long index_;
    SegmentCoefficients coefficients_;
  };

  SunEphemeris() = default;
  SunEphemeris(const SunEphemeris&) = delete;
  SunEphemeris& operator=(const SunEphemeris&) = delete;

  // The segment that holds `utDays` days from J2000.0, as ApparentSunCirs takes them.
  std::shared_ptr<const Segment> SegmentAt(double utDays) const;
  Vector3 PositionAt(double utDays) const { return SegmentAt(utDays)->PositionAt(utDays); }

 private:
  static constexpr std::size_t kKeptSegments = 64;  // more than eight years of them, by index modulo this
  mutable std::mutex mutex_;
  mutable std::array<std::shared_ptr<const Segment>, kKeptSegments> kept_;
};

}  // namespace tavrel::sky
