#pragma once

#include <string>
#include <vector>

#include "almanac/place/places_file.h"

namespace tavrel {

// A place that --place found by its name, as a list writes it, and where.
struct NamedPlace : ListedPlace {
  std::string Source;  // the user's list's path, "zone1970.tab" or "zone.tab"
};

// Every place `name` stands for, matched folded (FoldedPlaceName), the one to
// take first: the first place of that name in the user's list (PlacesListPath),
// so that a name of one's own shadows a city of the tables; then the cities of
// zone1970.tab and zone.tab; then, when the tables have none, those of the
// database's links, its old names (Kiev, Saigon), each at the place of the zone it links to and by that
// zone's city. A zone of the tables comes once, whatever names lead to it.
// The list's bad lines and its later lines of the name go to `note`. Throws
// PlaceError when the list's line of the name is bad or the list is there but
// cannot be read, ZoneTableError for a table that is there but cannot be read.
std::vector<NamedPlace> PlacesNamed(const std::string& name, const PlacesListNote& note);

// "Name (source, zone)": how a refusal or a note names one of several places.
std::string PlaceChoiceText(const NamedPlace& place);

}  // namespace tavrel
