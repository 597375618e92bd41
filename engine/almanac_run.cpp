/*
 * Turns one day's input at one place into a block of text lines: a header, the sun's horizon
 * crossings hour by hour, and a closing summary. A run fixes the sun's position at the start of
 * the scan and a day later, hands the start values and their differences to the scan, then walks
 * its hours. Each run builds its state afresh; only the optional series object carries the sun's
 * terms and the place's sines on to the next run. The header is built in two parts, so that its
 * place part can serve several dates.
 */
#include "engine/almanac_run.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/constants.h"
#include "engine/day_number.h"
#include "engine/sidereal_time.h"
#include "engine/sun_position.h"
#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {
namespace {

using platform::Cos;
using platform::Extended;
using platform::SinCos;
using platform::SinCosPair;
using platform::Store;

// The sun at the start of the scan and a day later; the start's terms from
// the series where it has them, the next day's left to it.
void PlaceSunForTheDay(AlmanacState& s, NextDaySun* series, SumSines sines) {
  const DayNumber day = Calendar(s.DayOfMonth, s.Month, s.Year);
  s.JulianDay = day.JulianDay;
  s.DayFraction = day.DayFraction;
  s.T = Store(Extended(s.JulianDay) - Extended(kEpochDay) + s.DayFraction);
  // Taken before the zone shift below and not moved on with T, so both sun positions use the same
  // T1. At T = 36525 it is 2.
  s.T1 = Store(Extended(s.T) / Extended(kDaysPerCentury) + 1);
  s.Scan.SiderealAngle = GetTimeZone(s.T, s.ZoneDays, s.LongitudeTurns);
  // From local midnight to universal time: a zone of -3 hours moves T by -0.125 days.
  s.T = Store(Extended(s.T) + s.ZoneDays);
  // Exact equality is meant: a skipped or repeated day or another zone gives a different T, and
  // the terms are formed anew.
  const bool carried = series && series->Terms && series->Terms->T == s.T;
  const SunPosition start = PosOfSun(carried ? *series->Terms : DayTermsOfSun(s.T, sines), s.T1);
  s.RAStart = start.RightAscension;
  s.DecStart = start.Declination;
  s.T = Store(Extended(s.T) + 1);
  const SunDayTerms nextDay = DayTermsOfSun(s.T, sines);
  // Overwrites the carried terms, so it has to follow their use for the start position.
  if (series) series->Terms = nextDay;
  const SunPosition next = PosOfSun(nextDay, s.T1);
  s.RANextDay = next.RightAscension;
  s.DecNextDay = next.Declination;
  // Right ascension starts again at zero after a full turn. With 6.275 at the start and 0.009 the
  // next day, adding a turn gives about 6.292 and a daily change of 0.017 instead of -6.266.
  if (s.RANextDay < s.RAStart) s.RANextDay = Store(Extended(s.RANextDay) + Extended(kTurn));
}

// The same bits of the latitude and zenith give the same terms: a series
// forms them once. Bits, not values, so that -0 keeps its own sine.
PlaceTerms PlaceTermsOf(double latitudeDeg, double horizonZenith, NextDaySun* series) {
  const auto same = [](double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
  };
  if (series && series->Place && same(series->Place->LatitudeDeg, latitudeDeg) &&
      same(series->Place->HorizonZenith, horizonZenith))
    return *series->Place;
  PlaceTerms terms{latitudeDeg, horizonZenith};
  const SinCosPair ofLatitude = SinCos(Extended(latitudeDeg) * Extended(platform::kDegree));
  terms.SinLat = Store(ofLatitude.Sin);
  terms.CosLat = Store(ofLatitude.Cos);
  terms.HorizonCos = Store(Cos(horizonZenith));
  // Only the latest place is kept, so alternating between two places forms the terms every time.
  if (series) series->Place = terms;
  return terms;
}

}  // namespace

std::string HeaderLine(const AlmanacInput& input) {
  std::string line = HeaderPlacePart(input);
  AppendHeaderDate(line, input.Day.Text, input.Month.Text, input.Year.Text);
  return line;
}

std::string HeaderPlacePart(const AlmanacInput& input) {
  std::string line;
  // Room for the date too, though it is appended later. In UTF-8 the labels and the two slashes
  // take 55 bytes, within the 96.
  line.reserve(96 + input.Latitude.Text.size() + input.Longitude.Text.size() + input.Zone.Text.size() +
               input.Day.Text.size() + input.Month.Text.size() + input.Year.Text.size());
  for (const auto& [label, text] :
       {std::pair<std::string_view, const std::string*>{"Широта: ", &input.Latitude.Text},
        {" Долгота: ", &input.Longitude.Text},
        {" Зона: ", &input.Zone.Text}}) {
    line += label;
    line += *text;
  }
  line += " Дата: ";
  return line;
}

void AppendHeaderDate(std::string& line, std::string_view day, std::string_view month,
                      std::string_view year) {
  line += day;
  line += '/';
  line += month;
  line += '/';
  line += year;
}

void RunAlmanac(const AlmanacInput& input, std::vector<std::string>& list) {
  RunAlmanac(input, list, AlmanacOptions{});
}

void RunAlmanac(const AlmanacInput& input, std::vector<std::string>& list, const AlmanacOptions& options) {
  AlmanacState s;
  s.LatitudeDeg = input.Latitude.Value;
  s.ZoneHours = input.Zone.Value;
  s.DayOfMonth = input.Day.Value;
  s.Month = input.Month.Value;
  s.Year = input.Year.Value;
  // Room for a day's usual block (a header, two events, a summary, the empty line) at once.
  list.reserve(list.size() + 5);
  list.push_back(HeaderLine(input));

  // East is positive: 90 degrees gives 0.25 turns.
  s.LongitudeTurns = Store(Extended(static_cast<double>(input.Longitude.Value)) / 360);
  s.ZoneDays = Store(Extended(s.ZoneHours) / 24);
  PlaceSunForTheDay(s, options.Series,
                    options.ExactAtEveryMark ? SumSines::ByTheUnit : SumSines::FromTheAngles);

  HourScan& scan = s.Scan;
  const PlaceTerms terms = PlaceTermsOf(s.LatitudeDeg, options.HorizonZenith, options.Series);
  scan.SinLat = terms.SinLat;
  scan.CosLat = terms.CosLat;
  scan.HorizonCos = terms.HorizonCos;
  scan.RiseSeen = 0;
  scan.SetSeen = 0;
  scan.RAStart = s.RAStart;
  scan.DecStart = s.DecStart;
  // Relies on the next day's right ascension having been carried past the full turn.
  s.DeltaRA = Store(Extended(s.RANextDay) - s.RAStart);
  s.DeltaDec = Store(Extended(s.DecNextDay) - s.DecStart);
  scan.DeltaRA = s.DeltaRA;
  scan.DeltaDec = s.DeltaDec;
  // The signs come from the scan's own fields, so the place terms, start values and daily changes
  // must all be set by now.
  FindMarkSigns(scan, options.ExactAtEveryMark);

  for (int hour = 0; hour < kHoursOfTheScan; ++hour) {
    if (!SignChangesWithin(scan, hour)) continue;
    PossibleEvents(scan, hour);
    if (!scan.EventLine.empty()) {
      // Only the text is moved out; the event's values stay in the scan for the next line.
      list.push_back(std::move(scan.EventLine));
      if (options.Events) options.Events->Crossings.push_back(scan.Event);
    }
  }
  OutInform(scan, list);
  if (options.Events) options.Events->Summary = SummaryOf(scan);
  list.emplace_back();
}

}  // namespace engine
