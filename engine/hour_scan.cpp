#include "engine/hour_scan.h"

#include <array>

#include "engine/altitude_sign.h"
#include "engine/constants.h"
#include "engine/event_text.h"
#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {
namespace {

using platform::ArcTan;
using platform::Cos;
using platform::Divide;
using platform::Extended;
using platform::SignOf;
using platform::SinCos;
using platform::SinCosPair;
using platform::SquareRoot;
using platform::Store;
using platform::Trunc;
using platform::Wrap32;

Extended Altitude(const HourScan& scan, const SinCosPair& ofDeclination, Extended hourAngle) {
  return scan.SinLat * ofDeclination.Sin + scan.CosLat * ofDeclination.Cos * Cos(hourAngle) - scan.HorizonCos;
}

// The fraction of the day at the end of each hour, stored as the scan stores it;
// it depends on nothing the input gives, so it is formed once.
const std::array<double, kHoursOfTheScan>& HourEndFractions() {
  static const std::array<double, kHoursOfTheScan> fractions = [] {
    std::array<double, kHoursOfTheScan> table{};
    for (int hour = 0; hour < kHoursOfTheScan; ++hour) table[hour] = Store(Extended(hour + 1) / 24);
    return table;
  }();
  return fractions;
}

// The sidereal angle at both ends of an hour.
struct HourSidereal {
  double Start = 0;
  double End = 0;
};

HourSidereal SiderealOfHour(const HourScan& scan, int hour) {
  const double start = Store(hour * Extended(kHourStep) + scan.SiderealAngle);
  return {start, Store(Extended(kHourStep) + start)};
}

double HourAngle(double sidereal, const SunPlace& sun) { return Store(Extended(sidereal) - sun.RA); }

// The stored value of a mark's altitude function, evaluated exactly at its
// point if it is not yet; a caller that has formed the point passes it.
double AltitudeValue(HourScan& scan, int mark, std::optional<MarkPoint> point = std::nullopt) {
  std::optional<double>& value = scan.Marks[mark].Value;
  if (!value) value = StoredAltitude(scan, point ? *point : PointAt(scan, mark));
  return *value;
}

}  // namespace

double Azimuth(const HourScan& scan, const SinCosPair& ofDeclination, double h7) {
  const SinCosPair ofHourAngle = SinCos(h7);
  const double n7 = Store(-ofDeclination.Cos * ofHourAngle.Sin);
  const double d7 =
      Store(scan.CosLat * ofDeclination.Sin - scan.SinLat * ofDeclination.Cos * ofHourAngle.Cos);
  double azimuth = Store(ArcTan(Divide(n7, d7)) / Extended(platform::kDegree));
  if (d7 < 0) azimuth = Store(Extended(azimuth) + 180);
  if (azimuth < 0) azimuth = Store(Extended(azimuth) + 360);
  if (azimuth > 360) azimuth = Store(Extended(azimuth) - 360);
  return azimuth;
}

// The sun's place, the sidereal angle and so the hour angles of the scan are
// sums and products of finite values of a few radians, so no store among them
// can fault: an hour's are formed only where the hour needs them.
SunPlace SunAtMark(const HourScan& scan, int mark) {
  if (mark <= 0) return {scan.RAStart, scan.DecStart};
  const double p = HourEndFractions()[mark - 1];
  return {Store(p * Extended(scan.DeltaRA) + scan.RAStart),
          Store(p * Extended(scan.DeltaDec) + scan.DecStart)};
}

MarkPoint PointAt(const HourScan& scan, int mark) {
  const SunPlace sun = SunAtMark(scan, mark);
  if (mark <= 0) return {sun.Dec, HourAngle(SiderealOfHour(scan, 0).Start, sun)};
  return {sun.Dec, HourAngle(SiderealOfHour(scan, mark - 1).End, sun)};
}

double StoredAltitude(const HourScan& scan, MarkPoint point) {
  return Store(Altitude(scan, SinCos(point.Dec), point.HourAngle));
}

