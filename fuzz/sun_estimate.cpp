// The Ombrin estimate on any date and coordinates: always the two computed
// lines, or the two polar texts, together.
//
// Input: one line each for day, month, year, latitude degrees, latitude
// minutes, latitude hemisphere, longitude degrees, longitude minutes,
// longitude hemisphere; a number that does not read is 0, or the field's
// minimum for the four number fields.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/estimate/estimate.h"
#include "calendar/input_fields.h"
#include "fuzz/check.h"
#include "fuzz/input_lines.h"
#include "platform/text/integer_text.h"

namespace {

constexpr std::string_view kSunrisePrefix = "Восход - ";
constexpr std::string_view kSunsetPrefix = "Заход   - ";
constexpr std::string_view kHoursUnit = " час. ";
constexpr std::string_view kMinutesUnit = " мин.";
constexpr long double kMostArc = 180;  // degrees, of the hour angle at the horizon
constexpr long double kDegreesPerHour = 15;
constexpr std::size_t kInputLines = 9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "<prefix>HH час. MM мин.": hours of at least two digits, zero-padded to two,
// minutes of exactly two and below 60; the hours, at most `mostHours`.
bool IsTimeLine(std::string_view line, std::string_view prefix, long double mostHours) {
  if (!line.starts_with(prefix)) return false;
  line.remove_prefix(prefix.size());
  std::size_t digits = 0;
  while (digits < line.size() && IsDigit(line[digits])) ++digits;
  if (digits < 2 || (digits > 2 && line.front() == '0') || digits > 18) return false;
  if (std::stoll(std::string(line.substr(0, digits))) > mostHours) return false;
  line.remove_prefix(digits);
  if (!line.starts_with(kHoursUnit)) return false;
  line.remove_prefix(kHoursUnit.size());
  return line.size() == 2 + kMinutesUnit.size() && IsDigit(line[0]) && line[0] < '6' && IsDigit(line[1]) &&
         line.substr(2) == kMinutesUnit;
}

std::int32_t NumberOf(std::string_view line, std::int32_t minimum = 0) {
  return platform::SpinValueOf(line, minimum);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines = fuzz::InputLines(data, size, kInputLines);
  ombrin::EstimateInput input;
  input.Date = {NumberOf(lines[0]), NumberOf(lines[1]), NumberOf(lines[2])};
  const auto& fields = ombrin::kInputFields;
  input.LatitudeDegrees = NumberOf(lines[3], fields[0].Minimum);
  input.LatitudeMinutes = NumberOf(lines[4], fields[1].Minimum);
  input.LatitudeHemisphere = lines[5];
  input.LongitudeDegrees = NumberOf(lines[6], fields[2].Minimum);
  input.LongitudeMinutes = NumberOf(lines[7], fields[3].Minimum);
  input.LongitudeHemisphere = lines[8];

  const ombrin::SunLines result = ombrin::EstimateSunriseSunset(input);
  if (result.Sunrise == ombrin::kPolarDay || result.Sunset == ombrin::kPolarNight) {
    fuzz::Require(result.Sunrise == ombrin::kPolarDay && result.Sunset == ombrin::kPolarNight,
                  "the polar texts come together", result.Sunrise + " / " + result.Sunset);
    return 0;
  }
  // Each time is |longitude +/- arc| / 15 hours with the arc within 0 to 180 degrees.
  const long double longitude = input.LongitudeDegrees + input.LongitudeMinutes / 60.0L;
  const long double mostHours = (std::fabs(longitude) + kMostArc) / kDegreesPerHour;
  fuzz::Require(IsTimeLine(result.Sunrise, kSunrisePrefix, mostHours), "a sunrise line", result.Sunrise);
  fuzz::Require(IsTimeLine(result.Sunset, kSunsetPrefix, mostHours), "a sunset line", result.Sunset);
  return 0;
}
