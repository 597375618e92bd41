#include "engine/hour_scan.h"

#include "engine/altitude_sign.h"
#include "engine/constants.h"
#include "engine/event_text.h"
#include "platform/degree.h"
#include "platform/extended_arithmetic.h"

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

// Degrees from north through east of the sun at hour angle h7, with the sine
// and cosine of its declination.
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

}  // namespace

MarkAltitude AltitudeAt(const HourScan& scan, double dec, double hourAngle) {
  MarkAltitude mark{dec, hourAngle, 0, std::nullopt};
  if (!scan.ExactAtEveryMark) {
    if (const int sign = ClearAltitudeSign(scan.SinLat, scan.CosLat, scan.HorizonCos, dec, hourAngle)) {
      mark.Sign = sign;
      return mark;
    }
  }
  mark.Sign = SignOf(AltitudeValue(scan, mark));
  return mark;
}

double AltitudeValue(const HourScan& scan, MarkAltitude& mark) {
  if (!mark.Value) mark.Value = Store(Altitude(scan, SinCos(mark.Dec), mark.HourAngle));
  return *mark.Value;
}

void PossibleEvents(HourScan& scan, int hour) {
  scan.EventLine.clear();
  const double l0 = Store(hour * Extended(kHourStep) + scan.SiderealAngle);
  const double l2 = Store(Extended(kHourStep) + l0);
  const double h0 = Store(Extended(l0) - scan.RA0);
  const double h2 = Store(Extended(l2) - scan.RA2);

  if (hour <= 0) scan.Alt0 = AltitudeAt(scan, scan.Dec0, h0);
  scan.Alt2 = AltitudeAt(scan, scan.Dec2, h2);
  if (scan.Alt0.Sign == scan.Alt2.Sign) return;
  const double alt0 = AltitudeValue(scan, scan.Alt0);
  const double alt2 = AltitudeValue(scan, scan.Alt2);

  // The middle of the hour, needed only for a crossing; the means of finite doubles cannot fault.
  const double h1 = Store((Extended(h2) + h0) / 2);
  const double d1 = Store((Extended(scan.Dec2) + scan.Dec0) / 2);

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
    if (scan.Alt2.Sign < 0) return DaySummary::AlwaysDown;
    if (scan.Alt2.Sign > 0) return DaySummary::AlwaysUp;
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
