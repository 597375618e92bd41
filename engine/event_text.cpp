#include "engine/event_text.h"

#include <charconv>
#include <string_view>

#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {
namespace {

using platform::Extended;

// Appends `body` right-aligned in a field of at least `width` characters.
void AppendRightAligned(std::string& text, std::string_view body, std::size_t width) {
  if (body.size() < width) text.append(width - body.size(), ' ');
  text += body;
}

// Every piece is written in place: a line is one buffer, with no texts of its own for its parts.
void AppendPadded(std::string& text, std::int32_t value, int width) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AppendRightAligned(text, {digits, end}, static_cast<std::size_t>(width));
}

void AppendAzimuth(std::string& text, double degrees) {
  // A double times ten is exact in extended precision (53 + 4 bits), and so
  // is the added half for any azimuth, so the rounding sees the exact value.
  const Extended shifted = Extended(degrees) * 10 + Extended(0.5L);
  std::int64_t tenths = platform::Trunc(shifted);
  if (shifted < Extended(tenths)) --tenths;  // the floor, not toward zero
  const std::uint64_t magnitude =
      tenths < 0 ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
  char body[32];
  char* end = body;
  if (tenths < 0) *end++ = '-';
  end = std::to_chars(end, body + sizeof body, magnitude / 10).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + magnitude % 10);
  AppendRightAligned(text, {body, end}, 4);
}

}  // namespace

std::string EventLineOf(const HorizonCrossing& event) {
  std::string line;
  line.reserve(64);
  AppendEventLine(line, event);
  return line;
}

void AppendEventLine(std::string& line, const HorizonCrossing& event) {
  if (event.Kind == CrossingKind::Rise) line += "Восход солнца в ";
  if (event.Kind == CrossingKind::Set) line += "Заход солнца в ";
  AppendPadded(line, event.Hour, 2);
  line += ':';
  AppendPadded(line, event.Minute, 2);
  line += ", азимут ";
  AppendAzimuth(line, event.Azimuth);
}

std::string AzimuthText(double degrees) {
  std::string text;
  AppendAzimuth(text, degrees);
  return text;
}

}  // namespace engine
