// RunAlmanac on any six fields: a whole block (header, event lines, at most one
// summary that agrees with them, an empty line), or a floating-point fault
// after the header and the event lines of the hours before it; each line is
// the one its values, handed back with it, form.
//
// Input: one line per field (latitude, longitude, zone, day, month, year), the
// field's text; its value is what a spin edit yields for it, or the number
// after a tab when there is one, so that text and value can differ. A seventh
// line, when it holds a number of millidegrees between 0 and 180 degrees, is
// the zenith distance of the horizon, as tavrel-cli's --zenith gives it.
//
// The same run with every hour mark's altitude evaluated exactly gives the same
// lines, events, summary and fault: the cheap sign test decides nothing wrongly;
// and so does the run as the second day of a series, with the sun's terms the
// day before left for it.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/input_fields.h"
#include "engine/almanac_run.h"
#include "engine/event_text.h"
#include "engine/hour_scan.h"
#include "fuzz/check.h"
#include "fuzz/input_lines.h"
#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/float_fault.h"
#include "platform/text/integer_text.h"

namespace {

constexpr std::int32_t kMostZenith = 180000;                     // millidegrees, the nadir
constexpr long double kMillidegree = 1e-3L * platform::kDegree;  // radians
constexpr std::size_t kInputLines = std::size(tavrel::kInputFields) + 1;

engine::InputField FieldOf(std::string_view line, std::int32_t minimum) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return {std::string(line), platform::SpinValueOf(line, minimum)};
  return {std::string(line.substr(0, tab)), platform::SpinValueOf(line.substr(tab + 1), minimum)};
}

// After the header, the line of each event, formed from its values; complete,
// the summary's line if any and an empty line.
void CheckLines(const std::vector<std::string>& list, const engine::AlmanacInput& input,
                const engine::DayEvents& events, bool complete) {
  fuzz::Require(!list.empty() && list.front() == engine::HeaderLine(input), "the header comes first");
  const std::size_t summaryLines = complete ? (events.Summary == engine::DaySummary::None ? 1 : 2) : 0;
  fuzz::Require(list.size() == 1 + events.Crossings.size() + summaryLines,
                "a line for each event, then the summary and the empty line of a complete block",
                list.back());
  for (std::size_t i = 0; i < events.Crossings.size(); ++i) {
    const engine::HorizonCrossing& event = events.Crossings[i];
    fuzz::Require(list[1 + i] == engine::EventLineOf(event), "an event's line is formed from its values",
                  list[1 + i]);
    fuzz::Require(event.Azimuth >= 0 && event.Azimuth <= 360, "an azimuth lies within one turn", list[1 + i]);
  }
  if (!complete) return;
  fuzz::Require(list.back().empty(), "a block ends with an empty line", list.back());
  if (events.Summary != engine::DaySummary::None) {
    fuzz::Require(list[list.size() - 2] == engine::SummaryText(events.Summary),
                  "the summary line says its value", list[list.size() - 2]);
  }
}

// The summary names the event the day lacks; a day without either is all down,
// all up or, on the horizon, nothing.
void CheckSummary(const engine::DayEvents& events) {
  const auto any = [&](engine::CrossingKind kind) {
    return std::any_of(events.Crossings.begin(), events.Crossings.end(),
                       [&](const engine::HorizonCrossing& e) { return e.Kind == kind; });
  };
  const bool rose = any(engine::CrossingKind::Rise);
  const bool set = any(engine::CrossingKind::Set);
  const std::string_view found = engine::SummaryText(events.Summary);
  if (!rose && !set) {
    fuzz::Require(events.Summary != engine::DaySummary::NoRise && events.Summary != engine::DaySummary::NoSet,
                  "a day without events is all down, all up or, on the horizon, nothing", found);
  } else {
    const engine::DaySummary expected =
        !rose ? engine::DaySummary::NoRise : (!set ? engine::DaySummary::NoSet : engine::DaySummary::None);
    fuzz::Require(events.Summary == expected, "the summary names the event the day lacks", found);
  }
}

bool SameCrossings(const std::vector<engine::HorizonCrossing>& a,
                   const std::vector<engine::HorizonCrossing>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.Kind == y.Kind && x.Hour == y.Hour && x.Minute == y.Minute &&
           std::bit_cast<std::uint64_t>(x.Azimuth) == std::bit_cast<std::uint64_t>(y.Azimuth);
  });
}

// A run's lines, events and summary, and its fault's message or nothing.
struct RunResult {
  std::vector<std::string> List;
  engine::DayEvents Events;
  std::string Fault;
};

RunResult RunOf(const engine::AlmanacInput& input, engine::AlmanacOptions options) {
  RunResult result;
  options.Events = &result.Events;
  try {
    engine::RunAlmanac(input, result.List, options);
  } catch (const platform::FloatFault& fault) {
    result.Fault = fault.what();
  }
  return result;
}

// The other way of running the day, `how`, gives the run's lines, events, summary and fault.
void CheckSameRun(std::string_view how, const RunResult& other, const std::vector<std::string>& list,
                  const engine::DayEvents& events, std::string_view fault) {
  fuzz::Require(other.Fault == fault, "the run faults as the run does", how);
  fuzz::Require(other.List == list, "the run gives the run's lines", how);
  fuzz::Require(
      SameCrossings(other.Events.Crossings, events.Crossings) && other.Events.Summary == events.Summary,
      "the run gives the run's events and summary", how);
}

void CheckSameAsOtherRuns(const engine::AlmanacInput& input, engine::AlmanacOptions options,
                          const std::vector<std::string>& list, const engine::DayEvents& events,
                          std::string_view fault) {
  engine::AlmanacOptions full = options;
  full.ExactAtEveryMark = true;
  CheckSameRun("with every mark evaluated exactly", RunOf(input, full), list, events, fault);

  // The day as the second of a series, after the day before it.
  engine::AlmanacInput dayBefore = input;
  dayBefore.Day.Value = input.Day.Value == INT32_MIN ? INT32_MAX : input.Day.Value - 1;
  engine::NextDaySun series;
  engine::AlmanacOptions inSeries = options;
  inSeries.Series = &series;
  RunOf(dayBefore, inSeries);
  CheckSameRun("after the day before in a series", RunOf(input, inSeries), list, events, fault);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines = fuzz::InputLines(data, size, kInputLines);
  engine::InputField fields[std::size(tavrel::kInputFields)];
  for (std::size_t i = 0; i < std::size(fields); ++i)
    fields[i] = FieldOf(lines[i], tavrel::kInputFields[i].Minimum);
  const engine::AlmanacInput input{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  engine::DayEvents events;
  engine::AlmanacOptions options;
  options.Events = &events;
  if (const auto zenith = platform::ParseInteger(lines.back());
      zenith && *zenith > 0 && *zenith < kMostZenith) {
    options.HorizonZenith = static_cast<double>(*zenith * kMillidegree);
  }

  std::vector<std::string> list;
  try {
    engine::RunAlmanac(input, list, options);
  } catch (const platform::FloatFault& fault) {
    const std::string_view message = fault.what();
    fuzz::Require(message == platform::kInvalidOperation || message == platform::kDivisionByZero ||
                      message == platform::kOverflow,
                  "a fault carries one of the three messages", message);
    fuzz::Require(events.Summary == engine::DaySummary::None, "a fault leaves no summary");
    CheckLines(list, input, events, false);
    CheckSameAsOtherRuns(input, options, list, events, message);
    return 0;
  }
  CheckLines(list, input, events, true);
  CheckSummary(events);
  CheckSameAsOtherRuns(input, options, list, events, {});
  return 0;
}
