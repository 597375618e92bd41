#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
// a zone (Asia/Calcutta), that zone's. Empty when none of these has a line
// with a place on the globe; ZoneTableError when a table is there but cannot
// be read (a FIFO, say, which is not waited on).
std::optional<ZonePlaceFound> PlaceOfZone(std::string_view zoneName);

// A table of the database that is there but cannot be read; the message names it and why.
class ZoneTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The same from the table's text.
std::optional<ZonePlace> PlaceOfZoneIn(std::string_view table, std::string_view zoneName);

// A city of the tables: the last part of a zone's name, with spaces for underscores.
struct ZoneCity {
  std::string City;  // "Sao Paulo"
  std::string Zone;  // "America/Sao_Paulo"
  ZonePlace Place;
  const char* Table;  // "zone1970.tab" or "zone.tab"
};

// The city of a zone's name: its last part, with spaces for underscores ("Sao Paulo" of America/Sao_Paulo).
std::string CityOfZoneName(std::string_view zoneName);

// The zones of the table's text whose city is `foldedName` (FoldedPlaceName), in the table's order.
std::vector<ZoneCity> CitiesOfZonesIn(std::string_view table, std::string_view foldedName);

// The same from zone1970.tab, then zone.tab, of the system's database: each zone once, from the first
// table that has it.
std::vector<ZoneCity> CitiesOfZones(std::string_view name);

}  // namespace tavrel
