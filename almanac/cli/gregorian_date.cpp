/*
 * Accepts Gregorian dates from 1583 on and steps a date to the next day, both by the same month
 * lengths.
 */
#include "gregorian_date.h"

namespace tavrel {
namespace {

constexpr std::int32_t kFirstGregorianYear = 1583;

bool IsLeapYear(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int32_t DaysInMonth(std::int32_t month, std::int32_t year) {
  constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool IsRealGregorianDate(const GregorianDate& date) {
  // The month's range is tested before DaysInMonth uses it as an array index.
  return date.Year >= kFirstGregorianYear && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
         date.Day <= DaysInMonth(date.Month, date.Year);
}

GregorianDate NextDay(const GregorianDate& date) {
  // The braces hold day, month, year: {28, 2, 2023} gives {1, 3, 2023}.
  if (date.Day < DaysInMonth(date.Month, date.Year)) return {date.Day + 1, date.Month, date.Year};
  if (date.Month < 12) return {1, date.Month + 1, date.Year};
  return {1, 1, date.Year + 1};
}

}  // namespace tavrel
