// RunAlmanac on any six fields: a whole block (header, event lines, at most one
// summary that agrees with them, an empty line), or a floating-point fault
// after the header and the event lines of the hours before it; the events and
// the summary handed back as values say what their lines say.
//
// Input: one line per field (latitude, longitude, zone, day, month, year), the
// field's text; its value is what a spin edit yields for it, or the number
// after a tab when there is one, so that text and value can differ. A seventh
// line, when it holds a number of millidegrees between 0 and 180 degrees, is
// the zenith distance of the horizon, as tavrel-cli's --zenith gives it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac_run.h"
#include "check.h"
#include "constants.h"
#include "platform/degree.h"
#include "platform/float_fault.h"
#include "hour_scan.h"
#include "input_lines.h"
#include "integer_text.h"

namespace {

constexpr std::int32_t kFieldMinima[] = {0, 0, 0, 1, 1, 1997};  // of the six spin edits, in input order
constexpr std::string_view kRisingPrefix = "Восход солнца в ";
constexpr std::string_view kSettingPrefix = "Заход солнца в ";
constexpr std::string_view kAzimuthLabel = ", азимут ";
constexpr std::string_view kAllDayDown = "Солнце заходит весь день ";
constexpr std::string_view kAllDayUp = "Солнце восходит весь день ";
constexpr std::string_view kNoRising = "В этот день солнце не восходит ";
constexpr std::string_view kNoSetting = "В этот день солнце не заходит ";
constexpr std::int64_t kMostTenths = 3600;                     // of an azimuth, 360.0 degrees
constexpr std::int32_t kMostZenith = 180000;                   // millidegrees, the nadir
constexpr long double kMillidegree = 1e-3L * platform::kDegree;  // radians
constexpr std::size_t kInputLines = std::size(kFieldMinima) + 1;

engine::InputField FieldOf(std::string_view line, std::int32_t minimum) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return {std::string(line), platform::SpinValueOf(line, minimum)};
  return {std::string(line.substr(0, tab)), platform::SpinValueOf(line.substr(tab + 1), minimum)};
}

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The spaces that right-align a number of this many characters in a field of this width.
std::size_t PaddingFor(std::size_t characters, std::size_t width) {
  return characters < width ? width - characters : 0;
}

// A 32-bit integer as printed, right-aligned in at least two characters:
// "-" before the digits, no leading zero, spaces only to fill the two.
std::optional<std::int64_t> ConsumeHoursOrMinutes(std::string_view& text) {
  const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
  const std::string_view rest = text.substr(spaces);
  const std::size_t sign = rest.starts_with('-') ? 1 : 0;
  std::size_t end = sign;
  while (end < rest.size() && IsDigit(rest[end])) ++end;
  const std::string_view digits = rest.substr(sign, end - sign);
  if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == '0')) return {};
  if ((sign == 1 && digits == "0") || spaces != PaddingFor(end, 2)) return {};
  const std::int64_t value = std::stoll(std::string(rest.substr(0, end)));
  if (value < INT32_MIN || value > INT32_MAX) return {};
  text.remove_prefix(spaces + end);
  return value;
}

// An azimuth from 0.0 to 360.0 with one decimal, right-aligned in at least four
// characters; its value in tenths of a degree.
std::optional<std::int64_t> ConsumeAzimuth(std::string_view& text) {
  const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
  const std::string_view number = text.substr(spaces);
  std::size_t point = 0;
  while (point < number.size() && IsDigit(number[point])) ++point;
  if (point == 0 || point > 3 || (point > 1 && number.front() == '0')) return {};
  if (number.size() < point + 2 || number[point] != '.' || !IsDigit(number[point + 1])) return {};
  const std::size_t width = point + 2;
  if (spaces != PaddingFor(width, 4)) return {};
  const std::int64_t tenths =
      std::stoll(std::string(number.substr(0, point))) * 10 + (number[point + 1] - '0');
  if (tenths > kMostTenths) return {};
  text.remove_prefix(spaces + width);
  return tenths;
}

// What an event line says.
struct EventLine {
  engine::CrossingKind kind;
  std::int64_t hour;
  std::int64_t minute;
  std::int64_t azimuthTenths;
};

// "Восход солнца в HH:MM, азимут A" or "Заход ...", or the time alone when the
// sun was exactly on the horizon at one end of the hour.
std::optional<EventLine> ReadEventLine(std::string_view line) {
  EventLine event{engine::CrossingKind::Level, 0, 0, 0};
  if (Consume(line, kRisingPrefix)) {
    event.kind = engine::CrossingKind::Rise;
  } else if (Consume(line, kSettingPrefix)) {
    event.kind = engine::CrossingKind::Set;
  }
  const auto hour = ConsumeHoursOrMinutes(line);
  if (!hour || !Consume(line, ":")) return {};
  const auto minute = ConsumeHoursOrMinutes(line);
  if (!minute || !Consume(line, kAzimuthLabel)) return {};
  const auto azimuth = ConsumeAzimuth(line);
  if (!azimuth || !line.empty()) return {};
  event.hour = *hour;
  event.minute = *minute;
  event.azimuthTenths = *azimuth;
  return event;
}

