// Compares the almanac's risings and settings with libnova's over random
// places and dates, band of latitude by band, and prints the Markdown page
// docs/accuracy.md. Fixed seeds: a rerun prints the same page.
//
// Conventions of the almanac it has to meet: zone Z means local clock time
// is universal time minus Z hours (east of Greenwich Z < 0); the scan covers
// the 24 hours from local midnight; times are hours and minutes since then.

#include <libnova/julian_day.h>
#include <libnova/precession.h>
#include <libnova/rise_set.h>
#include <libnova/solar.h>
#include <libnova/utility.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/place/place_day.h"
#include "almanac/text/clock_text.h"
#include "almanac/zones/zone_places.h"
#include "engine/almanac_run.h"

namespace {

constexpr std::uint64_t kSeed = 1997;
constexpr int kDaysPerRow = 2500;  // random places and dates per band and hemisphere
constexpr int kFirstYear = 1997;
constexpr int kLastYear = 2099;
constexpr double kMinutesPerDay = tavrel::kMinutesPerDay;
// Two events of a kind further apart than this are not the same event.
constexpr double kLongestPairing = 180;  // minutes

struct Band {
  int Low;  // |latitude|, whole degrees, both ends included
  int High;
};

constexpr Band kBands[] = {{0, 30}, {31, 60}, {61, 65}, {66, 80}};

enum class EventKind { Rise, Set, Other };

struct Event {
  EventKind Kind;
  double Minutes;  // since local midnight
};

struct Sample {
  int Latitude;
  int Longitude;
  int Zone;
  ln_date Date;  // 0 h, the local date
};

std::int64_t Uniform(std::mt19937_64& random, std::int64_t low, std::int64_t high) {
  // The generator's output is fixed by the standard; the distributions' algorithms are not.
  return low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
}

double JulianDayOf(int year, int month, int day) {
  ln_date date{year, month, day, 0, 0, 0};
  return ln_get_julian_day(&date);
}

Sample RandomSample(std::mt19937_64& random, const Band& band, int hemisphere) {
  Sample sample;
  sample.Latitude = hemisphere * static_cast<int>(Uniform(random, band.Low, band.High));
  sample.Longitude = static_cast<int>(Uniform(random, -180, 180));
  // The zone of the longitude's own meridian; a whole longitude is never halfway.
  sample.Zone = -static_cast<int>(std::lround(sample.Longitude / 15.0));
  const auto first = static_cast<std::int64_t>(JulianDayOf(kFirstYear, 1, 1));
  const auto last = static_cast<std::int64_t>(JulianDayOf(kLastYear, 12, 31));
  ln_get_date(static_cast<double>(Uniform(random, first, last)) + 0.5, &sample.Date);
  return sample;
}

engine::InputField Field(int value) { return {std::to_string(value), value}; }

std::vector<Event> AlmanacEvents(const Sample& s) {
  const engine::AlmanacInput input{Field(s.Latitude),  Field(s.Longitude),   Field(s.Zone),
                                   Field(s.Date.days), Field(s.Date.months), Field(s.Date.years)};
  std::vector<std::string> lines;
  engine::DayEvents found;
  engine::RunAlmanac(input, lines, {.Events = &found});
  std::vector<Event> events;
  for (const engine::HorizonCrossing& crossing : found.Crossings) {
    const EventKind kind = crossing.Kind == engine::CrossingKind::Rise  ? EventKind::Rise
                           : crossing.Kind == engine::CrossingKind::Set ? EventKind::Set
                                                                        : EventKind::Other;
    events.push_back({kind, crossing.Hour * 60.0 + crossing.Minute});
  }
  return events;
}

// The sun of ln_get_solar_equ_coords, whose right ascension and declination
// are referred to the equinox of J2000, carried to the equinox of the date
// that the sidereal time of ln_get_body_rst_horizon is counted from.
void SunOfDate(double julianDay, ln_equ_posn* position) {
  ln_equ_posn ofJ2000;
  ln_get_solar_equ_coords(julianDay, &ofJ2000);
  ln_get_equ_prec2(&ofJ2000, JD2000, julianDay, position);
}

int SolarRstOfDate(double julianDay, ln_lnlat_posn* observer, ln_rst_time* rst) {
  return ln_get_body_rst_horizon(julianDay, observer, SunOfDate, LN_SOLAR_STANDART_HORIZON, rst);
}

struct Reference {
  const char* Title;
  int (*RiseSetTimes)(double julianDay, ln_lnlat_posn* observer, ln_rst_time* rst);
};

const Reference kReferences[] = {
    {"libnova's `ln_get_solar_rst` as it is", ln_get_solar_rst},
    {"libnova with the sun carried to the equinox of date", SolarRstOfDate},
};

// libnova gives at most one rising and one setting for the day that starts
// at the Julian day it is given. The days before and after the local one are
// asked too, so that an event just past either midnight can still be paired;
// each answer is kept only within its own day, so nothing is counted twice.
std::vector<Event> LibnovaEvents(const Sample& s, const Reference& reference) {
  const double localMidnight = JulianDayOf(s.Date.years, s.Date.months, s.Date.days) + s.Zone / 24.0;
  ln_lnlat_posn observer{static_cast<double>(s.Longitude), static_cast<double>(s.Latitude)};
  std::vector<Event> events;
  for (int day = -1; day <= 1; ++day) {
    const double start = localMidnight + day;
    ln_rst_time rst{};
    if (reference.RiseSetTimes(start, &observer, &rst) != 0) continue;  // up or down all day
    for (const auto& [kind, time] : {std::pair{EventKind::Rise, rst.rise}, {EventKind::Set, rst.set}}) {
      if (time >= start && time < start + 1)
        events.push_back({kind, (time - localMidnight) * kMinutesPerDay});
    }
  }
  return events;
}

struct RowCounts {
  int Days = 0;
  int OnlyAlmanac = 0;
  int OnlyLibnova = 0;
  std::vector<double> Differences;  // almanac - libnova of each pair, minutes
};

bool InTheLocalDay(const Event& event) { return event.Minutes >= 0 && event.Minutes <= kMinutesPerDay; }

// Pairs events of one kind, nearest first; what is left over counts as found
// by one side only (libnova's only when it falls within the local day).
void Match(const std::vector<Event>& almanac, const std::vector<Event>& libnova, RowCounts& counts) {
  struct Pair {
    double Distance;
    std::size_t A;
    std::size_t L;
  };
  std::vector<Pair> pairs;
  for (std::size_t a = 0; a < almanac.size(); ++a) {
    for (std::size_t l = 0; l < libnova.size(); ++l) {
      const double distance = std::fabs(almanac[a].Minutes - libnova[l].Minutes);
      if (almanac[a].Kind == libnova[l].Kind && distance <= kLongestPairing)
        pairs.push_back({distance, a, l});
    }
  }
  std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.Distance < y.Distance; });
  std::vector<bool> almanacPaired(almanac.size());
  std::vector<bool> libnovaPaired(libnova.size());
  for (const Pair& pair : pairs) {
    if (almanacPaired[pair.A] || libnovaPaired[pair.L]) continue;
    almanacPaired[pair.A] = libnovaPaired[pair.L] = true;
    counts.Differences.push_back(almanac[pair.A].Minutes - libnova[pair.L].Minutes);
  }
  counts.OnlyAlmanac += static_cast<int>(std::count(almanacPaired.begin(), almanacPaired.end(), false));
  for (std::size_t l = 0; l < libnova.size(); ++l) {
    if (!libnovaPaired[l] && InTheLocalDay(libnova[l])) ++counts.OnlyLibnova;
  }
}

// Nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, double percent) {
  if (sorted.empty()) return 0;
  const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
  return sorted[std::max<std::size_t>(rank, 1) - 1];
}

// Rounded to the tenth it is printed with, and never "-0.0".
double Mean(double sum, int count) {
  if (count == 0) return 0;
  return std::round(sum / count * 10) / 10 + 0.0;
}

void PrintRow(const std::string& latitudes, const char* hemisphere, const RowCounts& counts) {
  std::vector<double> sizes;
  double sum = 0;
  for (const double difference : counts.Differences) {
    sizes.push_back(std::fabs(difference));
    sum += difference;
  }
  std::sort(sizes.begin(), sizes.end());
  const auto paired = static_cast<int>(sizes.size());
  const int events = paired + counts.OnlyAlmanac + counts.OnlyLibnova;
  const double share = events == 0 ? 0 : 100.0 / events;
  std::printf("| %s | %s | %d | %d | %d | %+.1f | %.1f | %.1f | %.1f | %.2f %% | %.2f %% |\n",
              latitudes.c_str(), hemisphere, counts.Days, events, paired, Mean(sum, paired),
              Percentile(sizes, 50), Percentile(sizes, 95), sizes.empty() ? 0.0 : sizes.back(),
              counts.OnlyAlmanac * share, counts.OnlyLibnova * share);
}

