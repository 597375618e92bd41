#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/constants.h"
#include "engine/hour_scan.h"
#include "engine/sun_position.h"

namespace engine {

// One input of the almanac: the text its field shows and the value it yields.
struct InputField {
  std::string Text;
  std::int32_t Value = 0;
};

struct AlmanacInput {
  InputField Latitude;   // degrees, north positive
  InputField Longitude;  // degrees, east positive
  InputField Zone;       // hours that local clock time lags universal time
  InputField Day;
  InputField Month;
  InputField Year;
};

// Every number of one run.
struct AlmanacState {
  double LatitudeDeg = 0;
  double LongitudeTurns = 0;
  double ZoneHours = 0;
  double ZoneDays = 0;
  double DayOfMonth = 0;
  std::int32_t Month = 0;
  std::int32_t Year = 0;
  double JulianDay = 0;
  double DayFraction = 0;
  double T = 0;   // days from the epoch, moved on during the run
  double T1 = 0;  // centuries from the epoch plus one
  double RAStart = 0;
  double DecStart = 0;
  double RANextDay = 0;
  double DecNextDay = 0;
  double DeltaRA = 0;
  double DeltaDec = 0;
  HourScan Scan;
};

// The events of a run as values, in the order of their lines.
struct DayEvents {
  std::vector<HorizonCrossing> Crossings;
  DaySummary Summary = DaySummary::None;
};

// The latitude and zenith distance of a run with the stored sines and
// cosines formed of them, which every day of a series of one place asks for.
struct PlaceTerms {
  double LatitudeDeg = 0;
  double HorizonZenith = 0;
  double SinLat = 0;
  double CosLat = 0;
  double HorizonCos = 0;
};

// What a run leaves for the run of the next day.
struct NextDaySun {
  std::optional<SunDayTerms> Terms;
  std::optional<PlaceTerms> Place;  // of the last run
};

struct AlmanacOptions {
  // Zenith distance of the sun's centre at the events, radians: the rising and
  // setting horizon by default, a larger one for the ends of twilight.
  double HorizonZenith = kHorizonZenith;
  // When set, receives each event and the summary together with its line.
  DayEvents* Events = nullptr;
  // Evaluates the altitude at every hour mark exactly, as the full computation
  // does, instead of only where its sign is not clear or a crossing needs it,
  // and takes each of the sun's sines by the unit (SumSines::ByTheUnit): the
  // same lines and faults, for checking the cheap sign test and the sines'
  // sum formula against.
  bool ExactAtEveryMark = false;
  // For a series of runs of consecutive days: the sun's terms of the day after
  // a run's day, which the next run takes where its own day is that day (the
  // same t), and which each run leaves here for the next. The same lines.
  NextDaySun* Series = nullptr;
};

// "Широта: 55 Долгота: 37 Зона: -3 Дата: 21/3/2000", of the fields' texts as shown.
std::string HeaderLine(const AlmanacInput& input);
// The header up to its date, "Широта: 55 Долгота: 37 Зона: -3 Дата: ": the
// same for every date of one place and zone.
std::string HeaderPlacePart(const AlmanacInput& input);
// The date's part of the header, "21/3/2000", appended to its place's part.
void AppendHeaderDate(std::string& line, std::string_view day, std::string_view month, std::string_view year);

// Appends the day's block to `list`: the header, one line per rising or
// setting in the order of the hours, the summary line if any, an empty line.
// Each line is appended as soon as it is formed, so a platform::FloatFault leaves the
// lines before it in the list.
void RunAlmanac(const AlmanacInput& input, std::vector<std::string>& list);
void RunAlmanac(const AlmanacInput& input, std::vector<std::string>& list, const AlmanacOptions& options);

}  // namespace engine
