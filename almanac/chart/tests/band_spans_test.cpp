/*
 * Two tables of cases pin down how a day's crossings become spans of clock minutes, and how those
 * spans lose the times the day did not have. SpansAbove is checked on crossings alone,
 * WithoutMissing on spans written out by hand, so a failure in one table does not come from the
 * other step. Both compare their result as text, in minutes from 0 to 1440.
 */
#include "almanac/chart/band_spans.h"

#include <gtest/gtest.h>

#include "almanac/chart/tests/crossing_direction.h"

namespace {

using tavrel::BandDay;
using tavrel::ClockSpan;

// Each span is followed by a space, the last one too, so an expected text must end in a space, and
// no spans at all give an empty text.
std::string SpansText(const std::vector<ClockSpan>& spans) {
  std::string text;
  for (const ClockSpan& span : spans) text += std::to_string(span.From) + "-" + std::to_string(span.To) + " ";
  return text;
}

// A setting with no rising before it closes a span open since midnight: a set at 40 and a rise at
// 90 give 0-40 and 90-1440. Without crossings the flag alone decides between the whole day and
// nothing.
TEST(BandSpans, FollowTheCrossingsOfTheDay) {
  const struct {
    const char* name;
    BandDay day;
    std::string spans;
  } rows[] = {
      {"a rising and a setting", {{{360, kRise}, {1080, kSet}}}, "360-1080 "},
      {"a setting before the rising wraps past midnight", {{{40, kSet}, {90, kRise}}}, "0-40 90-1440 "},
      {"a grazing sun is up twice",
       {{{300, kRise}, {400, kSet}, {1300, kRise}, {1350, kSet}}},
       "300-400 1300-1350 "},
      {"only a rising: up until midnight", {{{91, kRise}}}, "91-1440 "},
      {"only a setting: up since midnight", {{{1398, kSet}}}, "0-1398 "},
      {"a setting at 24:00 closes the day", {{{300, kRise}, {1440, kSet}}}, "300-1440 "},
      {"no crossing, above all day", {{}, true}, "0-1440 "},
      {"no crossing, below all day", {{}, false}, ""},
      {"a second rising without a setting between keeps the first",
       {{{300, kRise}, {320, kRise}, {1000, kSet}}},
       "300-1000 "},
      {"a setting without a rising after the first setting changes nothing",
       {{{300, kRise}, {1000, kSet}, {1100, kSet}}},
       "300-1000 "},
      {"a clock set back that would empty a span drops it", {{{90, kRise}, {70, kSet}}}, ""},
      {"minutes outside the day are held to it", {{{-5, kRise}, {1500, kSet}}}, "0-1440 "},
  };
  for (const auto& row : rows) {
    // The expectation is shared by all rows, so only this name tells which one failed; the later
    // rows still run.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SpansText(tavrel::SpansAbove(row.day)), row.spans);
  }
}

TEST(BandSpans, LeaveOutTheClockTimesTheDayDidNotHave) {
  const std::vector<ClockSpan> allDay = {{0, 1440}};
  // Two spans show that a gap changes only the one it meets: 1380-1440 cuts the evening to
  // 1300-1380 and leaves 360-1080 alone.
  const std::vector<ClockSpan> dayAndEvening = {{360, 1080}, {1300, 1440}};
  const struct {
    const char* name;
    std::vector<ClockSpan> spans;
    std::vector<ClockSpan> missing;
    std::string kept;
  } rows[] = {
      {"no time missing keeps every span", dayAndEvening, {}, "360-1080 1300-1440 "},
      {"a day that begins at 1:00", allDay, {{0, 60}}, "60-1440 "},
      {"a day that ends at 23:00", dayAndEvening, {{1380, 1440}}, "360-1080 1300-1380 "},
      {"an hour skipped within the day splits the span through it", allDay, {{120, 180}}, "0-120 180-1440 "},
      {"an hour skipped at night leaves the day as it was",
       dayAndEvening,
       {{120, 180}},
       "360-1080 1300-1440 "},
      {"an hour skipped at a span's start shortens it", dayAndEvening, {{330, 390}}, "390-1080 1300-1440 "},
      {"a span wholly in the missing hour is gone", {{130, 170}, {360, 1080}}, {{120, 180}}, "360-1080 "},
      {"a skipped hour and a day that ends early", allDay, {{120, 180}, {1380, 1440}}, "0-120 180-1380 "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SpansText(tavrel::WithoutMissing(row.spans, row.missing)), row.kept);
  }
}

}  // namespace
