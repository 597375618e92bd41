/*
 * Looks up zones in the tab-separated tables of the time zone database, either the place of a
 * named zone or the zones of a city. Both lookups walk a table's text with NextTableLine, which
 * eats the text line by line, and turn the coordinates column into degrees with PlaceOf. The
 * tables are tried in the order of kTables, so the first one that answers wins. PlaceOfZone throws
 * on a table it cannot read, while CitiesOfZones goes on as if it were empty.
 */
#include "almanac/zones/zone_places.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "almanac/text/place_name_fold.h"
#include "almanac/zones/zone_files.h"
#include "platform/text/file_bytes.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

// The order is the precedence of both lookups. Results keep these pointers, which is sound because
// string literals live as long as the program.
constexpr const char* kTables[] = {"zone1970.tab", "zone.tab"};
constexpr double kMostLatitude = 90;    // degrees
constexpr double kMostLongitude = 180;  // degrees

// The names to look for: the zone's own, then the zone's it links to when its
// file is a symbolic link within the database.
std::vector<std::string> NamesOf(const std::filesystem::path& folder, std::string_view zoneName) {
  std::vector<std::string> names{std::string(zoneName)};
  std::error_code baseError;
  std::error_code targetError;
  const auto base = std::filesystem::canonical(folder, baseError);
  const auto target = std::filesystem::canonical(folder / zoneName, targetError);
  // Without a resolvable file the zone's own name can still have a line in a table.
  if (baseError || targetError) return names;
  // Both paths are canonical, so a database folder that is itself a link does not spoil the
  // relative path. A target outside the folder begins with ".." and is no zone name.
  const std::string linked = target.lexically_relative(base).generic_string();
  if (!linked.empty() && linked != names.front() && !linked.starts_with("..")) names.push_back(linked);
  return names;
}

// ISO 6709 degrees and minutes, with seconds when the text is two digits longer: "+4734", "-05243",
// "+0455110".
std::optional<double> DegreesOf(std::string_view text, std::size_t degreeDigits) {
  // A sign and the digits: 5 or 7 characters for a latitude, 6 or 8 for a longitude. This check
  // also keeps the reads below within the text.
  if (text.size() != degreeDigits + 3 && text.size() != degreeDigits + 5) return std::nullopt;
  if (text[0] != '+' && text[0] != '-') return std::nullopt;
  double degrees = 0;
  double unit = 1;
  std::size_t position = 1;
  // "-05243" with three degree digits gives 52 + 43 / 60 = 52.717, negated at the end.
  for (std::size_t digits : {degreeDigits, std::size_t{2}, std::size_t{2}}) {
    if (position >= text.size()) break;
    int value = 0;
    for (std::size_t k = 0; k < digits; ++k) {
      const char c = text[position++];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    if (unit > 1 && value >= 60) return std::nullopt;  // minutes and seconds
    degrees += value / unit;
    unit *= 60;
  }
  // The sign waits until here so that "-0030" becomes -0.5; a sign put on its zero degrees would
  // be lost.
  return text[0] == '-' ? -degrees : degrees;
}

// "+4734-05243" into its latitude and longitude; nothing for a place off the globe ("+9999+99999").
std::optional<ZonePlace> PlaceOf(std::string_view coordinates) {
  // The search starts at 1 to pass over the latitude's own sign.
  const std::size_t split = coordinates.find_first_of("+-", 1);
  if (split == std::string_view::npos) return std::nullopt;
  const auto latitude = DegreesOf(coordinates.substr(0, split), 2);
  const auto longitude = DegreesOf(coordinates.substr(split), 3);
  if (!latitude || !longitude || std::abs(*latitude) > kMostLatitude || std::abs(*longitude) > kMostLongitude)
    return std::nullopt;
  return ZonePlace{*latitude, *longitude};
}

// Each line of a table: country codes, coordinates, zone name, an optional comment; separated by tabs.
struct TableLine {
  // Both are views into the table's text, which must outlive them.
  std::string_view Coordinates;
  std::string_view Zone;
};

std::optional<TableLine> NextTableLine(std::string_view& table) {
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    const std::string_view line = table.substr(0, end);
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t first = line.find('\t');
    // With no first tab, `first + 1` wraps to 0 and this search finds nothing either; the next
    // line drops such a line.
    const std::size_t second = line.find('\t', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) continue;
    const std::size_t third = line.find('\t', second + 1);
    return TableLine{
        line.substr(first + 1, second - first - 1),
        line.substr(second + 1, third == std::string_view::npos ? line.npos : third - second - 1)};
  }
  return std::nullopt;
}

}  // namespace

