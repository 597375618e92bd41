// RunAlmanac on any six fields: a whole block (header, event lines, at most one
// summary that agrees with them, an empty line), or a floating-point fault
// after the header and the event lines of the hours before it.
//
// Input: one line per field (latitude, longitude, zone, day, month, year), the
// field's text; its value is what a spin edit yields for it, or the number
// after a tab when there is one, so that text and value can differ.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "almanac_run.h"
#include "check.h"
#include "float_fault.h"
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
constexpr std::int64_t kMostTenths = 3600;  // of an azimuth, 360.0 degrees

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
bool ConsumeHoursOrMinutes(std::string_view& text) {
  const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
  const std::string_view rest = text.substr(spaces);
  const std::size_t sign = rest.starts_with('-') ? 1 : 0;
  std::size_t end = sign;
  while (end < rest.size() && IsDigit(rest[end])) ++end;
  const std::string_view digits = rest.substr(sign, end - sign);
  if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == '0')) return false;
  if ((sign == 1 && digits == "0") || spaces != PaddingFor(end, 2)) return false;
  const std::int64_t value = std::stoll(std::string(rest.substr(0, end)));
  if (value < INT32_MIN || value > INT32_MAX) return false;
  text.remove_prefix(spaces + end);
  return true;
}

// An azimuth from 0.0 to 360.0 with one decimal, right-aligned in at least four characters.
bool ConsumeAzimuth(std::string_view& text) {
  const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
  const std::string_view number = text.substr(spaces);
  std::size_t point = 0;
  while (point < number.size() && IsDigit(number[point])) ++point;
  if (point == 0 || point > 3 || (point > 1 && number.front() == '0')) return false;
  if (number.size() < point + 2 || number[point] != '.' || !IsDigit(number[point + 1])) return false;
  const std::size_t width = point + 2;
  if (spaces != PaddingFor(width, 4)) return false;
  const std::int64_t tenths =
      std::stoll(std::string(number.substr(0, point))) * 10 + (number[point + 1] - '0');
  if (tenths > kMostTenths) return false;
  text.remove_prefix(spaces + width);
  return true;
}

// "Восход солнца в HH:MM, азимут A" or "Заход ...", or the time alone when the
// sun was exactly on the horizon at one end of the hour.
bool IsEventLine(std::string_view line) {
  if (!Consume(line, kRisingPrefix)) Consume(line, kSettingPrefix);
  return ConsumeHoursOrMinutes(line) && Consume(line, ":") && ConsumeHoursOrMinutes(line) &&
         Consume(line, kAzimuthLabel) && ConsumeAzimuth(line) && line.empty();
}

bool IsSummary(std::string_view line) {
  return line == kAllDayDown || line == kAllDayUp || line == kNoRising || line == kNoSetting;
}

std::string HeaderOf(const engine::AlmanacInput& in) {
  return "Широта: " + in.Latitude.Text + " Долгота: " + in.Longitude.Text + " Зона: " + in.Zone.Text +
         " Дата: " + in.Day.Text + "/" + in.Month.Text + "/" + in.Year.Text;
}

// The event lines from the second line on; returns where they stop.
std::size_t CheckEventLines(const std::vector<std::string>& list, bool& rose, bool& set) {
  std::size_t i = 1;
  for (; i < list.size() && IsEventLine(list[i]); ++i) {
    rose = rose || list[i].starts_with(kRisingPrefix);
    set = set || list[i].starts_with(kSettingPrefix);
  }
  return i;
}

void CheckBlock(const std::vector<std::string>& list) {
  bool rose = false;
  bool set = false;
  const std::size_t summary = CheckEventLines(list, rose, set);
  const std::size_t last = list.size() - 1;
  fuzz::Require(list.size() >= 2 && list[last].empty(), "a block ends with an empty line");
  fuzz::Require(summary == last || (summary + 1 == last && IsSummary(list[summary])),
                "between the header and the empty line: event lines, then at most one summary",
                summary < list.size() ? list[summary] : "");
  const std::string_view found = summary == last ? std::string_view{} : std::string_view(list[summary]);
  if (!rose && !set) {
    fuzz::Require(found.empty() || found == kAllDayDown || found == kAllDayUp,
                  "a day without events is all down, all up or, on the horizon, nothing", found);
  } else {
    const std::string_view expected = !rose ? kNoRising : (!set ? kNoSetting : std::string_view{});
    fuzz::Require(found == expected, "the summary names the event the day lacks", found);
  }
}

void CheckFault(const std::vector<std::string>& list, std::string_view message) {
  fuzz::Require(message == engine::kInvalidOperation || message == engine::kDivisionByZero ||
                    message == engine::kOverflow,
                "a fault carries one of the three messages", message);
  bool rose = false;
  bool set = false;
  fuzz::Require(CheckEventLines(list, rose, set) == list.size(),
                "a fault leaves only event lines after the header", list.back());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines = fuzz::InputLines(data, size, std::size(kFieldMinima));
  engine::InputField fields[std::size(kFieldMinima)];
  for (std::size_t i = 0; i < lines.size(); ++i) fields[i] = FieldOf(lines[i], kFieldMinima[i]);
  const engine::AlmanacInput input{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};

  std::vector<std::string> list;
  try {
    engine::RunAlmanac(input, list);
  } catch (const engine::FloatFault& fault) {
    fuzz::Require(!list.empty() && list.front() == HeaderOf(input), "the header comes first");
    CheckFault(list, fault.what());
    return 0;
  }
  fuzz::Require(!list.empty() && list.front() == HeaderOf(input), "the header comes first");
  CheckBlock(list);
  return 0;
}
