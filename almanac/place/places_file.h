#pragma once

#include <filesystem>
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

// The places of the list's text: one a line, its name, latitude, longitude
// and zone separated by commas or tabs (Zürich, 47.3769, 8.5417,
// Europe/Zurich), or without either by spaces, the name being all before the
// last three words; each in a form that --lat, --lon and --tz or
// --utc-offset take; blank lines and lines starting with # are skipped. Throws PlaceError
// naming `fileName`, the line's number and what is wrong with it.
std::vector<ListedPlace> ParsePlacesList(std::string_view text, const std::string& fileName);

// $XDG_CONFIG_HOME/tavrel/places.txt, with ~/.config for an unset or
// relative XDG_CONFIG_HOME; empty without either.
std::optional<std::filesystem::path> PlacesListPath();

}  // namespace tavrel