void Append(RowCounts& total, const RowCounts& row) {
  total.Days += row.Days;
  total.OnlyAlmanac += row.OnlyAlmanac;
  total.OnlyLibnova += row.OnlyLibnova;
  total.Differences.insert(total.Differences.end(), row.Differences.begin(), row.Differences.end());
}

// How far west of itself carried to the equinox of date libnova's sun is, in
// minutes of time, at 0 h of a date: the lag of its risings and settings.
double PrecessionLag(int year, int month, int day) {
  const double julianDay = JulianDayOf(year, month, day);
  ln_equ_posn ofJ2000;
  ln_equ_posn ofDate;
  ln_get_solar_equ_coords(julianDay, &ofJ2000);
  SunOfDate(julianDay, &ofDate);
  return (ofDate.ra - ofJ2000.ra) * 4;  // four minutes of time a degree
}

void PrintIntroduction() {
  std::printf(
      "# Accuracy of the almanac's times\n"
      "\n"
      "Tavrel's risings and settings beside libnova's for random places and dates, and the place mode's\n"
      "beside PyEphem's. The window and the field-text mode (whole degrees, the first tables) compute the\n"
      "sun with the almanac's own series; the place mode (`--lat/--lon/--tz/--place`, `now`, `wait`, the\n"
      "chart and the calendars) takes it from ERFA. Made by `bench/accuracy_report` and\n"
      "`bench/accuracy_ephem.py`; `tools/accuracy` builds them, runs them and writes this page again. The\n"
      "seeds are fixed, so a rerun gives the same page.\n"
      "\n"
      "## How it was made\n"
      "\n"
      "- Samples: for each band of latitude and each hemisphere, %d days, each with a whole latitude in\n"
      "  the band, a whole longitude from -180 to 180, the zone of that longitude's own meridian\n"
      "  (-round(longitude / 15); local clock time is universal time minus the zone, so east of\n"
      "  Greenwich the zone is negative) and a date from %d-01-01 to %d-12-31, all uniform, drawn from\n"
      "  a 64-bit Mersenne Twister seeded with %llu and the row's number.\n"
      "- Tavrel: the engine's run for the date, which scans the 24 hours from local midnight for the\n"
      "  sun's centre at 90.833 degrees from the zenith; times to the minute, so up to half a minute of\n"
      "  each difference is Tavrel's rounding.\n"
      "- libnova (version %s, as the library names itself): the sun's centre at its standard horizon of\n"
      "  -0.8333 degrees, the same as Tavrel's to 0.0003 degrees. It is asked for the day from local\n"
      "  midnight and for the days before and after, each answer kept within its own day, times taken\n"
      "  as minutes since local midnight.\n"
      "- Pairing: events of one kind (rising with rising, setting with setting) are paired nearest\n"
      "  first, never further apart than %.0f minutes. The differences are Tavrel minus libnova: their\n"
      "  mean, and the median, 95th percentile (nearest rank) and maximum of their sizes. An event left\n"
      "  over counts as found by one side only, libnova's only when it falls within the local day; the\n"
      "  shares are of all events, paired or not.\n"
      "\n"
      "## Two references\n"
      "\n"
      "`ln_get_solar_rst` takes the sun's place from `ln_get_solar_equ_coords`, whose right ascension\n"
      "is referred to the equinox of J2000, and sets it against the sidereal time of the date. Its times\n"
      "then come early by the precession since 2000, in minutes of time %.1f on %d-01-01 and %.1f on\n"
      "%d-12-31 (the mean column of the first table). The first table compares with that function as\n"
      "it is. The second gives `ln_get_body_rst_horizon` the same sun carried to the equinox of date\n"
      "(`ln_get_equ_prec2`), which measures Tavrel's own error.\n"
      "\n"
      "libnova is not the truth near the polar circles either: it gives at most one rising and one\n"
      "setting a day, judges an up-all-day or down-all-day answer from the sun at the day's start, and\n"
      "on grazing days its iteration can put the setting of a short day before its rising. Tavrel\n"
      "misses a crossing and its return within one clock hour. On a grazing day a hundredth of a degree "
      "moves both times by\n"
      "tens of minutes, which is where the maxima at 66-80 degrees come from.\n"
      "\n",
      kDaysPerRow, kFirstYear, kLastYear, static_cast<unsigned long long>(kSeed), ln_get_version(),
      kLongestPairing, PrecessionLag(kFirstYear, 1, 1), kFirstYear, PrecessionLag(kLastYear, 12, 31),
      kLastYear);
}

