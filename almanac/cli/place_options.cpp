/*
 * Turns the raw place texts into a checked PlaceRequest: the clock first, then the coordinates,
 * then the first day. That order matters, because without --date the first day is today on the
 * clock just chosen. A zone name can serve twice, as the clock and, when no coordinates are given,
 * as the place. Input that can't be used leaves as a PlaceError with a text for the user.
 */
#include "almanac/cli/place_options.h"

#include <charconv>

#include "almanac/cli/angle_text.h"
#include "almanac/cli/zone_places.h"
#include "platform/quoted_text.h"

namespace tavrel {
namespace {

// The limit is inclusive and the same on both sides: with 90, "90" passes and "90.5" is refused.
// The two letters are the hemispheres that the text may carry.
double AngleOrThrow(const std::string& text, const char* option, char positive, char negative, double limit) {
  const auto degrees = AngleOf(text, positive, negative);
  if (!degrees || *degrees < -limit || *degrees > limit) {
    const std::string range = "-" + DegreesText(limit) + " to " + DegreesText(limit);
    // The positive letter also tells a latitude from a longitude, so the examples fit the option.
    const std::string examples =
        positive == 'N' ? "55.7558, 33.8688S, 55:45:21N" : "37.6173, 151.2093E, 37:37:02E";
    throw PlaceError(std::string(option) + " takes degrees from " + range + " (" + examples + "), not " +
                     platform::QuotedText(text));
  }
  return *degrees;
}

// An explicit zone or offset comes before the system's zone. Giving both is refused rather than
// ranked.
ZoneClock ClockOf(const PlaceTexts& texts) {
  if (texts.Zone && texts.UtcOffset) throw PlaceError("--tz and --utc-offset exclude each other");
  if (texts.Zone) {
    const std::optional<ZoneClock> zone = ZoneNamed(*texts.Zone);
    if (!zone)
      throw PlaceError("--tz: no zone " + platform::QuotedText(*texts.Zone) +
                       " in the system's time zone database");
    return *zone;
  }
  if (texts.UtcOffset) {
    const auto offset = UtcOffsetOf(*texts.UtcOffset);
    if (!offset) {
      throw PlaceError("--utc-offset takes +HH:MM or -HH:MM from -14:00 to +14:00, not " +
                       platform::QuotedText(*texts.UtcOffset));
    }
    return ZoneClock(*offset);
  }
  std::string refusal;
  const std::optional<ZoneClock> local = LocalZone(&refusal);
  if (!local) throw PlaceError("the system's local zone: " + refusal + "; give --tz or --utc-offset");
  return *local;
}

}  // namespace

std::optional<date::year_month_day> PlaceDateOf(std::string_view text) {
  // The length is tested first, which keeps the fixed positions here and in the loop within the
  // text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {};
  std::size_t start = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t length = k == 0 ? 4 : 2;
    for (std::size_t i = start; i < start + length; ++i) {
      // Needed before from_chars, which would take a minus sign and would read "1x" as 1.
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    std::from_chars(text.data() + start, text.data() + start + length, parts[k]);
    // Steps over the field and its dash: the fields start at 0, 5 and 8.
    start += length + 1;
  }
  const date::year_month_day day{date::year(parts[0]), date::month(static_cast<unsigned>(parts[1])),
                                 date::day(static_cast<unsigned>(parts[2]))};
  // ok() refuses days that don't exist, such as 2023-02-29 or a month 13.
  if (!day.ok() || parts[0] < kFirstPlaceYear) return std::nullopt;
  return day;
}

PlaceRequest ResolvePlace(const PlaceTexts& texts, std::chrono::system_clock::time_point now) {
  // True when exactly one of the two is given; from here on, testing the latitude answers for
  // both.
  if (texts.Latitude.has_value() != texts.Longitude.has_value())
    throw PlaceError(texts.Latitude ? "--lat needs --lon" : "--lon needs --lat");
  if (!texts.Latitude && !texts.Zone)
    throw PlaceError("a place needs --lat and --lon, or --tz NAME for the zone's own place");

  PlaceRequest request;
  // Also proves the zone's name, so an unknown --tz is reported as such before its place is looked
  // up.
  request.Clock = ClockOf(texts);
  // Coordinates win over the zone's own place; --tz then sets only the clock.
  if (texts.Latitude) {
    request.LatitudeDeg = AngleOrThrow(*texts.Latitude, "--lat", 'N', 'S', 90);
    request.LongitudeDeg = AngleOrThrow(*texts.Longitude, "--lon", 'E', 'W', 180);
  } else {
    std::optional<ZonePlaceFound> found;
    try {
      // A failure of the table itself arrives as an exception, a zone without a place as an empty
      // result; each gets its own message.
      found = PlaceOfZone(*texts.Zone);
    } catch (const ZoneTableError& error) {
      throw PlaceError("--tz " + platform::EscapedText(*texts.Zone) + ": " + error.what());
    }
    if (!found)
      throw PlaceError("--tz " + platform::EscapedText(*texts.Zone) +
                       " has no place in zone1970.tab or zone.tab; give --lat and --lon");
    request.LatitudeDeg = found->Place.LatitudeDeg;
    request.LongitudeDeg = found->Place.LongitudeDeg;
    request.PlaceTable = found->Table;
  }
  if (texts.Date) {
    const auto first = PlaceDateOf(*texts.Date);
    if (!first) {
      throw PlaceError("--date takes a real date YYYY-MM-DD from " + std::to_string(kFirstPlaceYear) +
                       "-01-01 on, not " + platform::QuotedText(*texts.Date));
    }
    request.First = *first;
  } else {
    // The date is the clock's, not UTC's: at 23:30 UTC on 1 May, a clock at +03:00 starts with 2
    // May.
    request.First = date::year_month_day{request.Clock.Today(now)};
  }
  return request;
}

}  // namespace tavrel
