// The coordinates as --lat and --lon take them, decimal or in degrees, minutes
// and seconds: an accepted text gives a finite angle, written back as decimal
// degrees it reads as the same value, and the place options accept it only
// within -90 to 90 (-180 to 180), else refuse it with one clean line.
//
// Input: the first byte chooses latitude (even) or longitude (odd); the rest is the text.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "almanac/place/place_options.h"
#include "almanac/text/angle_text.h"
#include "fuzz/check.h"

namespace {

constexpr double kWrittenStep = 5e-7;  // degrees: DegreesText keeps six places

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool latitude = data[0] % 2 == 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto angle = latitude ? tavrel::AngleOf(text, 'N', 'S') : tavrel::AngleOf(text, 'E', 'W');
  if (angle) {
    fuzz::Require(std::isfinite(*angle), "an accepted angle is finite", text);
    const std::string written = tavrel::DegreesText(*angle);
    const auto again = latitude ? tavrel::AngleOf(written, 'N', 'S') : tavrel::AngleOf(written, 'E', 'W');
    fuzz::Require(again.has_value(), "an angle written as decimal degrees reads again", written);
    fuzz::Require(std::abs(*again - *angle) <= kWrittenStep + std::abs(*angle) * 1e-15,
                  "an angle written and read is the same", written);
    fuzz::Require(tavrel::DegreesText(*again) == written, "writing a read angle gives the same text",
                  written);
  }
  // A plain decimal number reads as the number itself: one beyond a double is refused, never 0.
  const std::string_view digits = std::string_view(text).substr(!text.empty() && text[0] == '-');
  if (!digits.empty() && digits.find_first_not_of("0123456789.") == std::string_view::npos &&
      std::count(digits.begin(), digits.end(), '.') <= 1 && digits.front() != '.' && digits.back() != '.') {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool reads = error == std::errc() && end == text.data() + text.size();
    fuzz::Require(angle.has_value() == reads, "a plain number is an angle exactly when it reads as one",
                  text);
    if (reads) fuzz::Require(*angle == number, "a plain number is its own angle", text);
  }
  tavrel::PlaceOptionTexts place;
  place.Latitude = latitude ? text : "0";
  place.Longitude = latitude ? "0" : text;
  place.UtcOffset = "+00:00";
  place.Date = "2026-01-01";
  const double limit = latitude ? 90 : 180;
  try {
    const tavrel::PlaceRequest request =
        tavrel::ResolvePlace(place, std::chrono::system_clock::time_point{}, [](const std::string&) {});
    const double value = latitude ? request.LatitudeDeg : request.LongitudeDeg;
    fuzz::Require(angle.has_value() && value == *angle, "the place takes the angle the text reads as", text);
    fuzz::Require(std::abs(value) <= limit, "an accepted place is on the globe", text);
  } catch (const tavrel::PlaceError& error) {
    fuzz::Require(!angle || std::abs(*angle) > limit, "a refused angle is off the globe or no angle", text);
    fuzz::Require(fuzz::IsOneCleanLine(error.what()), "a refusal is one clean line", error.what());
  }
  return 0;
}
