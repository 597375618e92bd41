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
constexpr double kDegree = std::numbers::pi / 180;

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

HorizonPlace HorizonOf(const Vector3& local) {
  HorizonPlace place;
  place.AltitudeDeg = std::atan2(local[2], std::hypot(local[0], local[1])) / kDegree;
  double azimuth = std::atan2(local[0], local[1]) / kDegree;
  if (azimuth < 0) azimuth += 360;
  place.AzimuthDeg = azimuth >= 360 ? 0 : azimuth;
  return place;
}

}  // namespace

double UtDaysOf(double unixSeconds) { return unixSeconds / ERFA_DAYSEC + kUnixDayZero; }

SunSky::SunSky(double latitudeDeg, double longitudeDeg, std::shared_ptr<const SunEphemeris> ephemeris)
    : latitudeDeg_(latitudeDeg),
      longitudeDeg_(longitudeDeg),
      longitudeRadians_(longitudeDeg * kDegree),
      ephemeris_(std::move(ephemeris)) {
  const double phi = latitudeDeg * kDegree;
  double metres[3];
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

Vector3 SunSky::LocalVector(const Vector3& cirs, double unixSeconds) const {
  const double era = EarthRotationAngle(UtDaysOf(unixSeconds));
  const double c = std::cos(era);
  const double s = std::sin(era);
  const Vector3 seen = {c * cirs[0] + s * cirs[1] - observer_[0], -s * cirs[0] + c * cirs[1] - observer_[1],
                        cirs[2] - observer_[2]};
  return {Dot(seen, east_), Dot(seen, north_), Dot(seen, up_)};
}

Vector3 SunSky::InterpolatedAt(double utDays) const {
  if (!segment_ || !segment_->Holds(utDays)) segment_ = ephemeris_->SegmentAt(utDays);
  return segment_->PositionAt(utDays);
}

double SunSky::AltitudeSine(double unixSeconds) const {
  const Vector3 local = LocalVector(InterpolatedAt(UtDaysOf(unixSeconds)), unixSeconds);
  return local[2] / std::sqrt(Dot(local, local));
}

double SunSky::HourAngle(double unixSeconds) const {
  const double days = UtDaysOf(unixSeconds);
  const Vector3 cirs = InterpolatedAt(days);
  return eraAnpm(EarthRotationAngle(days) + longitudeRadians_ - std::atan2(cirs[1], cirs[0]));
}

HorizonPlace SunSky::PlaceAt(double unixSeconds) const {
  return HorizonOf(LocalVector(InterpolatedAt(UtDaysOf(unixSeconds)), unixSeconds));
}

HorizonPlace SunSky::ExactPlaceAt(double unixSeconds) const {
  return HorizonOf(LocalVector(ApparentSunCirs(UtDaysOf(unixSeconds)), unixSeconds));
}

}  // namespace tavrel::sky
