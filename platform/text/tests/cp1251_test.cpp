/*
 * Checks the conversion between UTF-8 and Windows-1251 with paired samples, a round trip over all
 * 256 byte values, and "?" for what cannot be encoded.
 */
#include "platform/text/cp1251.h"

#include <gtest/gtest.h>

namespace {

struct CodecCase {
  const char* name;
  std::string utf8;
  std::string bytes;
};

const CodecCase kCodecCases[] = {
    {"ascii", "Sun 55", "Sun 55"}, {"cyrillic", "Широта", "\xD8\xE8\xF0\xEE\xF2\xE0"},
    {"yo", "Ёё", "\xA8\xB8"},      {"punctuation", "№ – «»", "\xB9 \x96 \xAB\xBB"},
    {"euro", "€", "\x88"},
};

TEST(Cp1251, EncodesAndDecodesTheCodePage) {
  for (const auto& row : kCodecCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::Utf8ToCp1251(row.utf8), row.bytes);
    EXPECT_EQ(platform::Cp1251ToUtf8(row.bytes), row.utf8);
  }
}

TEST(Cp1251, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::Utf8ToCp1251(platform::Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, ReplacesWhatTheCodePageLacks) {
  // One "?" stands for a whole character, not for each of its three UTF-8 bytes.
  EXPECT_EQ(platform::Utf8ToCp1251("日本"), "??");
  EXPECT_EQ(platform::Utf8ToCp1251("a😀b"), "a?b");
  // The literal is split because "\xFFb" would be read as one longer hexadecimal escape.
  EXPECT_EQ(platform::Utf8ToCp1251("a\xFF"
                                   "b\xC3"),
            "a?b?");
  EXPECT_EQ(platform::Utf8ToCp1251("\xC0\x80"), "?");  // overlong NUL
}

}  // namespace