// For a name without a slash, npos + 1 wraps to 0 and the whole name is taken.
std::string CityOfZoneName(std::string_view zoneName) {
  std::string city(zoneName.substr(zoneName.rfind('/') + 1));
  std::replace(city.begin(), city.end(), '_', ' ');
  return city;
}

std::vector<ZoneCity> CitiesOfZonesIn(std::string_view table, std::string_view foldedName) {
  std::vector<ZoneCity> cities;
  while (const auto line = NextTableLine(table)) {
    const std::string_view city = line->Zone.substr(line->Zone.rfind('/') + 1);
    if (!FoldsTo(city, foldedName)) continue;
    const auto place = PlaceOf(line->Coordinates);
    if (!place) continue;
    // The text does not tell which table it is, so Table stays null until CitiesOfZones fills it
    // in.
    cities.push_back(ZoneCity{CityOfZoneName(line->Zone), std::string(line->Zone), *place, nullptr});
  }
  return cities;
}

std::vector<ZoneCity> CitiesOfZones(std::string_view name) {
  std::vector<ZoneCity> cities;
  const std::string folded = FoldedPlaceName(name);
  if (folded.empty()) return cities;
  for (const char* tableName : kTables) {
    const std::string table = platform::ReadFileBytes(ZoneDatabaseFolder() / tableName).value_or("");
    for (ZoneCity& city : CitiesOfZonesIn(table, folded)) {
      // Compared by zone, not by city, so two zones whose cities share a name are both kept.
      const bool known = std::any_of(cities.begin(), cities.end(),
                                     [&](const ZoneCity& other) { return other.Zone == city.Zone; });
      if (known) continue;
      city.Table = tableName;
      cities.push_back(std::move(city));
    }
  }
  return cities;
}

std::optional<ZonePlace> PlaceOfZoneIn(std::string_view table, std::string_view zoneName) {
  while (const auto line = NextTableLine(table)) {
    // The first line of the zone decides: if its coordinates are unusable, no later line of this
    // table is tried.
    if (line->Zone == zoneName) return PlaceOf(line->Coordinates);
  }
  return std::nullopt;
}

std::optional<ZonePlaceFound> PlaceOfZone(std::string_view zoneName) {
  const std::filesystem::path folder = ZoneDatabaseFolder();
  std::string tables[std::size(kTables)];
  for (std::size_t k = 0; k < std::size(kTables); ++k) {
    // A missing table is an older database's; one that cannot be read is a fault to name.
    platform::FileRead read = platform::ReadFileChecked(folder / kTables[k]);
    if (!read.Bytes && !read.Missing)
      throw ZoneTableError("cannot read " + platform::QuotedPath((folder / kTables[k]).string()) + ": " +
                           read.Reason);
    tables[k] = std::move(read.Bytes).value_or("");
  }
  // Names outside, tables inside: a zone's own line in the second table beats its link target's
  // line in the first. Europe/Oslo thus gets its own place from zone.tab, not Berlin's from
  // zone1970.tab.
  for (const std::string& name : NamesOf(folder, zoneName)) {
    for (std::size_t k = 0; k < std::size(kTables); ++k) {
      if (const auto place = PlaceOfZoneIn(tables[k], name)) return ZonePlaceFound{*place, kTables[k]};
    }
  }
  return std::nullopt;
}

}  // namespace tavrel
