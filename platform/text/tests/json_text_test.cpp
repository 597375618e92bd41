/*
 * Checks that a text of any bytes becomes a quoted JSON string in valid UTF-8. Each row pairs raw
 * bytes with the exact literal expected, quotes included.
 */
#include "platform/text/json_text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(JsonString, AnyBytesGiveAValidString) {
  struct Row {
    const char* name;
    std::string text;
    std::string json;
  };
  // Each bad byte gets its own U+FFFD, so the three bytes of a surrogate give three. The row with
  // a NUL passes its length, as the text would otherwise end there.
  const Row rows[] = {
      {"plain text as it is", "Paris", "\"Paris\""},
      {"UTF-8 as it is", "Zürich", "\"Zürich\""},
      {"the quote and the backslash escaped", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"line breaks and a tab by their letters", "a\nb\rc\td", "\"a\\nb\\rc\\td\""},
      {"other controls as \\u00XX", std::string("\x1b\0\x1f", 3), "\"\\u001b\\u0000\\u001f\""},
      {"a Latin-1 byte as U+FFFD", "H\xffut", "\"H\xEF\xBF\xBDut\""},
      {"a cut sequence as U+FFFD", "a\xe2\x80", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"an overlong slash as U+FFFD twice", "\xc0\xaf", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"a surrogate as U+FFFD thrice", "\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"the empty text", "", "\"\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::JsonString(row.text), row.json);
  }
}

}  // namespace
