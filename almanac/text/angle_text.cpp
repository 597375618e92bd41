#include "almanac/text/angle_text.h"

#include <array>
#include <cctype>
#include <charconv>

#include "almanac/text/number_text.h"

namespace tavrel {
namespace {

// The marks that may end each part: degrees, minutes, seconds; the units' letters are lower case.
const std::array<std::array<std::string_view, 4>, 3> kMarks = {{
    {":", "°", "º", "d"},
    {":", "′", "'", "m"},
    {"″", "''", "\"", "s"},
}};

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

void SkipSpaces(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// Digits with an optional fraction; no exponent, no "inf" or "nan".
std::optional<double> TakeNumber(std::string_view& text, bool& hasFraction) {
  std::size_t length = 0;
  while (length < text.size() && std::isdigit(static_cast<unsigned char>(text[length]))) ++length;
  if (length == 0) return std::nullopt;
  hasFraction = length < text.size() && text[length] == '.';
  if (hasFraction) {
    const std::size_t fractionStart = ++length;
    while (length < text.size() && std::isdigit(static_cast<unsigned char>(text[length]))) ++length;
    if (length == fractionStart) return std::nullopt;
  }
  double value = 0;
  // Beyond a double's range is no angle, not 0 or infinity.
  if (std::from_chars(text.data(), text.data() + length, value).ec != std::errc()) return std::nullopt;
  text.remove_prefix(length);
  return value;
}

// Which mark ends part `part` here, if any; ":" must be followed by another part.
bool TakeMark(std::string_view& text, std::size_t part, bool& colon) {
  colon = part < 2 && TakePrefix(text, ":");
  if (colon) return true;
  for (const std::string_view mark : kMarks[part]) {
    if (mark != ":" && TakePrefix(text, mark)) return true;
  }
  return false;
}

// Unsigned degrees, minutes and seconds, each part but the last whole, minutes and seconds below 60.
std::optional<double> MagnitudeOf(std::string_view text) {
  double degrees = 0;
  double scale = 1;
  for (std::size_t part = 0; part < 3; ++part) {
    bool hasFraction = false;
    const auto value = TakeNumber(text, hasFraction);
    if (!value || (part > 0 && *value >= 60)) return std::nullopt;
    degrees += *value / scale;
    scale *= 60;
    bool colon = false;
    const bool marked = TakeMark(text, part, colon);
    SkipSpaces(text);
    if (text.empty()) return colon ? std::nullopt : std::optional(degrees);
    if (!marked || hasFraction) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> AngleOf(std::string_view text, char positive, char negative) {
  double sign = 1;
  bool lettered = false;
  if (!text.empty()) {
    const char last = text.back();
    if (last == positive || last == negative) {
      sign = last == negative ? -1 : 1;
      lettered = true;
      text.remove_suffix(1);
      while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    }
  }
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    if (lettered) return std::nullopt;
    sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  const auto magnitude = MagnitudeOf(text);
  if (!magnitude) return std::nullopt;
  return sign * *magnitude;
}

std::string DegreesText(double degrees) { return DecimalText(degrees, 6); }

}  // namespace tavrel
