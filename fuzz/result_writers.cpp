// The writers of a place's days on any place, offset, date and horizon: the
// text is the day's lines; the csv has a row for each event and the summary;
// the json parses to the day's events with their local times; the iCalendar
// file has lines of at most 75 octets, folded never inside a UTF-8 sequence,
// that unfold to content lines which fold again to the same file; a folded
// text unfolds to itself; and the daylight chart of a few days is an SVG
// document that libxml2 reads, its zone's name any text.
//
// Input: FuzzedDataProvider's latitude, longitude, offset, day, horizon, days
// and then a free text.

#include <fuzzer/FuzzedDataProvider.h>
#include <libxml/parser.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "almanac/chart/daylight_chart.h"
#include "almanac/chart/place_chart.h"
#include "almanac/output/ical_text.h"
#include "almanac/output/place_table.h"
#include "almanac/output/sun_calendar.h"
#include "almanac/output/text_output.h"
#include "almanac/place/place_day.h"
#include "almanac/place/place_options.h"
#include "almanac/place/zeniths.h"
#include "almanac/text/angle_text.h"
#include "engine/constants.h"
#include "fuzz/check.h"
#include "platform/arithmetic/float_fault.h"
#include "platform/text/quoted_text.h"

namespace {

constexpr std::size_t kMostLineOctets = 75;
// Keeps each run short. The draw starts at 0 and a chart is made only from 2 days up, so some
// inputs skip the chart.
constexpr int kMostChartDays = 4;
// The horizon and the three twilights' zenith distances, in radians.
const double kZeniths[] = {engine::kHorizonZenith, tavrel::ZenithRadians(engine::kCivilTwilightZenith),
                           tavrel::ZenithRadians(engine::kNauticalTwilightZenith),
                           tavrel::ZenithRadians(engine::kAstronomicalTwilightZenith)};

// Cuts at each `end` and drops it: "a\n\n" gives "a" and "", while "a\n" gives only "a". A last
// piece without its `end` is kept too, so a caller that cares must check the ending itself. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> LinesOf(std::string_view text, std::string_view end) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t at = text.find(end);
    lines.push_back(text.substr(0, at));
    text.remove_prefix(at == std::string_view::npos ? text.size() : at + end.size());
  }
  return lines;
}

// UTF-8 continuation octets have 10 as their top two bits: 0xA9 masks to 0x80 and is one, 0xC3
// masks to 0xC0 and opens a sequence.
bool IsContinuation(char octet) { return (static_cast<unsigned char>(octet) & 0xC0) == 0x80; }

// A folded line's pieces: each at most 75 octets, none opening inside a UTF-8 sequence of valid text.
void CheckFolded(std::string_view folded, std::string_view original, bool validUtf8) {
  // Checked apart, because LinesOf would also accept a last piece with no CR LF.
  fuzz::Require(folded.ends_with("\r\n"), "a folded line ends in CR LF");
  std::string unfolded;
  bool first = true;
  for (std::string_view piece : LinesOf(folded, "\r\n")) {
    fuzz::Require(piece.size() <= kMostLineOctets, "a folded piece is at most 75 octets", piece);
    if (!first) {
      fuzz::Require(piece.starts_with(' '), "a continued piece opens with a space", piece);
      // Only one space belongs to the fold; a second one is content and must survive into the
      // unfolded text.
      piece.remove_prefix(1);
      // Asked only of valid text: in arbitrary bytes a long run of continuation octets leaves no
      // place to fold that would pass.
      if (validUtf8 && !piece.empty())
        fuzz::Require(!IsContinuation(piece.front()), "no fold inside a UTF-8 sequence", piece);
    }
    unfolded += piece;
    first = false;
  }
  fuzz::Require(unfolded == original, "a folded line unfolds to itself", original);
}

