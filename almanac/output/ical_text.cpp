#include "almanac/output/ical_text.h"

#include <cstdio>

#include "platform/text/utf8_text.h"

namespace tavrel {
namespace {

constexpr std::size_t kMaxLineOctets = 75;  // without the CR LF

bool IsUtf8Continuation(char octet) { return (static_cast<unsigned char>(octet) & 0xC0) == 0x80; }

}  // namespace

std::string EscapeIcalText(std::string_view text) {
  const std::string valid = platform::ValidUtf8(text);
  std::string escaped;
  escaped.reserve(valid.size());
  for (const char c : valid) {
    switch (c) {
      case '\\':
      case ';':
      case ',':
        escaped += '\\';
        escaped += c;
        break;
      case '\n':
        escaped += "\\n";
        break;
      default:
        // A TEXT value holds no other control character.
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7f')
          escaped += platform::kReplacementCharacter;
        else
          escaped += c;
    }
  }
  return escaped;
}

std::string FoldContentLine(std::string_view line) {
  std::string folded;
  std::size_t room = kMaxLineOctets;
  while (line.size() > room) {
    std::size_t cut = room;
    // Back up to the first octet of the sequence the cut would split.
    while (cut > 0 && IsUtf8Continuation(line[cut])) --cut;
    if (cut == 0) cut = room;  // not UTF-8 at all: a cut anywhere still ends the loop
    folded.append(line.substr(0, cut)).append("\r\n ");
    line.remove_prefix(cut);
    room = kMaxLineOctets - 1;  // the space that opens a continuation counts
  }
  folded.append(line).append("\r\n");
  return folded;
}

std::string IcalUtcTime(std::chrono::sys_seconds instant) {
  using namespace std::chrono;
  const sys_days day = floor<days>(instant);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{instant - day};
  char text[80];  // room for any int the fields could hold, as the compiler counts
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace tavrel