struct Row {
  std::string Latitudes;
  const char* Hemisphere;
  RowCounts Counts[std::size(kReferences)];
};

void Append(Row& total, const Row& row) {
  for (std::size_t r = 0; r < std::size(kReferences); ++r) Append(total.Counts[r], row.Counts[r]);
}

// One row a band and hemisphere, one for both hemispheres of each band, one for the bands up to 60 degrees.
std::vector<Row> MeasureTheBands() {
  std::vector<Row> rows;
  Row upToSixty{"0-60 deg", "both", {}};
  std::uint64_t rowNumber = 0;
  for (const Band& band : kBands) {
    const std::string latitudes = std::to_string(band.Low) + "-" + std::to_string(band.High) + " deg";
    Row bothHemispheres{latitudes, "both", {}};
    for (const auto& [hemisphere, name] : {std::pair{1, "north"}, {-1, "south"}}) {
      std::seed_seq seed{kSeed, rowNumber++};
      std::mt19937_64 random(seed);
      Row row{latitudes, name, {}};
      for (int k = 0; k < kDaysPerRow; ++k) {
        const Sample sample = RandomSample(random, band, hemisphere);
        const std::vector<Event> almanac = AlmanacEvents(sample);
        for (std::size_t r = 0; r < std::size(kReferences); ++r) {
          Match(almanac, LibnovaEvents(sample, kReferences[r]), row.Counts[r]);
          ++row.Counts[r].Days;
        }
      }
      Append(bothHemispheres, row);
      rows.push_back(std::move(row));
    }
    if (band.High <= 60) Append(upToSixty, bothHemispheres);
    rows.push_back(std::move(bothHemispheres));
  }
  rows.push_back(std::move(upToSixty));
  return rows;
}

// The place mode: the zones of zone1970.tab at their own places, with their
// changes of the clocks, on random dates of the same years as the tables above.
constexpr int kPlaceDaysPerZone = 40;

