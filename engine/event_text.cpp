#include "engine/event_text.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {
namespace {

using platform::Extended;

// A line's bytes formed in one buffer and appended to its text at once: the
// pieces cost no checks of the text's room of their own.
class LineBuffer {
 public:
  void Put(std::string_view piece) {
    std::memcpy(end_, piece.data(), piece.size());
    end_ += piece.size();
  }
  // `body` right-aligned in a field of at least `width` characters.
  void PutRightAligned(std::string_view body, std::size_t width) {
    for (std::size_t k = body.size(); k < width; ++k) *end_++ = ' ';
    Put(body);
  }
  void AppendTo(std::string& text) const { text.append(bytes_, static_cast<std::size_t>(end_ - bytes_)); }

 private:
  // The longest line: a prefix of 29 bytes, two numbers of 11 characters, 15
  // bytes between, an azimuth of at most 22 characters; room to spare.
  char bytes_[160];
  char* end_ = bytes_;
};

void PutPadded(LineBuffer& line, std::int32_t value, int width) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  line.PutRightAligned({digits, end}, static_cast<std::size_t>(width));
}

void PutAzimuth(LineBuffer& line, double degrees) {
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
  // Room left for the point and the tenth.
  end = std::to_chars(end, body + sizeof body - 2, magnitude / 10).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + magnitude % 10);
  line.PutRightAligned({body, end}, 4);
}

}  // namespace

std::string EventLineOf(const HorizonCrossing& event) {
  std::string line;
  line.reserve(64);
  AppendEventLine(line, event);
  return line;
}

void AppendEventLine(std::string& text, const HorizonCrossing& event) {
  LineBuffer line;
  if (event.Kind == CrossingKind::Rise) line.Put("Восход солнца в ");
  if (event.Kind == CrossingKind::Set) line.Put("Заход солнца в ");
  PutPadded(line, event.Hour, 2);
  line.Put(":");
  PutPadded(line, event.Minute, 2);
  line.Put(", азимут ");
  PutAzimuth(line, event.Azimuth);
  line.AppendTo(text);
}

std::string AzimuthText(double degrees) {
  LineBuffer line;
  PutAzimuth(line, degrees);
  std::string text;
  line.AppendTo(text);
  return text;
}

}  // namespace engine
