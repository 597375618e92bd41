/*
 * Turns the place options as typed into a PlaceRequest, and that into the PlaceQuery the almanac
 * of a day works from. ResolvePlace refuses bad combinations first, then settles the clock, the
 * coordinates, the first date and the elevation. The clock comes before the date because a missing
 * --date means today on that clock. Failures of the zone files and tables are rethrown as
 * PlaceError, so the caller gets them as it gets a badly typed option.
 */
#include "almanac/place/place_options.h"

#include <charconv>
#include <ostream>

#include "almanac/place/place_lookup.h"
#include "almanac/place/places_file.h"
#include "almanac/text/angle_text.h"
#include "almanac/text/clock_text.h"
#include "almanac/zones/zone_places.h"
#include "engine/constants.h"
#include "engine/horizon_dip.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

// The limits themselves pass: with a limit of 90, 90 is taken and 90.5 refused. `positive` also
// picks the examples in the refusal, 'N' those of a latitude, another letter those of a longitude.
double AngleOrThrow(const std::string& text, const char* option, char positive, char negative, double limit) {
  const auto degrees = AngleOf(text, positive, negative);
  if (!degrees || *degrees < -limit || *degrees > limit) {
    const std::string range = "-" + DegreesText(limit) + " to " + DegreesText(limit);
    const std::string examples =
        positive == 'N' ? "55.7558, 33.8688S, 55:45:21N" : "37.6173, 151.2093E, 37:37:02E";
    throw PlaceError(std::string(option) + " takes degrees from " + range + " (" + examples + "), not " +
                     platform::QuotedText(text));
  }
  return *degrees;
}

ZoneClock ClockOf(const PlaceOptionTexts& texts) {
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
  // With neither option the system's zone is the clock; when it cannot be had, its reason goes
  // into the refusal along with the options that avoid it.
  std::string refusal;
  const std::optional<ZoneClock> local = LocalZone(&refusal);
  if (!local) throw PlaceError("the system's local zone: " + refusal + "; give --tz or --utc-offset");
  return *local;
}

// The first place of the name, the others kept for the note that names them.
NamedPlace PlaceNamedOrThrow(const std::string& name, const PlacesListNote& note,
                             std::vector<std::string>& others) {
  const std::vector<NamedPlace> places = PlacesNamed(name, note);
  if (places.empty()) {
    const auto listPath = PlacesListPath();
    throw PlaceError("--place: no place " + platform::QuotedText(name) + " in " +
                     (listPath ? platform::EscapedPath(listPath->string()) + ", " : "") +
                     "zone1970.tab, zone.tab or the zones' old names");
  }
  // Starts at 1 because place 0 is the one taken, so a name with a single place adds nothing to
  // `others`.
  for (std::size_t k = 1; k < places.size(); ++k) others.push_back(PlaceChoiceText(places[k]));
  return places.front();
}

// A place's zone may be a zone's name or a UTC offset such as +02:00; the name is tried first, and
// an offset gives a fixed clock.
ZoneClock ClockOfNamedPlace(const NamedPlace& place) {
  if (auto zone = ZoneNamed(place.Zone)) return *zone;
  if (const auto offset = UtcOffsetOf(place.Zone)) return ZoneClock(*offset);
  throw PlaceError("--place " + platform::EscapedText(place.Name) + ": no zone " +
                   platform::QuotedText(place.Zone) + " in the system's time zone database");
}

// from_chars stops at the first character that does not fit, so the check of `end` refuses "35m",
// of which it would read 35. The range is tested in negated form so that "nan", which from_chars
// accepts, fails too.
double ElevationOrThrow(const std::string& text) {
  double metres = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), metres);
  if (error != std::errc() || end != text.data() + text.size() ||
      !(metres >= 0 && metres <= kMaxElevationMetres))
    throw PlaceError("--elevation takes the observer's height in metres from 0 to 10000 (1500, 35.5), not " +
                     platform::QuotedText(text));
  return metres;
}

}  // namespace

