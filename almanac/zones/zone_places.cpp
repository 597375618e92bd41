#include "almanac/zones/zone_places.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/text/file_bytes.h"

namespace tavrel {
namespace {

constexpr const char* kDatabaseFolder = "/usr/share/zoneinfo";
constexpr const char* kTables[] = {"zone1970.tab", "zone.tab"};

// The names to look for: the zone's own, then the zone's it links to when its
// file is a symbolic link within the database.
std::vector<std::string> NamesOf(const std::filesystem::path& folder, std::string_view zoneName) {
  std::vector<std::string> names{std::string(zoneName)};
  std::error_code baseError;
  std::error_code targetError;
  const auto base = std::filesystem::canonical(folder, baseError);
  const auto target = std::filesystem::canonical(folder / zoneName, targetError);
  if (baseError || targetError) return names;
  const std::string linked = target.lexically_relative(base).generic_string();
  if (!linked.empty() && linked != names.front() && !linked.starts_with("..")) names.push_back(linked);
  return names;
}

// ISO 6709 degrees and minutes, with seconds when the text is two digits longer: "+4734", "-05243",
// "+0455110".
std::optional<double> DegreesOf(std::string_view text, std::size_t degreeDigits) {
  if (text.size() != degreeDigits + 3 && text.size() != degreeDigits + 5) return std::nullopt;
  if (text[0] != '+' && text[0] != '-') return std::nullopt;
  double degrees = 0;
  double unit = 1;
  std::size_t position = 1;
  for (std::size_t digits : {degreeDigits, std::size_t{2}, std::size_t{2}}) {
    if (position >= text.size()) break;
    int value = 0;
    for (std::size_t k = 0; k < digits; ++k) {
      const char c = text[position++];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    degrees += value / unit;
    unit *= 60;
  }
  return text[0] == '-' ? -degrees : degrees;
}

// "+4734-05243" into its latitude and longitude.
std::optional<ZonePlace> PlaceOf(std::string_view coordinates) {
  const std::size_t split = coordinates.find_first_of("+-", 1);
  if (split == std::string_view::npos) return std::nullopt;
  const auto latitude = DegreesOf(coordinates.substr(0, split), 2);
  const auto longitude = DegreesOf(coordinates.substr(split), 3);
  if (!latitude || !longitude) return std::nullopt;
  return ZonePlace{*latitude, *longitude};
}

}  // namespace

std::optional<ZonePlace> PlaceOfZoneIn(std::string_view table, std::string_view zoneName) {
  // Each line: country codes, coordinates, zone name, an optional comment; separated by tabs.
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    const std::string_view line = table.substr(0, end);
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) continue;
    const std::size_t third = line.find('\t', second + 1);
    if (line.substr(second + 1, third == std::string_view::npos ? line.npos : third - second - 1) != zoneName)
      continue;
    return PlaceOf(line.substr(first + 1, second - first - 1));
  }
  return std::nullopt;
}

std::optional<ZonePlaceFound> PlaceOfZone(std::string_view zoneName) {
  const char* folderName = std::getenv("TZDIR");
  const std::filesystem::path folder(folderName && *folderName ? folderName : kDatabaseFolder);
  std::string tables[std::size(kTables)];
  for (std::size_t k = 0; k < std::size(kTables); ++k)
    tables[k] = platform::ReadFileBytes(folder / kTables[k]).value_or("");
  for (const std::string& name : NamesOf(folder, zoneName)) {
    for (std::size_t k = 0; k < std::size(kTables); ++k) {
      if (const auto place = PlaceOfZoneIn(tables[k], name)) return ZonePlaceFound{*place, kTables[k]};
    }
  }
  return std::nullopt;
}

}  // namespace tavrel
