#include <gtest/gtest.h>

#include <string>

#include "almanac/place/place_options.h"
#include "almanac/place/places_file.h"
#include "almanac/text/place_name_fold.h"
#include "almanac/zones/zone_places.h"

namespace {

TEST(FoldedPlaceName, MatchesWithoutCaseAccentsOrTheMarksBetweenWords) {
  struct Row {
    const char* name;
    const char* text;
    const char* folded;
  };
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
  }
}

TEST(ParsePlacesList, ReadsEachPlaceInTheFormsTheOptionsTake) {
  const auto places = tavrel::ParsePlacesList(
      "# my places\n"
      "\n"
      "Zürich Hütte, 47.3769, 8.5417, Europe/Zurich\n"
      "Cabin\t60:10N\t24:56E\t+02:00\r\n"
      "  Sydney Harbour ,33.8568S, 151.2153E ,Australia/Sydney\n"
      "Port of Spain   10.65 -61.5167  America/Port_of_Spain\n",
      "places.txt");
  ASSERT_EQ(places.size(), 4u);
  struct Row {
    const char* name;
    double latitude, longitude;
    const char* zone;
  };
  const Row rows[] = {
      {"Zürich Hütte", 47.3769, 8.5417, "Europe/Zurich"},
      {"Cabin", 60 + 10 / 60.0, 24 + 56 / 60.0, "+02:00"},
      {"Sydney Harbour", -33.8568, 151.2153, "Australia/Sydney"},
      {"Port of Spain", 10.65, -61.5167, "America/Port_of_Spain"},
  };
  for (std::size_t k = 0; k < places.size(); ++k) {
    SCOPED_TRACE(rows[k].name);
    EXPECT_EQ(places[k].Name, rows[k].name);
    EXPECT_DOUBLE_EQ(places[k].LatitudeDeg, rows[k].latitude);
    EXPECT_DOUBLE_EQ(places[k].LongitudeDeg, rows[k].longitude);
    EXPECT_EQ(places[k].Zone, rows[k].zone);
  }
}

TEST(ParsePlacesList, ABadLineIsNamedWithItsNumberAndFault) {
  struct Row {
    const char* name;
    const char* line;
    const char* message;
  };
  const Row rows[] = {
      {"too few fields", "Hut, 47, 8", "places.txt:2: the place \"Hut, 47, 8\" needs a name"},
      {"too few words without commas", "Hut 47 8", "the place \"Hut 47 8\" needs a name"},
      {"no name", ", 47, 8, UTC", "places.txt:2: the place \", 47, 8, UTC\" has no name"},
      {"latitude out of range", "Hut, 91, 8, UTC", "latitude \"91\" is not degrees from -90 to 90"},
      {"longitude not an angle", "Hut, 47, east, UTC", "longitude \"east\" is not degrees"},
      {"unknown zone", "Hut, 47, 8, Mars/Olympus", "zone \"Mars/Olympus\" is neither"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      tavrel::ParsePlacesList(std::string("Good, 1, 2, UTC\n") + row.line + "\n", "places.txt");
      ADD_FAILURE() << "no error";
    } catch (const tavrel::PlaceError& error) {
      EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("places.txt:2: "), std::string::npos) << error.what();
    }
  }
}

TEST(CityOfZonesIn, FindsTheZoneOfACityByItsFoldedName) {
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
    ASSERT_EQ(cities.size(), 1u);
    EXPECT_EQ(cities[0].Zone, row.zone);
    EXPECT_EQ(cities[0].City, row.city);
  }
  EXPECT_TRUE(tavrel::CitiesOfZonesIn(table, "argentina").empty()) << "only the city part is a name";
  EXPECT_NEAR(tavrel::CitiesOfZonesIn(table, "moscow").at(0).Place.LatitudeDeg, 55 + 45 / 60.0 + 21 / 3600.0,
              1e-12);
}

}  // namespace
