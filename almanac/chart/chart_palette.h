#pragma once

#include <string_view>

namespace tavrel {

// The chart's colours. The sky runs from a pale yellow day through a blue ramp
// to a dark night, each step darker than the one before, so the bands keep
// their order in greyscale print and for every kind of colour blindness
// (a blue ramp against yellow is the one contrast all of them keep).
inline constexpr std::string_view kDayColour = "#ffe680";
inline constexpr std::string_view kCivilColour = "#6baed6";
inline constexpr std::string_view kNauticalColour = "#3182bd";
inline constexpr std::string_view kAstronomicalColour = "#08519c";
inline constexpr std::string_view kNightColour = "#0b1d3a";
// Dark orange: it stands out from the pale day and from the dark night alike.
inline constexpr std::string_view kNoonColour = "#c04a00";
inline constexpr std::string_view kInkColour = "#1a1a1a";   // text, frame and markers
inline constexpr std::string_view kGridColour = "#8c8c8c";  // mid grey: seen on day and on night
inline constexpr std::string_view kPaperColour = "#ffffff";

}  // namespace tavrel
