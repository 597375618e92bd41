#pragma once

#include <optional>
#include <string>

namespace tavrel {

// The place options as typed, each empty when not given.
struct PlaceOptionTexts {
  std::optional<std::string> Latitude;   // --lat
  std::optional<std::string> Longitude;  // --lon
  std::optional<std::string> Zone;       // --tz
  std::optional<std::string> UtcOffset;  // --utc-offset
  std::optional<std::string> Date;       // --date

  bool AnyGiven() const { return Latitude || Longitude || Zone || UtcOffset || Date; }
};

}  // namespace tavrel
