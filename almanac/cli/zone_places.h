#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

// The principal place of a zone, as the time zone database gives it.
struct ZonePlace {
  double LatitudeDeg;   // north positive
  double LongitudeDeg;  // east positive
};

// The place of `zoneName` in zone1970.tab of the system's time zone database
// (in TZDIR when it is set, else /usr/share/zoneinfo). Empty when the table
// has no line for that name or cannot be read.
std::optional<ZonePlace> PlaceOfZone(std::string_view zoneName);

// The same from the table's text.
std::optional<ZonePlace> PlaceOfZoneIn(std::string_view table, std::string_view zoneName);

}  // namespace tavrel
