#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

// A place of the user's list.
struct ListedPlace {
  std::string Name;  // as the line writes it
  double LatitudeDeg = 0;
  double LongitudeDeg = 0;
  std::string Zone;  // a zone of the database, or a fixed offset as --utc-offset takes it
};

// The longest line a list takes, in bytes; a longer one is refused.
inline constexpr std::size_t kMostPlacesLineBytes = 4096;

// Whether a line's name is the one asked for.
using PlaceNameMatch = std::function<bool(std::string_view name)>;
// Takes one line for the user about the list, a line of it that is not used.
using PlacesListNote = std::function<void(const std::string& note)>;

// A search of the user's list of places for one name, fed the list's lines in
// order. The list holds a place a line: its name, latitude, longitude and zone
// separated by commas or tabs (Zürich, 47.3769, 8.5417, Europe/Zurich), or
// without either by spaces, the name being all before the last three words;
// each in a form that --lat, --lon and --tz or --utc-offset take; blank lines
// and lines starting with # are skipped, and so is a byte order mark before
// the first line.
// The first line whose name matches answers the search. Each line is checked
// as it comes, but a zone only on the line that answers, so that a long list
// costs about one reading of it. A bad line that does not answer, and each
// later line of the name found, is a note "FILE:LINE: …", the first 20 of
// them, then one that counts the rest: the good lines still serve.
class PlacesListSearch {
 public:
  PlacesListSearch(std::string fileName, PlaceNameMatch matches, PlacesListNote note);

  // The next line, without its line end. A line longer than
  // kMostPlacesLineBytes comes as its start, with `cut` set.
  void AddLine(std::string_view line, bool cut);
  // Splits the list's text into lines a piece at a time, holding no more of
  // a line than AddLine takes; Finish hands on a last line without a line end.
  void AddText(std::string_view piece);
  void Finish();

  // The place of the line that answered; nothing when none did. Throws
  // PlaceError "FILE:LINE: the place … " with its fault when that line is bad.
  std::optional<ListedPlace> Found() const;

 private:
  std::string Where(std::size_t number) const;
  void Note(const std::string& note);

  std::string fileName_;
  PlaceNameMatch matches_;
  PlacesListNote note_;
  std::size_t number_ = 0;
  std::size_t notes_ = 0;   // made so far, the ones held back included
  std::size_t answer_ = 0;  // the number of the line that answered; 0 while none did
  std::optional<ListedPlace> found_;
  std::string fault_;  // of the line that answered, when it is bad
  std::string pending_;
  bool pendingCut_ = false;
  std::vector<std::string_view> fields_;  // a line's, its room kept from line to line
};

// The search over the list's file, read a piece at a time: nothing when the
// file is missing or holds no such name; PlaceError "FILE: reason" when it is
// there but cannot be read (a folder, a FIFO, a device, no permission, a link
// the file rule refuses).
std::optional<ListedPlace> FindInPlacesFile(const std::filesystem::path& file, const PlaceNameMatch& matches,
                                            const PlacesListNote& note);

// $XDG_CONFIG_HOME/tavrel/places.txt, with ~/.config for an unset or
// relative XDG_CONFIG_HOME; empty without either (a relative HOME counts as none).
std::optional<std::filesystem::path> PlacesListPath();

}  // namespace tavrel
