#include "almanac/place/place_day.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac/text/clock_text.h"
#include "engine/constants.h"

namespace {

using engine::CrossingKind;

struct Event {
  CrossingKind kind;
  std::string localTime;  // the instant as the json's "time" writes it: its clock reading and offset
};

struct MergeRow {
  const char* name;
  double latitude;
  double longitude;
  const char* zone;
  date::year_month_day day;
  std::vector<Event> events;
};

tavrel::PlaceQuery QueryOf(const MergeRow& row, tavrel::ZoneClock clock) {
  return {row.latitude, row.longitude, std::move(clock), engine::kHorizonZenith, "", "", ""};
}

// A day through which the clocks change has each crossing once, on the clock
// that holds it, at the minute a day on that clock alone gives it. The places are chosen so that
// the sunrise falls just before, at or after the change.
TEST(AlmanacOfPlaceDay, GivesEachCrossingOnceOnTheClockOfADayTheClocksChange) {
  using namespace date::literals;
  using date::March, date::October, date::September, date::April;
  const MergeRow rows[] = {
      {"no change",
       55,
       13,
       "Europe/Berlin",
       2026_y / March / 30,
       {{CrossingKind::Rise, "2026-03-30T06:45+02:00"}, {CrossingKind::Set, "2026-03-30T19:41+02:00"}}},
      {"forward: rising a minute before the change",
       10,
       75,
       "Europe/Berlin",
       2026_y / March / 29,
       {{CrossingKind::Rise, "2026-03-29T01:59+01:00"}, {CrossingKind::Set, "2026-03-29T15:11+02:00"}}},
      {"forward: rising at the change",
       10,
       74.9,
       "Europe/Berlin",
       2026_y / March / 29,
       {{CrossingKind::Rise, "2026-03-29T03:00+02:00"}, {CrossingKind::Set, "2026-03-29T15:11+02:00"}}},
      {"back: rising in the repeated hour, the first time",
       10,
       79.6,
       "Europe/Berlin",
       2026_y / October / 25,
       {{CrossingKind::Rise, "2026-10-25T02:31+02:00"}, {CrossingKind::Set, "2026-10-25T13:20+01:00"}}},
      {"back: rising at the change",
       10,
       72.3,
       "Europe/Berlin",
       2026_y / October / 25,
       {{CrossingKind::Rise, "2026-10-25T02:00+01:00"}, {CrossingKind::Set, "2026-10-25T13:50+01:00"}}},
      {"back: rising in the repeated hour, the second time",
       10,
       64.8,
       "Europe/Berlin",
       2026_y / October / 25,
       {{CrossingKind::Rise, "2026-10-25T02:30+01:00"}, {CrossingKind::Set, "2026-10-25T14:20+01:00"}}},
      {"a day whose midnight is skipped",
       -33.45,
       -70.67,
       "America/Santiago",
       2026_y / September / 6,
       {{CrossingKind::Rise, "2026-09-06T07:54-03:00"}, {CrossingKind::Set, "2026-09-06T19:29-03:00"}}},
      {"half an hour back",
       -31.55,
       159.08,
       "Australia/Lord_Howe",
       2026_y / April / 5,
       {{CrossingKind::Rise, "2026-04-05T06:07+10:30"}, {CrossingKind::Set, "2026-04-05T17:45+10:30"}}},
  };
  for (const MergeRow& row : rows) {
    SCOPED_TRACE(row.name);
    const auto zone = tavrel::ZoneNamed(row.zone);
    ASSERT_TRUE(zone);
    const tavrel::PlaceDay day = tavrel::AlmanacOfPlaceDay(QueryOf(row, *zone), row.day);
    ASSERT_EQ(day.Events.size(), row.events.size());
    const date::local_days local{date::sys_days{row.day}.time_since_epoch()};
    for (std::size_t k = 0; k < row.events.size(); ++k) {
      SCOPED_TRACE(row.events[k].localTime);
      const tavrel::PlaceEvent& event = day.Events[k];
      const auto instant = tavrel::ParseIsoInstant(row.events[k].localTime);
      const auto offset = tavrel::UtcOffsetOf(row.events[k].localTime.substr(16));
      ASSERT_TRUE(instant && offset);
      EXPECT_EQ(event.Crossing.Kind, row.events[k].kind);
      // The instant is to the second; its local time names it at its nearest minute, on the clock that reads
      // it.
      EXPECT_EQ(tavrel::PrintedInstant(event.At), *instant);
      EXPECT_EQ(event.At.Offset, *offset);
      EXPECT_EQ(event.At.Offset, zone->OffsetAt(tavrel::PrintedInstant(event.At)));
      EXPECT_GE(event.At.Instant, zone->DayStart(local));
      EXPECT_LT(event.At.Instant, zone->DayStart(local + date::days(1)));
      // The same crossing on the event's clock alone, for the whole day.
      const tavrel::PlaceDay alone =
          tavrel::AlmanacOfPlaceDay(QueryOf(row, tavrel::ZoneClock(*offset)), row.day);
      bool found = false;
      for (const tavrel::PlaceEvent& other : alone.Events)
        found = found || (other.Crossing.Kind == event.Crossing.Kind && other.At.Instant == event.At.Instant);
      EXPECT_TRUE(found);
    }
  }
}

// A day written into the vectors of an earlier one, as a series of days does,
// is the day found anew: every field its own, whatever the earlier day held.
TEST(AlmanacOfPlaceDay, ADayInAnEarlierDaysRoomIsTheDayFoundAnew) {
  using namespace date::literals;
  using date::March, date::June, date::December, date::October;
  const struct {
    const char* name;
    double latitude;
    double longitude;
    const char* zone;
    const char* texts[3];
    date::year_month_day day;
  } rows[] = {
      {"Berlin, a rising and a setting",
       52.52,
       13.405,
       "Europe/Berlin",
       {"52.52", "13.405", "Europe/Berlin"},
       2024_y / March / 20},
      {"Tromsø, the sun up all day",
       69.65,
       18.96,
       "Europe/Oslo",
       {"69.65", "18.96", "Europe/Oslo"},
       2024_y / June / 21},
      {"Berlin, the clocks go back",
       52.52,
       13.405,
       "Europe/Berlin",
       {"52.52", "13.405", "Berlin"},
       2024_y / October / 27},
      {"Tromsø, the sun down all day",
       69.65,
       18.96,
       "Europe/Oslo",
       {"north", "east", "Oslo"},
       2024_y / December / 21},
      {"Quito, the place's texts empty",
       -0.18,
       -78.47,
       "America/Guayaquil",
       {"", "", ""},
       2024_y / March / 20},
  };
  tavrel::PlaceDay reused;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto zone = tavrel::ZoneNamed(row.zone);
    ASSERT_TRUE(zone);
    const tavrel::PlaceQuery query{row.latitude, row.longitude, *zone,       engine::kHorizonZenith,
                                   row.texts[0], row.texts[1],  row.texts[2]};
    // What only the json's search of the stretches fills in must not stay from the day before.
    reused.StretchBegan = row.day;
    reused.StretchEnds = row.day;
    tavrel::AlmanacOfPlaceDay(query, row.day, nullptr, reused);
    const tavrel::PlaceDay fresh = tavrel::AlmanacOfPlaceDay(query, row.day);
    EXPECT_EQ(reused.Date, fresh.Date);
    EXPECT_EQ(reused.Lines, fresh.Lines);
    ASSERT_EQ(reused.Events.size(), fresh.Events.size());
    for (std::size_t k = 0; k < fresh.Events.size(); ++k) {
      EXPECT_EQ(reused.Events[k].Crossing.Kind, fresh.Events[k].Crossing.Kind);
      EXPECT_EQ(reused.Events[k].At.Instant, fresh.Events[k].At.Instant);
      EXPECT_EQ(reused.Events[k].At.Offset, fresh.Events[k].At.Offset);
    }
    EXPECT_EQ(reused.Summary, fresh.Summary);
    EXPECT_EQ(reused.Noon.has_value(), fresh.Noon.has_value());
    EXPECT_EQ(reused.DayLengthMinutes, fresh.DayLengthMinutes);
    EXPECT_EQ(reused.DayLengthSeconds, fresh.DayLengthSeconds);
    EXPECT_EQ(reused.UpAtStart, fresh.UpAtStart);
    EXPECT_FALSE(reused.StretchBegan);
    EXPECT_FALSE(reused.StretchEnds);
    EXPECT_EQ(fresh.Lines.front(), std::string("Широта: ") + row.texts[0] + " Долгота: " + row.texts[1] +
                                       " Зона: " + row.texts[2] +
                                       " Дата: " + std::to_string(static_cast<unsigned>(row.day.day())) +
                                       "/" + std::to_string(static_cast<unsigned>(row.day.month())) + "/" +
                                       std::to_string(static_cast<int>(row.day.year())));
  }
}

