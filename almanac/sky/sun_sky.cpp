/*
 * Turns the sun's celestial position into altitude, azimuth and hour angle for one observer. The
 * constructor fixes the observer's position and the local east, north and up axes. Most queries go
 * through InterpolatedAt, which evaluates a cubic over a three-day cell, built by CubicOf from the
 * ephemeris's segments, and LocalVector then turns the result to the horizon. The cubics and the
 * current segment are rewritten inside const methods without a lock, so threads sharing one object
 * must take turns.
 */
#include "almanac/sky/sun_sky.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <erfa.h>
#include <erfam.h>

namespace tavrel::sky {
namespace {

// 1970-01-01 at 0 h, in days from J2000.0.
constexpr double kUnixDayZero = -10957.5;
// The span a local cubic covers, days, and the Earth rotation angle's rate, radians a UT1 day (IAU 2000).
constexpr double kCellDays = 3;
constexpr double kEraRate = 2 * std::numbers::pi * 1.00273781191135448;
constexpr double kDegree = std::numbers::pi / 180;

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Degrees from north through east, in [0, 360): a vector pointing west gives -90 from atan2 and so
// 270.
double AzimuthOf(const Vector3& local) {
  double azimuth = std::atan2(local[0], local[1]) / kDegree;
  if (azimuth < 0) azimuth += 360;
  // Adding 360 to a tiny negative angle can round to exactly 360, which is returned as 0.
  return azimuth >= 360 ? 0 : azimuth;
}

HorizonPlace HorizonOf(const Vector3& local) {
  return {std::atan2(local[2], std::hypot(local[0], local[1])) / kDegree, AzimuthOf(local)};
}

}  // namespace

double UtDaysOf(double unixSeconds) { return unixSeconds / ERFA_DAYSEC + kUnixDayZero; }

// Takes off the nearest whole number of turns, leaving an angle within half a turn of zero: 1.5 pi
// becomes -0.5 pi.
double WrappedAngle(double radians) {
  constexpr double kTurn = 2 * std::numbers::pi;
  return radians - kTurn * std::round(radians / kTurn);
}

SunSky::SunSky(double latitudeDeg, double longitudeDeg, std::shared_ptr<const SunEphemeris> ephemeris)
    : latitudeDeg_(latitudeDeg),
      longitudeDeg_(longitudeDeg),
      longitudeRadians_(longitudeDeg * kDegree),
      ephemeris_(std::move(ephemeris)) {
  const double phi = latitudeDeg * kDegree;
  double metres[3];
  // Geodetic latitude at height 0 on the ellipsoid, in metres; the next step converts to
  // astronomical units, the unit of the sun's vector.
  eraGd2gc(ERFA_WGS84, longitudeRadians_, phi, 0, metres);
  for (int k = 0; k < 3; ++k) observer_[k] = metres[k] / ERFA_DAU;
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  const double sinLambda = std::sin(longitudeRadians_);
  const double cosLambda = std::cos(longitudeRadians_);
  east_ = {-sinLambda, cosLambda, 0};
  north_ = {-sinPhi * cosLambda, -sinPhi * sinLambda, cosPhi};
  up_ = {cosPhi * cosLambda, cosPhi * sinLambda, sinPhi};
}

// Turns the vector about the pole by the Earth rotation angle, then subtracts the observer's
// position before projecting it on the local axes, so the result includes the sun's parallax.
Vector3 SunSky::LocalVector(const Vector3& cirs, double era) const {
  const double c = std::cos(era);
  const double s = std::sin(era);
  const Vector3 seen = {c * cirs[0] + s * cirs[1] - observer_[0], -s * cirs[0] + c * cirs[1] - observer_[1],
                        cirs[2] - observer_[2]};
  return {Dot(seen, east_), Dot(seen, north_), Dot(seen, up_)};
}

Vector3 SunSky::SegmentPlaceAt(double utDays) const {
  if (!segment_ || !segment_->Holds(utDays)) segment_ = ephemeris_->SegmentAt(utDays);
  return segment_->PositionAt(utDays);
}

const SunSky::LocalCubic& SunSky::CubicOf(long long cell) const {
  // Neighbouring cells differ in parity and take different slots, so a search going back and forth
  // over one boundary does not rebuild them. The returned reference holds only until another cell
  // of the same parity is asked for.
  LocalCubic& cubic = cubics_[static_cast<std::size_t>(cell & 1)];
  if (cubic.Valid && cubic.Cell == cell) return cubic;
  cubic.Cell = cell;
  cubic.Centre = (static_cast<double>(cell) + 0.5) * kCellDays;
  cubic.EraAtCentre = EarthRotationAngle(cubic.Centre);
  std::array<double, 4> x;
  std::array<Vector3, 4> at;
  for (int j = 0; j < 4; ++j) {
    x[j] = kCellDays / 2 * std::cos(std::numbers::pi * (j + 0.5) / 4);
    // The nodes lie strictly inside the cell, and 16 cells fill a 48-day segment exactly, so all
    // four samples come from one segment.
    at[j] = SegmentPlaceAt(cubic.Centre + x[j]);
  }
  for (int axis = 0; axis < 3; ++axis) {
    // Newton's divided differences, then the monomial terms.
    std::array<double, 4> d{at[0][axis], at[1][axis], at[2][axis], at[3][axis]};
    for (int level = 1; level < 4; ++level) {
      // Downwards, because d[j - 1] must still hold the previous level's value.
      for (int j = 3; j >= level; --j) d[j] = (d[j] - d[j - 1]) / (x[j] - x[j - level]);
    }
    std::array<double, 4> terms{d[3], 0, 0, 0};
    for (int j = 2; j >= 0; --j) {
      // terms := terms * (x - x[j]) + d[j]
      for (int k = 3; k >= 1; --k) terms[k] = terms[k - 1] - x[j] * terms[k];
      // Last, since terms[1] above needs the old terms[0].
      terms[0] = d[j] - x[j] * terms[0];
    }
    cubic.Terms[axis] = terms;
  }
  cubic.Valid = true;
  return cubic;
}

SunSky::PlaceAndRotation SunSky::InterpolatedAt(double unixSeconds) const {
  const double days = UtDaysOf(unixSeconds);
  const LocalCubic& cubic = CubicOf(static_cast<long long>(std::floor(days / kCellDays)));
  const double x = days - cubic.Centre;
  PlaceAndRotation place;
  for (int axis = 0; axis < 3; ++axis) {
    const std::array<double, 4>& t = cubic.Terms[axis];
    place.Cirs[axis] = ((t[3] * x + t[2]) * x + t[1]) * x + t[0];
  }
  // Not reduced to one turn: it may run below zero or past 2 pi, which the sines and cosines
  // ignore and HourAngle wraps.
  place.Era = cubic.EraAtCentre + kEraRate * x;
  return place;
}

double SunSky::AltitudeSine(double unixSeconds) const {
  const PlaceAndRotation place = InterpolatedAt(unixSeconds);
  const Vector3 local = LocalVector(place.Cirs, place.Era);
  return local[2] / std::sqrt(Dot(local, local));
}

// Zero at the upper transit and positive after it, with east longitude positive. It uses the
// vector from the Earth's centre, without the observer's offset.
double SunSky::HourAngle(double unixSeconds) const {
  const PlaceAndRotation place = InterpolatedAt(unixSeconds);
  return WrappedAngle(place.Era + longitudeRadians_ - std::atan2(place.Cirs[1], place.Cirs[0]));
}

HorizonPlace SunSky::PlaceAt(double unixSeconds) const {
  const PlaceAndRotation place = InterpolatedAt(unixSeconds);
  return HorizonOf(LocalVector(place.Cirs, place.Era));
}

double SunSky::AzimuthAt(double unixSeconds) const {
  const PlaceAndRotation place = InterpolatedAt(unixSeconds);
  return AzimuthOf(LocalVector(place.Cirs, place.Era));
}

// Bypasses the cubic and the segments, so it leaves the cached state alone but runs ERFA's full
// series at each call.
HorizonPlace SunSky::ExactPlaceAt(double unixSeconds) const {
  const double days = UtDaysOf(unixSeconds);
  return HorizonOf(LocalVector(ApparentSunCirs(days), EarthRotationAngle(days)));
}

}  // namespace tavrel::sky
