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

// A zone's own place and the table of the database that gives it.
struct ZonePlaceFound {
  ZonePlace Place;
  const char* Table;  // "zone1970.tab" or "zone.tab"
};

// The place of `zoneName` in the system's time zone database (in TZDIR when it
// is set, else /usr/share/zoneinfo): its line in zone1970.tab, else in
// zone.tab, which keeps a place for each country's zone that zone1970.tab folds
// into another (Europe/Oslo into Europe/Berlin); for an old name that links to
// a zone (Asia/Calcutta), that zone's. Empty when none of these has a line.
std::optional<ZonePlaceFound> PlaceOfZone(std::string_view zoneName);

// The same from the table's text.
std::optional<ZonePlace> PlaceOfZoneIn(std::string_view table, std::string_view zoneName);

}  // namespace tavrel