// Unfolds the whole file into content lines parted by LF, then folds them again with
// FoldContentLine. The comparison catches a line folded at another place, and also a missing CR LF
// at the very end, which LinesOf alone would let pass.
void CheckCalendar(const std::string& ics) {
  std::string unfolded;
  for (std::string_view line : LinesOf(ics, "\r\n")) {
    fuzz::Require(line.size() <= kMostLineOctets, "an ics line is at most 75 octets", line);
    if (line.starts_with(' ')) {
      line.remove_prefix(1);
      if (!line.empty()) fuzz::Require(!IsContinuation(line.front()), "no ics fold inside UTF-8", line);
      unfolded += line;
    } else {
      // The LF goes before each content line but the first, so the unfolded text has none at its
      // end and the last check looks for "END:VCALENDAR" bare.
      if (!unfolded.empty()) unfolded += '\n';
      unfolded += line;
    }
  }
  std::string refolded;
  for (const std::string_view content : LinesOf(unfolded, "\n")) refolded += tavrel::FoldContentLine(content);
  fuzz::Require(refolded == ics, "the ics unfolds to lines that fold to the same file");
  fuzz::Require(unfolded.starts_with("BEGIN:VCALENDAR\n") && unfolded.ends_with("END:VCALENDAR"),
                "the ics is one calendar");
}

void CheckJson(const tavrel::PlaceDay& day, const std::string& object) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which must be ruled out
  // before at() is used on it.
  const auto json = nlohmann::json::parse(object, nullptr, false);
  fuzz::Require(!json.is_discarded(), "the json day parses", object);
  const auto& events = json.at("events");
  // The sizes must match before the loop, which uses one index for both lists.
  fuzz::Require(events.size() == day.Events.size(), "the json has the day's events", object);
  for (std::size_t k = 0; k < events.size(); ++k) {
    fuzz::Require(events[k].at("time") == tavrel::LocalTimeText(day.Events[k].At),
                  "a json event's time is the event's", object);
    fuzz::Require(events[k].at("hour") == day.Events[k].Crossing.Hour &&
                      events[k].at("minute") == day.Events[k].Crossing.Minute,
                  "a json event's clock is the line's", object);
  }
}