// A series keeps the header's part up to the date only while the place's texts stay.
TEST(AlmanacOfPlaceDay, ASeriesHeaderFollowsThePlacesTexts) {
  using namespace date::literals;
  using date::March;
  tavrel::PlaceQuery query{
      52.52,    13.405,  tavrel::ZoneClock(std::chrono::hours(1)), engine::kHorizonZenith, "52.52",
      "13.405", "+01:00"};
  tavrel::PlaceSeries series;
  EXPECT_EQ(tavrel::AlmanacOfPlaceDay(query, 2024_y / March / 20, &series).Lines.front(),
            "Широта: 52.52 Долгота: 13.405 Зона: +01:00 Дата: 20/3/2024");
  query.LatitudeText = "52°31'";
  EXPECT_EQ(tavrel::AlmanacOfPlaceDay(query, 2024_y / March / 21, &series).Lines.front(),
            "Широта: 52°31' Долгота: 13.405 Зона: +01:00 Дата: 21/3/2024");
}

// Every upper transit falls on the local date of its instant, however near
// midnight: a date may hold none, one or two, and a day of 25 hours keeps
// both of its own. The instants are PyEphem's (next_transit), within 2 s.
TEST(AlmanacOfPlaceDay, EveryUpperTransitOfTheDateInOrder) {
  using namespace date::literals;
  using namespace std::chrono_literals;
  using date::April;
  struct Row {
    const char* name;
    double latitude;
    double longitude;
    const char* zone;  // a zone's name, or empty for +12:00
    date::year_month_day day;
    std::vector<date::sys_seconds> transits;
  };
  const date::sys_days april4{2026_y / April / 4};
  const Row rows[] = {
      {"+12:00: at 00:00:00 and again at 23:59:46",
       0,
       0,
       "",
       2026_y / April / 16,
       {april4 + date::days(11) + 12h, april4 + date::days(12) + 11h + 59min + 46s}},
      {"+12:00: the one transit at 23:59:32",
       0,
       0,
       "",
       2026_y / April / 17,
       {april4 + date::days(13) + 11h + 59min + 32s}},
      {"Auckland's 25 hours as the clocks go back: both transits",
       -45,
       15,
       "Pacific/Auckland",
       2026_y / April / 5,
       {april4 + 11h + 2min + 58s, april4 + date::days(1) + 11h + 2min + 40s}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<tavrel::ZoneClock> clock =
        *row.zone ? tavrel::ZoneNamed(row.zone) : std::optional(tavrel::ZoneClock(std::chrono::hours(12)));
    ASSERT_TRUE(clock);
    const tavrel::PlaceQuery query{row.latitude, row.longitude, *clock, engine::kHorizonZenith, "", "", ""};
    const tavrel::PlaceDay day = tavrel::AlmanacOfPlaceDay(query, row.day);
    ASSERT_EQ(day.Noons.size(), row.transits.size());
    for (std::size_t k = 0; k < row.transits.size(); ++k) {
      EXPECT_LE(std::chrono::abs(day.Noons[k].Instant - row.transits[k]), 2s);
      EXPECT_EQ(day.Noons[k].Offset, clock->OffsetAt(day.Noons[k].Instant));
    }
    ASSERT_TRUE(day.Noon);
    EXPECT_EQ(day.Noon->Instant, day.Noons.front().Instant);
  }
}

}  // namespace
