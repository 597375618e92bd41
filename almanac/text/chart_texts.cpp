/*
 * Builds the English labels of dates, durations and coordinates, the longer date text extending
 * the shorter one.
 */
#include "almanac/text/chart_texts.h"

#include <array>
#include <cmath>

#include "almanac/text/angle_text.h"
#include "almanac/text/event_names.h"

namespace tavrel {
namespace {

// As the json gives the degrees, with the hemisphere's letter for the sign.
std::string CoordinateText(double degrees, char positive, char negative) {
  // The sign goes before rounding because the letter carries it. A value such as -0.0000001 rounds
  // to "0" and so takes the positive letter, not S or W.
  const std::string text = DegreesText(std::fabs(degrees));
  // What reads as 0 has no side.
  return text + "° " + HemisphereOf(text == "0" ? 0 : degrees, positive, negative);
}

}  // namespace

std::string_view MonthAbbreviation(std::int32_t month) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // at() throws std::out_of_range for a month outside 1 to 12; month 0 wraps to a huge index.
  return kMonths.at(static_cast<std::size_t>(month - 1));
}

std::string DayMonthText(const GregorianDate& date) {
  return std::to_string(date.Day) + " " + std::string(MonthAbbreviation(date.Month));
}

std::string DayMonthYearText(const GregorianDate& date) {
  return DayMonthText(date) + " " + std::to_string(date.Year);
}

std::string DurationText(int minutes) {
  // 1053 minutes split into 17 and 33, giving "17 h 33 min".
  return std::to_string(minutes / 60) + " h " + TwoDigits(minutes % 60) + " min";
}

std::string LatitudeText(double degrees) { return CoordinateText(degrees, 'N', 'S'); }

std::string LongitudeText(double degrees) { return CoordinateText(degrees, 'E', 'W'); }

}  // namespace tavrel
