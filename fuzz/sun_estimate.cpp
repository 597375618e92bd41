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

#include "calendar/input_fields.h"
#include "check.h"
#include "estimate.h"
#include "input_lines.h"
#include "integer_text.h"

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
  input.date = {NumberOf(lines[0]), NumberOf(lines[1]), NumberOf(lines[2])};
  const auto& fields = ombrin::kInputFields;
  input.latitude_degrees = NumberOf(lines[3], fields[0].Minimum);
  input.latitude_minutes = NumberOf(lines[4], fields[1].Minimum);
  input.latitude_hemisphere = lines[5];
  input.longitude_degrees = NumberOf(lines[6], fields[2].Minimum);
  input.longitude_minutes = NumberOf(lines[7], fields[3].Minimum);
  input.longitude_hemisphere = lines[8];

  const ombrin::SunLines result = ombrin::EstimateSunriseSunset(input);
  if (result.sunrise == ombrin::kPolarDay || result.sunset == ombrin::kPolarNight) {
    fuzz::Require(result.sunrise == ombrin::kPolarDay && result.sunset == ombrin::kPolarNight,
                  "the polar texts come together", result.sunrise + " / " + result.sunset);
    return 0;
  }
  // Each time is |longitude +/- arc| / 15 hours with the arc within 0 to 180 degrees.
  const long double longitude = input.longitude_degrees + input.longitude_minutes / 60.0L;
  const long double mostHours = (std::fabs(longitude) + kMostArc) / kDegreesPerHour;
  fuzz::Require(IsTimeLine(result.sunrise, kSunrisePrefix, mostHours), "a sunrise line", result.sunrise);
  fuzz::Require(IsTimeLine(result.sunset, kSunsetPrefix, mostHours), "a sunset line", result.sunset);
  return 0;
}