void CheckChart(const tavrel::PlaceQuery& query, date::year_month_day first, int days,
                const std::string& zone) {
  tavrel::ChartDrawing chart = tavrel::DaylightChartOfPlace(query, first, days, std::nullopt);
  // Replaced after the drawing is built, so any text reaches the SVG writer without having to name
  // a real zone.
  chart.Zone = zone;
  std::ostringstream written;
  tavrel::WriteDaylightChartSvg(chart, written);
  const std::string svg = std::move(written).str();
  // The parser returns null for XML that is not well formed. The flags keep it off the network and
  // stop it printing its own messages.
  xmlDocPtr document = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "chart.svg", "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  fuzz::Require(document != nullptr, "the chart is XML that libxml2 reads", zone);
  xmlFreeDoc(document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The order of the Consume calls is the input's format: moving, adding or resizing one changes
  // what saved inputs mean. The free text must come last, as it takes all that is left.
  FuzzedDataProvider input(data, size);
  tavrel::PlaceQuery query;
  // Whole ten-thousandths of a degree: 465500 gives 46.55, and the poles and the 180th meridian
  // can be hit exactly.
  query.LatitudeDeg = input.ConsumeIntegralInRange<int>(-900000, 900000) / 10000.0;
  query.LongitudeDeg = input.ConsumeIntegralInRange<int>(-1800000, 1800000) / 10000.0;
  query.Clock = tavrel::ZoneClock(std::chrono::minutes(input.ConsumeIntegralInRange<int>(-14 * 60, 14 * 60)));
  const std::size_t horizon =
      input.ConsumeIntegralInRange<std::size_t>(0, sizeof kZeniths / sizeof kZeniths[0] - 1);
  query.HorizonZenith = kZeniths[horizon];
  // 3,000,000 days are about 8213 years, so the days run from 1 January 1583 into the year 9796.
  const date::year_month_day day{date::sys_days{date::year{1583} / 1 / 1} +
                                 date::days(input.ConsumeIntegralInRange<int>(0, 3000000))};
  const int chartDays = input.ConsumeIntegralInRange<int>(0, kMostChartDays);
  const std::string free = input.ConsumeRemainingBytesAsString();
  query.LatitudeText = tavrel::DegreesText(query.LatitudeDeg);
  query.LongitudeText = tavrel::DegreesText(query.LongitudeDeg);
  query.ZoneText = query.Clock.Name();

  // A content line holds no line break: a text's are escaped before it is folded.
  std::string oneLine = free;
  // Two forms of the free text are folded: raw bytes with only the line breaks taken out, which
  // may be invalid UTF-8, and the escaped text, which is held to the stricter check.
  std::erase(oneLine, '\r');
  std::erase(oneLine, '\n');
  const std::string clean = platform::EscapedText(free);
  CheckFolded(tavrel::FoldContentLine(oneLine), oneLine, false);
  CheckFolded(tavrel::FoldContentLine(clean), clean, true);

  tavrel::PlaceDay placeDay;
  try {
    placeDay = tavrel::AlmanacOfPlaceDay(query, day);
    if (chartDays >= 2 && static_cast<int>(day.year()) < 9999) CheckChart(query, day, chartDays, clean);
  } catch (const platform::FloatFault&) {
    // A floating-point fault, from the day or from its chart, ends the run without a failure; the
    // writers below are then not checked for this input.
    return 0;
  }
  std::ostringstream printed;
  tavrel::PrintTextLines(printed, placeDay.Lines, tavrel::OutputEncoding::Utf8);
  const std::string text = printed.str();
  const std::vector<std::string_view> lines = LinesOf(text, "\n");
  // An empty last line is printed as a lone LF, which LinesOf still counts, so the two sizes can
  // be compared directly.
  fuzz::Require(lines.size() == placeDay.Lines.size() && placeDay.Lines.back().empty(),
                "the text is the day's lines, the empty one last");
  for (std::size_t k = 0; k < lines.size(); ++k)
    fuzz::Require(lines[k] == placeDay.Lines[k], "the text is the day's lines", lines[k]);

  const tavrel::PlaceColumns columns{query.LatitudeText, query.LongitudeText, query.ZoneText, "given", "0"};
  // kZeniths opens with the plain horizon, which kTwilights lacks, hence the shift by one: index 1
  // takes kTwilights[0]. The twilights must stand in the same order in both tables, or the name
  // would not fit the computed events.
  const tavrel::Horizon horizonOf =
      horizon == 0 ? tavrel::Horizon{} : tavrel::HorizonsNamed(tavrel::kTwilights[horizon - 1].Name).front();
  tavrel::PlaceHorizonsDay days;
  days.Date = day;
  // Holds the address of `horizonOf`, which must stay alive as long as `days` is used.
  days.Horizons = {{&horizonOf, placeDay}};
  days.Noon = placeDay.Noon;
  days.DayLengthMinutes = placeDay.DayLengthMinutes;
  const std::string rows = tavrel::PlaceCsvRows(days, columns);
  // A day with no events but a summary gives one row; a day with two events and no summary gives
  // two.
  const std::size_t summaries = placeDay.Summary == engine::DaySummary::None ? 0 : 1;
  fuzz::Require(LinesOf(rows, "\n").size() == placeDay.Events.size() + summaries,
                "the csv has a row for each event and the summary", rows);
  CheckJson(placeDay, tavrel::PlaceJsonDay(days, columns));

  std::ostringstream ics;
  // The time passed is fixed at the epoch rather than taken from the clock, so a failing input can
  // be replayed.
  tavrel::SunCalendarWriter calendar(
      ics, {query.LatitudeDeg, query.LongitudeDeg, 0, date::sys_seconds{std::chrono::seconds(0)}});
  calendar.AddDay(days);
  // Must come before the text is checked, since CheckCalendar wants the closing END:VCALENDAR.
  calendar.Finish();
  CheckCalendar(ics.str());
  return 0;
}
