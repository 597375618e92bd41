#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

// The degrees of an angle typed as decimal degrees with a sign or a
// hemisphere letter ("55.7558", "-33.8688", "33.8688S"), or as degrees,
// minutes and seconds ("55:45:21N", "55°45′21″N", "55d45m21sN", "55°45'21\"N",
// a sign instead of the letter, the last part with decimals). `positive` and
// `negative` are the letters of the two hemispheres (N and S, E and W), upper
// case only: d, m and s are the units. Empty when the text is none of these.
std::optional<double> AngleOf(std::string_view text, char positive, char negative);

// The letter of the hemisphere the degrees lie in: `negative` below 0, else `positive`.
inline char HemisphereOf(double degrees, char positive, char negative) {
  return degrees < 0 ? negative : positive;
}

// Decimal degrees to six places (a tenth of a metre) without trailing zeros: "55.7558", "-33.8688".
std::string DegreesText(double degrees);

}  // namespace tavrel
