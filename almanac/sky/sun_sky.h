#pragma once

#include <array>
#include <memory>

#include "almanac/sky/apparent_sun.h"
#include "almanac/sky/sun_ephemeris.h"

namespace tavrel::sky {

// Where the sun's centre stands for an observer, in degrees.
struct HorizonPlace {
  double AltitudeDeg = 0;  // above the observer's horizon (the ellipsoid's normal), without refraction
  double AzimuthDeg = 0;   // from north through east, in [0, 360)
};

// The sun as one observer on the reference ellipsoid (WGS84, at its surface)
// sees it, topocentric: the apparent place turned by the Earth's rotation,
// less the observer's geocentric vector (eraGd2gc), in the frame of the
// observer's geodetic latitude and longitude. Polar motion is left out
// (a few metres). Instants are seconds from 1970-01-01 on the civil clock.
// One sky serves one thread; its ephemeris may serve many.
class SunSky {
 public:
  // Through the interpolated place of `ephemeris`, shared by every sky of a run.
  SunSky(double latitudeDeg, double longitudeDeg, std::shared_ptr<const SunEphemeris> ephemeris);

  // The sine of the altitude (SunEphemeris's place), the search's function.
  double AltitudeSine(double unixSeconds) const;
  // The hour angle of the geocentric place, radians in (-pi, pi].
  double HourAngle(double unixSeconds) const;
  // Altitude and azimuth by SunEphemeris's place, and the azimuth alone.
  HorizonPlace PlaceAt(double unixSeconds) const;
  double AzimuthAt(double unixSeconds) const;
  // Altitude and azimuth by ERFA itself at the instant, without interpolation.
  HorizonPlace ExactPlaceAt(double unixSeconds) const;
  double LatitudeDeg() const { return latitudeDeg_; }
  double LongitudeDeg() const { return longitudeDeg_; }

 private:
  // The sun's vector from the observer along the local east, north and up, at the Earth rotation angle `era`.
  Vector3 LocalVector(const Vector3& cirs, double era) const;
  // The interpolated place and the rotation angle at an instant, from the local cubic while it holds it.
  struct PlaceAndRotation {
    Vector3 Cirs;
    double Era;
  };
  PlaceAndRotation InterpolatedAt(double unixSeconds) const;
  // The ephemeris's place through the segment last used while it holds the instant.
  Vector3 SegmentPlaceAt(double utDays) const;

  double latitudeDeg_;
  double longitudeDeg_;
  double longitudeRadians_;
  std::shared_ptr<const SunEphemeris> ephemeris_;
  mutable std::shared_ptr<const SunEphemeris::Segment> segment_;
  // The ephemeris's place over one cell of kCellDays (cells counted from
  // J2000.0) as a cubic in the days from its centre, interpolated at the
  // cell's four Chebyshev nodes: within 2e-8 radians of the segments (the
  // fourth derivatives of the yearly and the monthly terms over the cell), so
  // that the searches of a day evaluate a few products instead of the
  // segments' recurrence. An instant's value depends on its cell alone,
  // whatever was asked before; two cells are kept, by the parity of their index.
  struct LocalCubic {
    long long Cell = 0;
    bool Valid = false;
    double Centre = 0;                             // UT days from J2000.0
    std::array<std::array<double, 4>, 3> Terms{};  // per axis: a0 + a1 x + a2 x^2 + a3 x^3
    double EraAtCentre = 0;
  };
  mutable std::array<LocalCubic, 2> cubics_;
  // The cubic of a cell, fitted anew where its slot holds another.
  const LocalCubic& CubicOf(long long cell) const;
  Vector3 observer_;  // the observer's terrestrial vector, astronomical units
  Vector3 east_;
  Vector3 north_;
  Vector3 up_;
};

// Days from J2000.0 of an instant in seconds from 1970-01-01.
double UtDaysOf(double unixSeconds);

// An angle of a few turns at most brought into [-pi, pi], radians.
double WrappedAngle(double radians);

}  // namespace tavrel::sky
