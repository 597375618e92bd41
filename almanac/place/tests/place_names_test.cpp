/*
 * Tests how place names are matched: folding a Latin name to small letters without accents, spaces
 * or punctuation, comparing a text with a name already folded, and finding a city in a zone table
 * by its folded name. The first two tests run their rows through both FoldedPlaceName and FoldsTo,
 * the first with pairs that match and the second with pairs that do not. The last test hands
 * folded names to CitiesOfZonesIn over a small table of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "almanac/place/place_options.h"
#include "almanac/text/place_name_fold.h"
#include "almanac/zones/zone_places.h"

namespace {

TEST(FoldedPlaceName, MatchesWithoutCaseAccentsOrTheMarksBetweenWords) {
  struct Row {
    const char* name;
    const char* text;
    const char* folded;
  };
  // A ligature or a sharp s gives two letters, so the folded name can have more letters than the
  // text: Straße has six, strasse seven. Москва keeps even its capital.
  const Row rows[] = {
      {"case and a space", "New York", "newyork"},
      {"underscores", "Sao_Paulo", "saopaulo"},
      {"a tilde", "São Paulo", "saopaulo"},
      {"an umlaut and capitals", "ZÜRICH", "zurich"},
      {"Latin Extended-A", "Kraków Łódź", "krakowlodz"},
      {"a ligature and sharp s", "Æbeltoft Straße", "aebeltoftstrasse"},
      {"runs of spaces", "  Port   of_Spain ", "portofspain"},
      {"a full stop and an apostrophe", "St. John's", "stjohns"},
      {"the zone's own spelling", "St_Johns", "stjohns"},
      {"a typeset apostrophe", "N\u2019Djamena", "ndjamena"},
      {"a modifier letter apostrophe", "Hawai\u02BCi", "hawaii"},
      {"hyphens", "dar-es-salaam", "daressalaam"},
      {"hyphens of the zone's name", "Port-au-Prince", "portauprince"},
      {"another script unchanged", "Москва", "Москва"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tavrel::FoldedPlaceName(row.text), row.folded);
    // Both functions see the same pair, so a folding rule changed in only one of them fails on
    // that row.
    EXPECT_TRUE(tavrel::FoldsTo(row.text, row.folded));
  }
}

// The match without the folded text built: no more than the whole of it, and no less.
TEST(FoldsTo, IsTheFoldedNameAndNothingShorterOrLonger) {
  struct Row {
    const char* name;
    const char* text;
    const char* folded;
  };
  const Row rows[] = {
      {"the folded name a prefix of the text's", "Moscow", "mos"},
      {"the text's a prefix of the folded name", "Mos", "moscow"},
      {"the last letter differs", "Moscoe", "moscow"},
      {"a plain letter for an accented one, then more", "São Paulo", "saopaulox"},
      {"a ligature only half there", "Æbeltoft", "abeltoft"},
      {"another script, one byte short", "Москва", "Москв"},
      {"an empty folded name", "Oslo", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Shows that the pair still differs once folded; the next line then requires the comparison to
    // say so.
    EXPECT_NE(tavrel::FoldedPlaceName(row.text), row.folded);
    EXPECT_FALSE(tavrel::FoldsTo(row.text, row.folded));
  }
  // An empty folded name matches a text only when no letter is left of it: "Oslo" above is
  // refused.
  EXPECT_TRUE(tavrel::FoldsTo(" -.", "")) << "nothing but marks folds to nothing";
}

TEST(CityOfZonesIn, FindsTheZoneOfACityByItsFoldedName) {
  // Tab-separated columns: country, coordinates, zone, then a remark. The line starting with #
  // holds no zone.
  const std::string table =
      "# comment\n"
      "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast)\n"
      "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
      "RU\t+554521+0373704\tEurope/Moscow\tMSK+00\n";
  struct Row {
    const char* name;
    const char* folded;
    const char* zone;
    const char* city;
  };
  const Row rows[] = {
      {"a city with an underscore", "saopaulo", "America/Sao_Paulo", "Sao Paulo"},
      {"the last part of a three-part name", "buenosaires", "America/Argentina/Buenos_Aires", "Buenos Aires"},
      {"coordinates with seconds", "moscow", "Europe/Moscow", "Moscow"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto cities = tavrel::CitiesOfZonesIn(table, row.folded);
    // Ends the test on any other count, because cities[0] is read next.
    ASSERT_EQ(cities.size(), 1u);
    EXPECT_EQ(cities[0].Zone, row.zone);
    EXPECT_EQ(cities[0].City, row.city);
  }
  EXPECT_TRUE(tavrel::CitiesOfZonesIn(table, "argentina").empty()) << "only the city part is a name";
  // +554521 is 55 degrees, 45 minutes and 21 seconds, about 55.75583. Dropping the seconds would
  // shift it by 0.0058, far beyond the tolerance.
  EXPECT_NEAR(tavrel::CitiesOfZonesIn(table, "moscow").at(0).Place.LatitudeDeg, 55 + 45 / 60.0 + 21 / 3600.0,
              1e-12);
}

}  // namespace
