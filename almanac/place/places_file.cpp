/*
 * Reads the user's list of places, one to a line, and finds where that list is kept.
 * ParsePlacesList cuts the text into lines, FieldsOf splits each into fields, and ProblemOf checks
 * them and fills the place or says what is wrong. The fields are views into the caller's text,
 * which must outlive the parsing. The first bad line ends it with a PlaceError.
 */
#include "almanac/place/places_file.h"

#include <cstdlib>

#include "almanac/place/place_options.h"
#include "almanac/text/angle_text.h"
#include "almanac/text/clock_text.h"
#include "almanac/zones/zone_clock.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

// Carriage returns go too, so a file with CRLF line ends reads the same.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A line without a comma or a tab is split at its last three runs of spaces: the name may have spaces.
std::vector<std::string_view> SpacedFieldsOf(std::string_view line) {
  // Fields are cut from the right and put in front, so "New Town 55.5 37.6 +03:00" gives "New
  // Town", "55.5", "37.6", "+03:00". With fewer spaces the result is shorter, and ProblemOf
  // reports the count.
  std::vector<std::string_view> fields;
  for (int k = 0; k < 3; ++k) {
    const std::size_t space = line.find_last_of(' ');
    if (space == std::string_view::npos) break;
    fields.insert(fields.begin(), line.substr(space + 1));
    line = Trimmed(line.substr(0, space));
  }
  fields.insert(fields.begin(), line);
  return fields;
}

// One comma or tab anywhere turns off splitting at spaces. Empty fields are kept: "A,,37,UTC" has
// four, the second empty, and a comma at the end adds a fifth.
std::vector<std::string_view> FieldsOf(std::string_view line) {
  if (line.find_first_of(",\t") == std::string_view::npos) return SpacedFieldsOf(line);
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t end = line.find_first_of(",\t");
    fields.push_back(Trimmed(line.substr(0, end)));
    if (end == std::string_view::npos) return fields;
    line.remove_prefix(end + 1);
  }
}

// Returns the end of a sentence that ParsePlacesList begins, or nothing when the place is
// complete. On a problem the place may already have its name, so it must not be used.
std::optional<std::string> ProblemOf(const std::vector<std::string_view>& fields, ListedPlace& place) {
  if (fields.size() != 4)
    return "needs a name, a latitude, a longitude and a zone separated by commas, found " +
           std::to_string(fields.size()) + " field" + (fields.size() == 1 ? "" : "s");
  if (fields[0].empty()) return "has no name";
  place.Name = fields[0];
  const auto latitude = AngleOf(fields[1], 'N', 'S');
  if (!latitude || *latitude < -90 || *latitude > 90)
    return "latitude " + platform::QuotedText(fields[1]) +
           " is not degrees from -90 to 90 as --lat takes them";
  const auto longitude = AngleOf(fields[2], 'E', 'W');
  if (!longitude || *longitude < -180 || *longitude > 180)
    return "longitude " + platform::QuotedText(fields[2]) +
           " is not degrees from -180 to 180 as --lon takes them";
  if (!ZoneNamed(fields[3]) && !UtcOffsetOf(fields[3]))
    return "zone " + platform::QuotedText(fields[3]) +
           " is neither in the system's time zone database nor an offset +HH:MM";
  place.LatitudeDeg = *latitude;
  place.LongitudeDeg = *longitude;
  place.Zone = fields[3];
  return std::nullopt;
}

}  // namespace

std::vector<ListedPlace> ParsePlacesList(std::string_view text, const std::string& fileName) {
  std::vector<ListedPlace> places;
  // Skipped lines are counted as well, so the number in a message matches the file's own.
  for (int number = 1; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // Without a feed the rest is the last line; end + 1 would wrap round to 0, remove nothing and
    // loop forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    ListedPlace place;
    if (const auto problem = ProblemOf(FieldsOf(line), place))
      throw PlaceError(fileName + ":" + std::to_string(number) + ": the place " + platform::QuotedText(line) +
                       " " + *problem);
    places.push_back(std::move(place));
  }
  return places;
}

std::optional<std::filesystem::path> PlacesListPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME. The path is returned without a
  // look at whether the file exists.
  if (config && *config == '/') return std::filesystem::path(config) / "tavrel" / "places.txt";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".config" / "tavrel" / "places.txt";
  return std::nullopt;
}

}  // namespace tavrel