struct ZoneSample {
  std::string Name;
  tavrel::ZonePlace Place;
};

std::vector<ZoneSample> ZonesOfTheTable() {
  std::ifstream file("/usr/share/zoneinfo/zone1970.tab");
  std::ostringstream text;
  text << file.rdbuf();
  const std::string table = text.str();
  std::vector<ZoneSample> zones;
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string codes, coordinates, name;
    std::getline(fields, codes, '\t');
    std::getline(fields, coordinates, '\t');
    std::getline(fields, name, '\t');
    if (const auto place = tavrel::PlaceOfZoneIn(table, name)) zones.push_back({name, *place});
  }
  return zones;
}

double JulianDayOf(date::sys_seconds instant) {
  return 2440587.5 + static_cast<double>(instant.time_since_epoch().count()) / 86400;
}

struct PlaceCounts {
  RowCounts Events;
  std::vector<double> NoonDifferences;  // Tavrel - libnova, minutes
};

// Compares one local day: events as minutes since the day's first instant.
void MeasurePlaceDay(const ZoneSample& zone, const tavrel::ZoneClock& clock, date::year_month_day day,
                     PlaceCounts& counts) {
  const tavrel::PlaceQuery query{
      zone.Place.LatitudeDeg, zone.Place.LongitudeDeg, clock, engine::kHorizonZenith, "", "", ""};
  const tavrel::PlaceDay place = tavrel::AlmanacOfPlaceDay(query, day);
  const date::local_days local{date::sys_days{day}.time_since_epoch()};
  const date::sys_seconds start = query.Clock.DayStart(local);
  const date::sys_seconds end = query.Clock.DayStart(local + date::days(1));
  const auto minutesSince = [&](date::sys_seconds instant) {
    return static_cast<double>((instant - start).count()) / 60;
  };
  std::vector<Event> almanac;
  for (const tavrel::PlaceEvent& event : place.Events) {
    const EventKind kind = event.Crossing.Kind == engine::CrossingKind::Rise  ? EventKind::Rise
                           : event.Crossing.Kind == engine::CrossingKind::Set ? EventKind::Set
                                                                              : EventKind::Other;
    almanac.push_back({kind, minutesSince(event.At.Instant)});
  }
  ln_lnlat_posn observer{zone.Place.LongitudeDeg, zone.Place.LatitudeDeg};
  const double first = JulianDayOf(start);
  const double dayLength = (end - start).count() / 86400.0;
  std::vector<Event> libnova;
  std::optional<double> libnovaNoon;
  for (int k = -1; k <= 1; ++k) {
    ln_rst_time rst{};
    const int circumpolar = SolarRstOfDate(first + k, &observer, &rst);
    if (circumpolar == 0) {
      for (const auto& [kind, time] : {std::pair{EventKind::Rise, rst.rise}, {EventKind::Set, rst.set}}) {
        if (time >= first + k && time < first + k + 1)
          libnova.push_back({kind, (time - first) * kMinutesPerDay});
      }
    }
    if (rst.transit >= first && rst.transit < first + dayLength)
      libnovaNoon = (rst.transit - first) * kMinutesPerDay;
  }
  // Only libnova's events within the local day count as missed by Tavrel.
  for (Event& event : libnova) {
    if (event.Minutes > dayLength * kMinutesPerDay) event.Minutes = -1e9;
  }
  Match(almanac, libnova, counts.Events);
  ++counts.Events.Days;
  if (place.Noon && libnovaNoon)
    counts.NoonDifferences.push_back(minutesSince(place.Noon->Instant) - *libnovaNoon);
}

