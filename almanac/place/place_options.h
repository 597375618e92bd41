#pragma once

#include <chrono>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <date/date.h>

#include "almanac/place/place_day.h"
#include "almanac/place/place_option_texts.h"
#include "almanac/place/places_file.h"
#include "almanac/zones/zone_clock.h"

namespace tavrel {

// What is wrong with the place options, as one line for the user.
class PlaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The source of a place given by --lat and --lon.
inline constexpr const char* kGivenPlace = "given";

// A place, its clock and the first local date of the days asked for.
struct PlaceRequest {
  double LatitudeDeg = 0;   // north positive
  double LongitudeDeg = 0;  // east positive
  ZoneClock Clock{std::chrono::minutes(0)};
  date::year_month_day First;
  double ElevationMetres = 0;  // the observer's height above the land around
  // Of --place: the name as its list gives it; empty otherwise.
  std::string PlaceName;
  // Where the place came from: --place's list (a file's path, "zone1970.tab" or "zone.tab"), the table of
  // --tz's own place, or "given" for --lat and --lon.
  std::string PlaceSource = kGivenPlace;
  // When --place's name stands for several places: the one taken and the others, as PlaceChoiceText names
  // them.
  std::string PlaceChoice;
  std::vector<std::string> OtherPlaces;
};

// The observer's heights --elevation takes, metres.
inline constexpr double kMaxElevationMetres = 10000;

// Reads the place options: --lat and --lon, or the place of --tz from the
// zone table; the clock of --tz, of --utc-offset or the system's local zone;
// --date or today on that clock at `now`. Throws PlaceError naming what is
// wrong. The lines of the user's list that --place does not use, bad ones and
// later ones of its name, go to `note` as they are read.
PlaceRequest ResolvePlace(const PlaceOptionTexts& texts, std::chrono::system_clock::time_point now,
                          const PlacesListNote& note);

// Notes as lines "tavrel-cli: …" on the stream.
PlacesListNote NotesOn(std::ostream& err);

// One line for stderr when --place's name stood for several places: the one taken and the others; empty
// otherwise.
std::string OtherPlacesNote(const PlaceRequest& request);

// What the almanac of a resolved place needs. horizonZenith: radians.
PlaceQuery PlaceQueryOf(const PlaceRequest& request, double horizonZenith);

}  // namespace tavrel
