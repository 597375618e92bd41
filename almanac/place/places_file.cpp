/*
 * Finds one place by name in the user's text list in a single reading, holding back at most one
 * unfinished line between pieces. FindInPlacesFile passes the file's pieces to AddText, which
 * joins them into lines for AddLine; there a line is trimmed, split and checked, and the first
 * with a matching name becomes the answer, good or bad. Finish must come after the last piece and
 * before Found, since it hands on a last line without a newline. Found then returns the place or
 * throws the fault kept for it.
 */
#include "almanac/place/places_file.h"

#include <cstdlib>

#include "almanac/place/place_options.h"
#include "almanac/text/angle_text.h"
#include "almanac/text/clock_text.h"
#include "almanac/zones/zone_clock.h"
#include "platform/text/file_bytes.h"
#include "platform/text/home_folder.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMostNotes = 20;  // lines named one by one; a list of garbage gets one line more

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// By hand, not find_first_not_of: its search of the set costs a call for every byte of a long list.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::size_t FieldEnd(std::string_view line) {
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (line[k] == ',' || line[k] == '\t') return k;
  }
  return std::string_view::npos;
}

// A line without a comma or a tab is split at its last three runs of spaces: the name may have spaces.
void SpacedFieldsOf(std::string_view line, std::vector<std::string_view>& fields) {
  // The fields are taken off from the right and put in front, so they end up in the order written:
  // "New York 40.7 -74 America/New_York" gives "New York", "40.7", "-74" and the zone. With fewer
  // spaces the loop stops early and ProblemOf refuses the count.
  for (int k = 0; k < 3; ++k) {
    const std::size_t space = line.find_last_of(' ');
    if (space == std::string_view::npos) break;
    fields.insert(fields.begin(), line.substr(space + 1));
    line = Trimmed(line.substr(0, space));
  }
  fields.insert(fields.begin(), line);
}

void FieldsOf(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  if (FieldEnd(line) == std::string_view::npos) return SpacedFieldsOf(line, fields);
  while (true) {
    const std::size_t end = FieldEnd(line);
    // A last field is pushed even when empty, so "A,1,2," has four fields and "A,1,2,Z," has five.
    fields.push_back(Trimmed(line.substr(0, end)));
    if (end == std::string_view::npos) return;
    line.remove_prefix(end + 1);
  }
}

// What is wrong with the line's fields, its zone looked up only when asked; the place when nothing is.
std::optional<std::string> ProblemOf(const std::vector<std::string_view>& fields, bool withZone,
                                     ListedPlace& place) {
  if (fields.size() != 4)
    return "needs a name, a latitude, a longitude and a zone separated by commas, found " +
           std::to_string(fields.size()) + " field" + (fields.size() == 1 ? "" : "s");
  if (fields[0].empty()) return "has no name";
  const auto latitude = AngleOf(fields[1], 'N', 'S');
  if (!latitude || *latitude < -90 || *latitude > 90)
    return "latitude " + platform::QuotedText(fields[1]) +
           " is not degrees from -90 to 90 as --lat takes them";
  const auto longitude = AngleOf(fields[2], 'E', 'W');
  if (!longitude || *longitude < -180 || *longitude > 180)
    return "longitude " + platform::QuotedText(fields[2]) +
           " is not degrees from -180 to 180 as --lon takes them";
  // Here `place` stays unfilled; AddLine leaves the zone out only for lines it will not keep.
  if (!withZone) return std::nullopt;
  if (!ZoneNamed(fields[3]) && !UtcOffsetOf(fields[3]))
    return "zone " + platform::QuotedText(fields[3]) +
           " is neither in the system's time zone database nor an offset +HH:MM";
  place.Name = fields[0];
  place.LatitudeDeg = *latitude;
  place.LongitudeDeg = *longitude;
  place.Zone = fields[3];
  return std::nullopt;
}

}  // namespace

PlacesListSearch::PlacesListSearch(std::string fileName, PlaceNameMatch matches, PlacesListNote note)
    : fileName_(std::move(fileName)), matches_(std::move(matches)), note_(std::move(note)) {}