void PrintPlaceMode() {
  const std::vector<ZoneSample> zones = ZonesOfTheTable();
  PlaceCounts upToSixty;
  PlaceCounts beyondSixty;
  std::seed_seq seed{kSeed, std::uint64_t{1000}};
  std::mt19937_64 random(seed);
  const auto firstDay = date::sys_days{date::year(kFirstYear) / 1 / 1}.time_since_epoch().count();
  const auto lastDay = date::sys_days{date::year(kLastYear) / 12 / 31}.time_since_epoch().count();
  for (const ZoneSample& zone : zones) {
    const tavrel::ZoneClock clock = tavrel::ZoneNamed(zone.Name).value();
    PlaceCounts& counts = std::fabs(zone.Place.LatitudeDeg) <= 60 ? upToSixty : beyondSixty;
    for (int k = 0; k < kPlaceDaysPerZone; ++k) {
      const date::sys_days day{date::days(Uniform(random, firstDay, lastDay))};
      MeasurePlaceDay(zone, clock, date::year_month_day{day}, counts);
    }
  }
  std::printf(
      "## The place mode: zones at their own places\n"
      "\n"
      "`tavrel-cli --tz NAME`: each of the %zu zones of the system's `zone1970.tab` at its own place\n"
      "(decimal degrees from the table), %d random dates each from %d-01-01 to %d-12-31, each local day\n"
      "from its first instant to the next day's with the zone's changes of the clocks (after the last year\n"
      "a zone file lists, 2037 in most, by the rule the file gives for the years after it), through the\n"
      "same unit as the command line: the sun from ERFA, topocentric.\n"
      "libnova as in the second table (the sun carried to the equinox of date), asked for the days around\n"
      "the local one, its events kept within the local day. Times are compared as instants.\n"
      "\n"
      "| latitude | hemisphere | days | events | paired | mean, min | median, min | 95th percentile, min | "
      "maximum, min | only Tavrel | only libnova |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|\n",
      zones.size(), kPlaceDaysPerZone, kFirstYear, kLastYear);
  PrintRow("0-60 deg", "both", upToSixty.Events);
  PrintRow("beyond 60 deg", "both", beyondSixty.Events);
  std::printf(
      "\n"
      "### Noon\n"
      "\n"
      "The sun's upper transit (the geocentric hour angle of ERFA's apparent place zero), to the second.\n"
      "Against libnova's transit from `ln_get_body_rst_horizon` with the sun of\n"
      "`ln_get_solar_equ_coords` (VSOP87 with nutation and aberration) carried to the equinox of date, on\n"
      "the same days. libnova gives no transit on a day the sun stays up or down.\n"
      "\n"
      "| latitude | days with noon | mean, min | median, min | 95th percentile, min | maximum, min |\n"
      "|---|---|---|---|---|---|\n");
  for (const auto& [name, counts] : {std::pair{"0-60 deg", &upToSixty}, {"beyond 60 deg", &beyondSixty}}) {
    std::vector<double> sizes;
    double sum = 0;
    for (const double difference : counts->NoonDifferences) {
      sizes.push_back(std::fabs(difference));
      sum += difference;
    }
    std::sort(sizes.begin(), sizes.end());
    std::printf("| %s | %zu | %+.1f | %.1f | %.1f | %.1f |\n", name, sizes.size(),
                Mean(sum, static_cast<int>(sizes.size())), Percentile(sizes, 50), Percentile(sizes, 95),
                sizes.empty() ? 0.0 : sizes.back());
  }
  std::printf("\n");
}

}  // namespace

int main() {
  const std::vector<Row> rows = MeasureTheBands();
  PrintIntroduction();
  for (std::size_t r = 0; r < std::size(kReferences); ++r) {
    std::printf(
        "## Against %s\n"
        "\n"
        "| latitude | hemisphere | days | events | paired | mean, min | median, min | 95th percentile, min | "
        "maximum, min | only Tavrel | only libnova |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n",
        kReferences[r].Title);
    for (const Row& row : rows) PrintRow(row.Latitudes, row.Hemisphere, row.Counts[r]);
    std::printf("\n");
  }
  PrintPlaceMode();
  return 0;
}
