#include "almanac/place/place_options.h"

#include <charconv>

#include "almanac/text/angle_text.h"
#include "almanac/text/clock_text.h"
#include "almanac/zones/zone_places.h"
#include "engine/constants.h"

namespace tavrel {
namespace {

double AngleOrThrow(const std::string& text, const char* option, char positive, char negative, double limit) {
  const auto degrees = AngleOf(text, positive, negative);
  if (!degrees || *degrees < -limit || *degrees > limit) {
    const std::string range = "-" + DegreesText(limit) + " to " + DegreesText(limit);
    const std::string examples =
        positive == 'N' ? "55.7558, 33.8688S, 55:45:21N" : "37.6173, 151.2093E, 37:37:02E";
    throw PlaceError(std::string(option) + " takes degrees from " + range + " (" + examples + "), not \"" +
                     text + "\"");
  }
  return *degrees;
}

ZoneClock ClockOf(const PlaceOptionTexts& texts) {
  if (texts.Zone && texts.UtcOffset) throw PlaceError("--tz and --utc-offset exclude each other");
  if (texts.Zone) {
    const std::optional<ZoneClock> zone = ZoneNamed(*texts.Zone);
    if (!zone) throw PlaceError("--tz: no zone \"" + *texts.Zone + "\" in the system's time zone database");
    return *zone;
  }
  if (texts.UtcOffset) {
    const auto offset = UtcOffsetOf(*texts.UtcOffset);
    if (!offset) {
      throw PlaceError("--utc-offset takes +HH:MM or -HH:MM from -14:00 to +14:00, not \"" +
                       *texts.UtcOffset + "\"");
    }
    return ZoneClock(*offset);
  }
  const std::optional<ZoneClock> local = LocalZone();
  if (!local)
    throw PlaceError(
        "the system's local zone (TZ) is not in its time zone database; give --tz or --utc-offset");
  return *local;
}

}  // namespace

PlaceRequest ResolvePlace(const PlaceOptionTexts& texts, std::chrono::system_clock::time_point now) {
  if (texts.Latitude.has_value() != texts.Longitude.has_value())
    throw PlaceError(texts.Latitude ? "--lat needs --lon" : "--lon needs --lat");
  if (!texts.Latitude && !texts.Zone)
    throw PlaceError("a place needs --lat and --lon, or --tz NAME for the zone's own place");

  PlaceRequest request;
  request.Clock = ClockOf(texts);
  if (texts.Latitude) {
    request.LatitudeDeg = AngleOrThrow(*texts.Latitude, "--lat", 'N', 'S', 90);
    request.LongitudeDeg = AngleOrThrow(*texts.Longitude, "--lon", 'E', 'W', 180);
  } else {
    const auto found = PlaceOfZone(*texts.Zone);
    if (!found)
      throw PlaceError("--tz " + *texts.Zone +
                       " has no place in zone1970.tab or zone.tab; give --lat and --lon");
    request.LatitudeDeg = found->Place.LatitudeDeg;
    request.LongitudeDeg = found->Place.LongitudeDeg;
    request.PlaceTable = found->Table;
  }
  if (texts.Date) {
    const auto first = PlaceDateOf(*texts.Date);
    if (!first) {
      throw PlaceError("--date takes a real date YYYY-MM-DD from " + std::to_string(engine::kGregorianYear) +
                       "-01-01 on, not \"" + *texts.Date + "\"");
    }
    request.First = *first;
  } else {
    request.First = date::year_month_day{request.Clock.Today(now)};
  }
  return request;
}

PlaceQuery PlaceQueryOf(const PlaceRequest& request, double horizonZenith) {
  return {request.LatitudeDeg,
          request.LongitudeDeg,
          request.Clock,
          horizonZenith,
          DegreesText(request.LatitudeDeg),
          DegreesText(request.LongitudeDeg),
          request.Clock.Name()};
}

}  // namespace tavrel