void FindMarkSigns(HourScan& scan, bool exactAtEveryMark) {
  const std::array<int, kMarksOfTheScan> clear =
      exactAtEveryMark ? std::array<int, kMarksOfTheScan>{} : ClearAltitudeSigns(scan);
  for (int mark = 0; mark < kMarksOfTheScan; ++mark) {
    MarkAltitude& altitude = scan.Marks[mark];
    altitude.Value.reset();
    altitude.Sign = clear[mark] != 0 ? clear[mark] : SignOf(AltitudeValue(scan, mark));
  }
}

void PossibleEvents(HourScan& scan, int hour) {
  scan.EventLine.clear();
  if (!SignChangesWithin(scan, hour)) return;

  // The sun and the hour angles at both ends of the hour; its end is the next mark's point.
  const HourSidereal sidereal = SiderealOfHour(scan, hour);
  const SunPlace start = SunAtMark(scan, hour);
  const SunPlace end = SunAtMark(scan, hour + 1);
  const double h0 = HourAngle(sidereal.Start, start);
  const double h2 = HourAngle(sidereal.End, end);
  const double alt0 = AltitudeValue(scan, hour);
  const double alt2 = AltitudeValue(scan, hour + 1, MarkPoint{end.Dec, h2});

  // The middle of the hour, needed only for a crossing; the means of finite doubles cannot fault.
  const double h1 = Store((Extended(h2) + h0) / 2);
  const double d1 = Store((Extended(end.Dec) + start.Dec) / 2);

  const SinCosPair ofMidDeclination = SinCos(d1);
  const double alt1 = Store(Altitude(scan, ofMidDeclination, h1));
  const double a = Store(2 * Extended(alt2) - 4 * Extended(alt1) + 2 * Extended(alt0));
  const double b = Store(4 * Extended(alt1) - 3 * Extended(alt0) - alt2);
  double disc = Store(Extended(b) * b - 4 * Extended(a) * alt0);
  if (disc < 0) return;
  disc = Store(SquareRoot(disc));

  scan.Event.Kind = CrossingKind::Level;
  if (alt0 < 0 && alt2 > 0) {
    scan.RiseSeen = 1;
    scan.Event.Kind = CrossingKind::Rise;
  }
  if (alt0 > 0 && alt2 < 0) {
    scan.SetSeen = 1;
    scan.Event.Kind = CrossingKind::Set;
  }

  double e = Store(Divide(-Extended(b) + disc, 2 * Extended(a)));
  if (e > 1 || e < 0) e = Store(Divide(-Extended(b) - disc, 2 * Extended(a)));

  const double t3 = Store(hour + Extended(e) + Extended(kHalfMinute));
  const std::int32_t h3 = Wrap32(Trunc(t3));
  const std::int32_t m3 = Wrap32(Trunc((Extended(t3) - h3) * 60));
  scan.Event.Hour = h3;
  scan.Event.Minute = m3;

  const double h7 = Store(h0 + e * (Extended(h2) - h0));
  scan.Event.Azimuth = Azimuth(scan, ofMidDeclination, h7);
  scan.EventLine = EventLineOf(scan.Event);
}

DaySummary SummaryOf(const HourScan& scan) {
  if (scan.RiseSeen == 0 && scan.SetSeen == 0) {
    const int lastSign = scan.Marks.back().Sign;
    if (lastSign < 0) return DaySummary::AlwaysDown;
    if (lastSign > 0) return DaySummary::AlwaysUp;
    return DaySummary::None;
  }
  // At least one flag is set, so at most one of these applies.
  if (scan.RiseSeen == 0) return DaySummary::NoRise;
  if (scan.SetSeen == 0) return DaySummary::NoSet;
  return DaySummary::None;
}

std::string_view SummaryText(DaySummary summary) {
  switch (summary) {
    case DaySummary::AlwaysUp:
      return "Солнце восходит весь день ";
    case DaySummary::AlwaysDown:
      return "Солнце заходит весь день ";
    case DaySummary::NoRise:
      return "В этот день солнце не восходит ";
    case DaySummary::NoSet:
      return "В этот день солнце не заходит ";
    case DaySummary::None:
      break;
  }
  return {};
}

void OutInform(const HourScan& scan, std::vector<std::string>& list) {
  const DaySummary summary = SummaryOf(scan);
  if (summary != DaySummary::None) list.emplace_back(SummaryText(summary));
}

}  // namespace engine
