/*
 * Words the numbers and dates that appear on the chart. DecimalText is the base for coordinates,
 * and TwoDigits pads minutes and offsets, so the texts come out the same whatever the locale.
 */
#include "almanac/cli/chart_texts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tavrel {
namespace {

constexpr int kCoordinatePlaces = 4;  // a ten-thousandth of a degree: about 11 m

// Takes 0 to 99; beyond that the first character would be no digit.
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

std::string CoordinateText(double degrees, const char* positive, const char* negative) {
  const std::string text = DecimalText(std::fabs(degrees), kCoordinatePlaces);
  // The hemisphere is chosen after rounding: -0.00001 becomes "0" and gets the positive letter, so
  // no "0° S" appears.
  return text + "° " + (degrees < 0 && text != "0" ? negative : positive);
}

}  // namespace

std::string DecimalText(double value, int places) {
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, places);
  std::string text(digits, result.ptr);
  // Zeros are cut just after a decimal point, so "100" with no places stays whole. "37.5000"
  // becomes "37.5", and "12.0000" becomes "12." and then "12".
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value rounds to "-0.0000", which the trimming leaves as "-0".
  if (text == "-0") text = "0";
  return text;
}

std::string_view MonthAbbreviation(std::int32_t month) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Months count from 1; at() throws std::out_of_range for a month outside 1 to 12, as 0 wraps to
  // a huge index.
  return kMonths.at(static_cast<std::size_t>(month - 1));
}

std::string DayMonthText(const GregorianDate& date) {
  return std::to_string(date.Day) + " " + std::string(MonthAbbreviation(date.Month));
}

std::string DayMonthYearText(const GregorianDate& date) {
  return DayMonthText(date) + " " + std::to_string(date.Year);
}

std::string DurationText(int minutes) {
  // 65 minutes give "1 h 05 min".
  return std::to_string(minutes / 60) + " h " + TwoDigits(minutes % 60) + " min";
}

std::string LatitudeText(double degrees) { return CoordinateText(degrees, "N", "S"); }

std::string LongitudeText(double degrees) { return CoordinateText(degrees, "E", "W"); }

std::string UtcOffsetText(int minutes) {
  // The sign is written apart, since dividing a negative number would give negative digits: -210
  // becomes "UTC-03:30". Zero counts as positive, "UTC+00:00".
  const int magnitude = std::abs(minutes);
  return std::string("UTC") + (minutes < 0 ? "-" : "+") + TwoDigits(magnitude / 60) + ":" +
         TwoDigits(magnitude % 60);
}

}  // namespace tavrel
