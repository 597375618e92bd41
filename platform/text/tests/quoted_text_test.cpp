/*
 * Checks how foreign text is shown in messages: escaped, in quotes, and cut when long, while paths
 * are escaped but stay whole. Each row tests the quoted and the bare form from one expected
 * string.
 */
#include "platform/text/quoted_text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(QuotedText, EscapesWhatCouldMoveTheTerminal) {
  struct Row {
    const char* name;
    std::string text;
    std::string quoted;
  };
  // Some literals are split because a hex escape takes in all hex digits after it, so "31m" must
  // start a new one. In the last row the 200-byte limit falls between the two bytes of "é", so the
  // cut moves back to 199.
  const Row rows[] = {
      {"plain text as it is", "55.7558", "\"55.7558\""},
      {"UTF-8 as it is", "55°45′21″N", "\"55°45′21″N\""},
      {"a line feed, a carriage return and a tab by their letters", "a\nb\rc\td", "\"a\\nb\\rc\\td\""},
      {"an escape sequence by its byte", "\x1b[2J", "\"\\x1b[2J\""},
      {"a NUL and DEL", std::string("a\0b\x7f", 4), "\"a\\x00b\\x7f\""},
      {"a C1 control in UTF-8 byte by byte",
       "\xc2\x9b"
       "31m",
       "\"\\xc2\\x9b31m\""},
      {"a byte that is no UTF-8",
       "\x9b"
       "31m",
       "\"\\x9b31m\""},
      {"an overlong form", "\xc0\xaf", "\"\\xc0\\xaf\""},
      {"a cut sequence at the end", "a\xe2\x80", "\"a\\xe2\\x80\""},
      {"the quote and the backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"200 bytes whole", std::string(200, 'x'), "\"" + std::string(200, 'x') + "\""},
      {"a longer text cut, its length told", std::string(50'000, 'x'),
       "\"" + std::string(200, 'x') + "\"... (50000 bytes in all)"},
      {"a cut never inside a sequence", std::string(199, 'x') + "é" + std::string(100, 'y'),
       "\"" + std::string(199, 'x') + "\"... (301 bytes in all)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::QuotedText(row.text), row.quoted);
    std::string bare = row.quoted.substr(1);
    // Removes the last quote and not the last character, since a cut text has its length note
    // after the closing quote.
    bare.erase(bare.rfind('"'), 1);
    EXPECT_EQ(platform::EscapedText(row.text), bare);
  }
}

TEST(QuotedPath, IsEscapedButNeverCut) {
  const std::string path = "/srv/" + std::string(300, 'x') + "/\x1b/places.txt";
  EXPECT_EQ(platform::QuotedPath(path), "\"/srv/" + std::string(300, 'x') + "/\\x1b/places.txt\"");
  EXPECT_EQ(platform::EscapedPath(path), "/srv/" + std::string(300, 'x') + "/\\x1b/places.txt");
}

}  // namespace
