#include "almanac/place/place_lookup.h"

#include <algorithm>

#include "almanac/place/places_file.h"
#include "almanac/text/place_name_fold.h"
#include "almanac/zones/zone_links.h"
#include "almanac/zones/zone_places.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

NamedPlace PlaceOfCity(const ZoneCity& city) {
  return {{city.City, city.Place.LatitudeDeg, city.Place.LongitudeDeg, city.Zone}, city.Table};
}

void AddListedPlace(const std::string& folded, const PlacesListNote& note, std::vector<NamedPlace>& places) {
  const auto listPath = PlacesListPath();
  if (!listPath) return;
  const auto matches = [&folded](std::string_view name) { return FoldsTo(name, folded); };
  if (const auto place = FindInPlacesFile(*listPath, matches, note))
    places.push_back({*place, listPath->string()});
}

}  // namespace

std::vector<NamedPlace> PlacesNamed(const std::string& name, const PlacesListNote& note) {
  std::vector<NamedPlace> places;
  const std::string folded = FoldedPlaceName(name);
  if (folded.empty()) return places;
  AddListedPlace(folded, note, places);
  std::vector<std::string> zones;  // of the tables' places found so far
  for (const ZoneCity& city : CitiesOfZones(name)) {
    zones.push_back(city.Zone);
    places.push_back(PlaceOfCity(city));
  }
  // An old name is a city that no table lists (no link of the database is named after another zone's
  // city), so where the tables have the name, the compiled database is not read for its links.
  if (!zones.empty()) return places;
  for (const ZoneLink& link : LinksOfCity(ZoneLinks(), folded)) {
    // A link the tables list under its own name (Europe/Mariehamn) is that place, found already.
    const auto known = [&](const std::string& zone) {
      return std::find(zones.begin(), zones.end(), zone) != zones.end();
    };
    if (known(link.Target) || known(link.Name)) continue;
    const auto found = PlaceOfZone(link.Target);
    if (!found) continue;
    zones.push_back(link.Target);
    places.push_back(
        {{CityOfZoneName(link.Target), found->Place.LatitudeDeg, found->Place.LongitudeDeg, link.Target},
         found->Table});
  }
  return places;
}

std::string PlaceChoiceText(const NamedPlace& place) {
  return platform::EscapedText(place.Name) + " (" + platform::EscapedPath(place.Source) + ", " +
         platform::EscapedText(place.Zone) + ")";
}

}  // namespace tavrel