// The event lines from the second line of the list on, up to the first line that is none.
std::vector<EventLine> ReadEventLines(const std::vector<std::string>& list) {
  std::vector<EventLine> events;
  for (std::size_t i = 1; i < list.size(); ++i) {
    const auto event = ReadEventLine(list[i]);
    if (!event) break;
    events.push_back(*event);
  }
  return events;
}

engine::DaySummary SummaryOfLine(std::string_view line) {
  if (line == kAllDayDown) return engine::DaySummary::AlwaysDown;
  if (line == kAllDayUp) return engine::DaySummary::AlwaysUp;
  if (line == kNoRising) return engine::DaySummary::NoRise;
  if (line == kNoSetting) return engine::DaySummary::NoSet;
  return engine::DaySummary::None;
}

void CheckEventValues(const std::vector<EventLine>& lines, const engine::DayEvents& events) {
  fuzz::Require(events.Crossings.size() == lines.size(), "one event value per event line");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const engine::HorizonCrossing& value = events.Crossings[i];
    // The line rounds the azimuth to a tenth, halves up; ten times a double is exact in long double.
    const bool sameAzimuth =
        std::fabs(static_cast<long double>(value.Azimuth) * 10 - lines[i].azimuthTenths) <= 0.5L;
    fuzz::Require(value.Kind == lines[i].kind && value.Hour == lines[i].hour &&
                      value.Minute == lines[i].minute && sameAzimuth,
                  "an event value says what its line says");
  }
}

std::string HeaderOf(const engine::AlmanacInput& in) {
  return "Широта: " + in.Latitude.Text + " Долгота: " + in.Longitude.Text + " Зона: " + in.Zone.Text +
         " Дата: " + in.Day.Text + "/" + in.Month.Text + "/" + in.Year.Text;
}

void CheckBlock(const std::vector<std::string>& list, const engine::DayEvents& events) {
  const std::vector<EventLine> read = ReadEventLines(list);
  CheckEventValues(read, events);
  const std::size_t summary = 1 + read.size();
  const std::size_t last = list.size() - 1;
  fuzz::Require(list.size() >= 2 && list[last].empty(), "a block ends with an empty line");
  const std::string_view found = summary < last ? std::string_view(list[summary]) : std::string_view{};
  fuzz::Require(summary == last || (summary + 1 == last && SummaryOfLine(found) != engine::DaySummary::None),
                "between the header and the empty line: event lines, then at most one summary", found);
  fuzz::Require(events.Summary == SummaryOfLine(found), "the summary value says what its line says", found);

  const auto any = [&](engine::CrossingKind kind) {
    return std::any_of(read.begin(), read.end(), [&](const EventLine& e) { return e.kind == kind; });
  };
  const bool rose = any(engine::CrossingKind::Rise);
  const bool set = any(engine::CrossingKind::Set);
  if (!rose && !set) {
    fuzz::Require(found.empty() || found == kAllDayDown || found == kAllDayUp,
                  "a day without events is all down, all up or, on the horizon, nothing", found);
  } else {
    const std::string_view expected = !rose ? kNoRising : (!set ? kNoSetting : std::string_view{});
    fuzz::Require(found == expected, "the summary names the event the day lacks", found);
  }
}

void CheckFault(const std::vector<std::string>& list, std::string_view message,
                const engine::DayEvents& events) {
  fuzz::Require(message == platform::kInvalidOperation || message == platform::kDivisionByZero ||
                    message == platform::kOverflow,
                "a fault carries one of the three messages", message);
  const std::vector<EventLine> read = ReadEventLines(list);
  fuzz::Require(read.size() + 1 == list.size(), "a fault leaves only event lines after the header",
                list.back());
  CheckEventValues(read, events);
  fuzz::Require(events.Summary == engine::DaySummary::None, "a fault leaves no summary");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines = fuzz::InputLines(data, size, kInputLines);
  engine::InputField fields[std::size(kFieldMinima)];
  for (std::size_t i = 0; i < std::size(fields); ++i) fields[i] = FieldOf(lines[i], kFieldMinima[i]);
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
    fuzz::Require(!list.empty() && list.front() == HeaderOf(input), "the header comes first");
    CheckFault(list, fault.what(), events);
    return 0;
  }
  fuzz::Require(!list.empty() && list.front() == HeaderOf(input), "the header comes first");
  CheckBlock(list, events);
  return 0;
}
