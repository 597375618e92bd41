/*
 * Checks the three text helpers behind the calendar: escaping, line folding and UTC times. Folding
 * is tested twice over, by exact results around the limit of 75 octets and by ExpectWellFolded,
 * which checks the general rules on any line. The second way allows long mixed lines to be tested
 * without writing out their folds.
 */
#include "almanac/output/ical_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;

struct TextCase {
  const char* name;
  std::string in;
  std::string out;
};

TEST(EscapeIcalText, EscapesWhatTextValuesReserve) {
  const TextCase rows[] = {
      {"plain text stays", "Sunrise", "Sunrise"},
      {"comma", "55.7558° N, 37.6173° E", "55.7558° N\\, 37.6173° E"},
      {"semicolon", "a;b", "a\\;b"},
      {"backslash first, so it is not doubled twice", "a\\,b", "a\\\\\\,b"},
      {"line break", "one\ntwo", "one\\ntwo"},
      {"colon and quote stay", "a:\"b\"", "a:\"b\""},
      {"empty", "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tavrel::EscapeIcalText(row.in), row.out);
  }
}

// Checks the rules a reader relies on: CR LF after every piece, at most 75
// octets a piece, a piece never opening inside a UTF-8 sequence, and the
// pieces joined again (without CR LF and the opening space) give the line.
void ExpectWellFolded(const std::string& line, const std::string& folded) {
  std::string unfolded;
  std::size_t start = 0;
  while (start < folded.size()) {
    const std::size_t end = folded.find("\r\n", start);
    // A fatal check leaves just this helper, so the calling test goes on with its next line.
    ASSERT_NE(end, std::string::npos) << "a piece without CR LF";
    std::string piece = folded.substr(start, end - start);
    EXPECT_LE(piece.size(), 75u) << piece;
    EXPECT_EQ(piece.find_first_of("\r\n"), std::string::npos);
    // Pieces after the first open with one space that belongs to the fold, not to the line. It
    // counts towards the 75 octets but is removed before joining.
    if (start > 0) {
      ASSERT_EQ(piece.substr(0, 1), " ");
      piece.erase(0, 1);
      ASSERT_FALSE(piece.empty());
      // Octets of the form 10xxxxxx continue a UTF-8 character, so a piece that opens with one was
      // cut inside it.
      EXPECT_NE(static_cast<unsigned char>(piece[0]) & 0xC0, 0x80) << "cut inside a UTF-8 sequence";
    }
    unfolded += piece;
    start = end + 2;
  }
  EXPECT_EQ(unfolded, line);
}

TEST(FoldContentLine, CutsAt75OctetsBetweenCharacters) {
  // With 74 octets ahead, the next single octet still fits and a two-octet character does not. The
  // rows with 73 and 72 do the same for characters of three and four octets.
  const std::string a74(74, 'a');
  const TextCase rows[] = {
      {"short line", "VERSION:2.0", "VERSION:2.0\r\n"},
      {"exactly 75 octets", a74 + "b", a74 + "b\r\n"},
      {"76 octets", a74 + "bc", a74 + "b\r\n c\r\n"},
      {"a continuation holds 74 after its space", a74 + "b" + a74 + "cd",
       a74 + "b\r\n " + a74 + "\r\n cd\r\n"},
      {"two octets across the limit move whole", a74 + "°", a74 + "\r\n °\r\n"},
      {"three octets across the limit", std::string(73, 'a') + "€b", std::string(73, 'a') + "\r\n €b\r\n"},
      {"four octets across the limit", std::string(72, 'a') + "😀b", std::string(72, 'a') + "\r\n 😀b\r\n"},
      {"a character ending at the limit stays", std::string(73, 'a') + "°b",
       std::string(73, 'a') + "°\r\n b\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string folded = tavrel::FoldContentLine(row.in);
    EXPECT_EQ(folded, row.out);
    ExpectWellFolded(row.in, folded);
  }
}

TEST(FoldContentLine, LongLinesOfEveryWidthFoldWell) {
  const char* const characters[] = {"a", "°", "Ш", "€", "😀"};
  for (const char* character : characters) {
    // The characters take one to four octets, so leads of 0 to 3 place them at each possible
    // offset from the limit.
    for (int lead = 0; lead < 4; ++lead) {
      std::string line = "DESCRIPTION:" + std::string(lead, 'x');
      while (line.size() < 400) line += character;
      SCOPED_TRACE(line);
      ExpectWellFolded(line, tavrel::FoldContentLine(line));
    }
  }
}

TEST(IcalUtcTime, WritesTheInstantInUtc) {
  const struct {
    const char* name;
    sys_seconds instant;
    const char* text;
  } rows[] = {
      {"the epoch", sys_seconds{}, "19700101T000000Z"},
      {"a morning", sys_days{2026y / 12 / 22} + 5h + 59min, "20261222T055900Z"},
      {"the last second of a leap day", sys_days{2024y / 2 / 29} + 23h + 59min + 59s, "20240229T235959Z"},
      {"before the epoch", sys_days{1583y / 1 / 1} + 12h, "15830101T120000Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tavrel::IcalUtcTime(row.instant), row.text);
  }
}

}  // namespace
