/*
 * Runs AppendCsvField over a table of texts and compares each result with the field expected,
 * starting every row from an empty string.
 */
#include "platform/text/csv_text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(CsvField, QuotedWhereRfc4180AsksIt) {
  struct Row {
    const char* name;
    std::string text;
    std::string field;
  };
  // The literals around \xe9 and \xBD are split before "dg" because a hexadecimal escape takes in
  // every hex digit after it, and d is one.
  const Row rows[] = {
      {"plain text as it is", "Europe/Paris", "Europe/Paris"},
      {"a path as it is", "/home/x/.config/tavrel/places.txt", "/home/x/.config/tavrel/places.txt"},
      {"a comma quoted", "my,places", "\"my,places\""},
      {"a quote doubled", "my\"places", "\"my\"\"places\""},
      {"a comma and a quote", "my,\"places", "\"my,\"\"places\""},
      {"a line feed quoted", "a\nb", "\"a\nb\""},
      {"a carriage return quoted", "a\rb", "\"a\rb\""},
      {"a blank at an end quoted", " a", "\" a\""},
      {"a byte that is no UTF-8 as U+FFFD",
       "x\xe9"
       "dg",
       "x\xEF\xBF\xBD"
       "dg"},
      {"the empty text as it is", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string field;
    platform::AppendCsvField(field, row.text);
    // A mismatch does not end the loop, so the remaining rows are still checked.
    EXPECT_EQ(field, row.field);
  }
}

}  // namespace