std::string PlacesListSearch::Where(std::size_t number) const {
  return platform::EscapedPath(fileName_) + ":" + std::to_string(number) + ": ";
}

void PlacesListSearch::Note(const std::string& note) {
  // The count goes on past the limit so that Finish can tell the rest: of 23 notes 20 are passed
  // on and 3 counted.
  if (notes_++ < kMostNotes) note_(note);
}

void PlacesListSearch::AddLine(std::string_view text, bool cut) {
  ++number_;
  if (number_ == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // A cut line is never matched, so it cannot become the answer even if it starts with the name.
  if (cut) {
    Note(Where(number_) + "the line is longer than " + std::to_string(kMostPlacesLineBytes) +
         " bytes: it is not read");
    return;
  }
  const std::string_view line = Trimmed(text);
  if (line.empty() || line.front() == '#') return;
  FieldsOf(line, fields_);
  // Both ways of splitting give at least one field, so front() exists. The views point into `text`
  // and hold only during this call.
  const std::string_view name = fields_.front();
  const bool named = !name.empty() && matches_(name);
  if (named && answer_ != 0) {
    Note(Where(number_) + "the place " + platform::QuotedText(name) + " is listed before, at line " +
         std::to_string(answer_) + ", which is the one used");
    return;
  }
  ListedPlace place;
  const auto problem = ProblemOf(fields_, named, place);
  const std::string fault =
      problem ? Where(number_) + "the place " + platform::QuotedText(line) + " " + *problem : "";
  if (!named) {
    if (problem) Note(fault);
    return;
  }
  answer_ = number_;
  if (problem)
    fault_ = fault;
  else
    found_ = std::move(place);
}

void PlacesListSearch::AddText(std::string_view piece) {
  while (!piece.empty()) {
    const std::size_t end = piece.find('\n');
    const std::string_view part = piece.substr(0, end);
    // The min keeps the unsigned subtraction from wrapping. With 4090 bytes pending and a part of
    // 10, room is 6: six bytes are added and the line is marked cut. A line of exactly 4096 is
    // not.
    const std::size_t room = kMostPlacesLineBytes - std::min(pending_.size(), kMostPlacesLineBytes);
    pending_.append(part.substr(0, room));
    if (part.size() > room) pendingCut_ = true;
    if (end == std::string_view::npos) return;
    AddLine(pending_, pendingCut_);
    pending_.clear();
    pendingCut_ = false;
    piece.remove_prefix(end + 1);
  }
}

void PlacesListSearch::Finish() {
  if (!pending_.empty() || pendingCut_) AddLine(pending_, pendingCut_);
  pending_.clear();
  pendingCut_ = false;
  if (notes_ > kMostNotes) {
    note_(platform::EscapedPath(fileName_) + ": " + std::to_string(notes_ - kMostNotes) +
          " more lines are not used either");
  }
  notes_ = 0;
}

std::optional<ListedPlace> PlacesListSearch::Found() const {
  if (!fault_.empty()) throw PlaceError(fault_);
  return found_;
}

std::optional<ListedPlace> FindInPlacesFile(const std::filesystem::path& file, const PlaceNameMatch& matches,
                                            const PlacesListNote& note) {
  PlacesListSearch search(file.string(), matches, note);
  platform::FileInput in(file);
  std::string room;
  while (const auto piece = in.Read(room)) {
    // An empty piece is the end of the file; no piece at all means that it is missing or failed,
    // which is told apart after the loop.
    if (piece->empty()) {
      search.Finish();
      return search.Found();
    }
    search.AddText(*piece);
  }
  if (in.Missing()) return std::nullopt;
  throw PlaceError("cannot read " + platform::QuotedPath(file.string()) + ": " + in.Failure());
}

std::optional<std::filesystem::path> PlacesListPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // The test for '/' also turns down an empty value, whose first character is the terminating
  // null.
  if (config && *config == '/') return std::filesystem::path(config) / "tavrel" / "places.txt";
  const std::filesystem::path home = platform::HomeFolder();
  if (!home.empty()) return home / ".config" / "tavrel" / "places.txt";
  return std::nullopt;
}

}  // namespace tavrel