PlaceRequest ResolvePlace(const PlaceOptionTexts& texts, std::chrono::system_clock::time_point now,
                          const PlacesListNote& note) {
  // From here on --lat given means --lon given, which lets the code below test Latitude alone and
  // still read Longitude.
  if (texts.Latitude.has_value() != texts.Longitude.has_value())
    throw PlaceError(texts.Latitude ? "--lat needs --lon" : "--lon needs --lat");
  if (texts.Name && texts.Latitude) throw PlaceError("--place and --lat with --lon exclude each other");
  // Past this check, a request without --lat and --place has --tz, so its own place can be looked
  // up below.
  if (!texts.Latitude && !texts.Zone && !texts.Name)
    throw PlaceError("a place needs --lat and --lon, --place NAME, or --tz NAME for the zone's own place");

  PlaceRequest request;
  try {
    if (texts.Name) {
      const NamedPlace place = PlaceNamedOrThrow(*texts.Name, note, request.OtherPlaces);
      // --tz or --utc-offset still set the clock of a place by name.
      request.Clock = texts.Zone || texts.UtcOffset ? ClockOf(texts) : ClockOfNamedPlace(place);
      request.LatitudeDeg = place.LatitudeDeg;
      request.LongitudeDeg = place.LongitudeDeg;
      request.PlaceName = place.Name;
      request.PlaceSource = place.Source;
      request.PlaceChoice = PlaceChoiceText(place);
    } else {
      request.Clock = ClockOf(texts);
    }
  } catch (const ZoneFileError& error) {
    throw PlaceError(error.what());
  } catch (const ZoneTableError& error) {
    throw PlaceError("--place " + platform::EscapedText(*texts.Name) + ": " + error.what());
  }
  // Coordinates typed here win over the zone's own place: a --tz beside them only sets the clock,
  // and PlaceSource keeps its default.
  if (texts.Latitude) {
    request.LatitudeDeg = AngleOrThrow(*texts.Latitude, "--lat", 'N', 'S', 90);
    request.LongitudeDeg = AngleOrThrow(*texts.Longitude, "--lon", 'E', 'W', 180);
  } else if (!texts.Name) {
    std::optional<ZonePlaceFound> found;
    try {
      found = PlaceOfZone(*texts.Zone);
    } catch (const ZoneTableError& error) {
      throw PlaceError("--tz " + platform::EscapedText(*texts.Zone) + ": " + error.what());
    }
    if (!found)
      throw PlaceError("--tz " + platform::EscapedText(*texts.Zone) +
                       " has no place in zone1970.tab or zone.tab; give --lat and --lon");
    request.LatitudeDeg = found->Place.LatitudeDeg;
    request.LongitudeDeg = found->Place.LongitudeDeg;
    request.PlaceSource = found->Table;
  }
  if (texts.Date) {
    const auto first = PlaceDateOf(*texts.Date);
    if (!first) {
      throw PlaceError("--date takes a real date YYYY-MM-DD from " + std::to_string(engine::kGregorianYear) +
                       "-01-01 on, not " + platform::QuotedText(*texts.Date));
    }
    request.First = *first;
  } else {
    // At 23:30 UTC, for example, a clock at +02:00 already reads the next date.
    request.First = date::year_month_day{request.Clock.Today(now)};
  }
  if (texts.Elevation) request.ElevationMetres = ElevationOrThrow(*texts.Elevation);
  return request;
}

// The returned function holds the stream by reference, so `err` must outlive it.
PlacesListNote NotesOn(std::ostream& err) {
  return [&err](const std::string& note) { err << "tavrel-cli: " << note << '\n'; };
}

std::string OtherPlacesNote(const PlaceRequest& request) {
  if (request.OtherPlaces.empty()) return "";
  std::string note = "tavrel-cli: --place took " + request.PlaceChoice + "; the name also stands for ";
  for (std::size_t k = 0; k < request.OtherPlaces.size(); ++k) {
    if (k > 0) note += ", ";
    note += request.OtherPlaces[k];
  }
  return note + " (--lat and --lon, or a line of places.txt, choose another)\n";
}

// The values fill PlaceQuery's fields by position, so this list must follow their order of
// declaration. Ephemeris is left to its default, a new one for each query made here, shared by
// that query's copies. The header's texts are formed from the degrees, not taken as typed.
PlaceQuery PlaceQueryOf(const PlaceRequest& request, double horizonZenith) {
  return {request.LatitudeDeg,
          request.LongitudeDeg,
          request.Clock,
          horizonZenith,
          DegreesText(request.LatitudeDeg),
          DegreesText(request.LongitudeDeg),
          request.Clock.Name(),
          engine::HorizonDip(request.ElevationMetres)};
}

}  // namespace tavrel
