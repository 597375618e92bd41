// The zone tables' lines and the zone names: a place read from a table is on
// the globe, and a line written from it reads as the same place to the
// second; a zone name the database takes gives a zone whose own name it takes
// again, and --tz refuses any other in one clean line.
//
// Input: the zone's name, a LF, then the table's text.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "almanac/place/place_options.h"
#include "almanac/zones/zone_clock.h"
#include "almanac/zones/zone_places.h"
#include "fuzz/check.h"

namespace {

constexpr double kSecond = 1.0 / 3600;  // degrees
constexpr std::size_t kMostNameLength = 64;

// ISO 6709 to the second, as the tables write a place: +DDMMSS+DDDMMSS.
std::string Iso6709(double degrees, int degreeDigits) {
  const long seconds = std::lround(std::abs(degrees) * 3600);
  char text[32];
  std::snprintf(text, sizeof text, "%c%0*ld%02ld%02ld", degrees < 0 ? '-' : '+', degreeDigits, seconds / 3600,
                seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const std::string_view name = input.substr(0, end);
  const std::string_view table = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);

  if (const auto place = tavrel::PlaceOfZoneIn(table, name)) {
    const double latitude = place->LatitudeDeg, longitude = place->LongitudeDeg;
    fuzz::Require(std::abs(latitude) <= 90 && std::abs(longitude) <= 180, "a zone's place is on the globe");
    const std::string line = "XX\t" + Iso6709(latitude, 2) + Iso6709(longitude, 3) + "\t" + std::string(name);
    const auto again = tavrel::PlaceOfZoneIn(line, name);
    fuzz::Require(again && std::abs(again->LatitudeDeg - latitude) <= kSecond &&
                      std::abs(again->LongitudeDeg - longitude) <= kSecond,
                  "a place written as a table's line reads the same", line);
  }

  if (name.size() > kMostNameLength) return 0;
  if (const auto zone = tavrel::ZoneNamed(name)) {
    fuzz::Require(!zone->Name().empty() && tavrel::ZoneNamed(zone->Name()).has_value(),
                  "a zone's own name is a zone", zone->Name());
    return 0;
  }
  tavrel::PlaceOptionTexts texts;
  texts.Latitude = "0";
  texts.Longitude = "0";
  texts.Zone = std::string(name);
  texts.Date = "2026-01-01";
  try {
    tavrel::ResolvePlace(texts, std::chrono::system_clock::time_point{}, [](const std::string&) {});
    fuzz::Fail("--tz takes only a zone of the database", name);
  } catch (const tavrel::PlaceError& error) {
    fuzz::Require(fuzz::IsOneCleanLine(error.what()), "a refusal is one clean line", error.what());
  }
  return 0;
}
