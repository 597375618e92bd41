/*
 * Validates Gregorian dates and steps them by one day, taking month lengths from DaysInMonth.
 */
#include "almanac/text/gregorian_date.h"

#include "engine/constants.h"
#include "platform/text/gregorian_calendar.h"

namespace tavrel {

using platform::DaysInMonth;

bool IsRealGregorianDate(const GregorianDate& date) {
  // The month's range is tested before DaysInMonth is called, so it gets only months 1 to 12 here.
  return date.Year >= engine::kGregorianYear && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
         date.Day <= DaysInMonth(date.Month, date.Year);
}

GregorianDate NextDay(const GregorianDate& date) {
  if (date.Day < DaysInMonth(date.Month, date.Year)) return {date.Day + 1, date.Month, date.Year};
  if (date.Month < 12) return {1, date.Month + 1, date.Year};
  return {1, 1, date.Year + 1};
}

}  // namespace tavrel
