/*
 * Checks which horizons HorizonsNamed makes of a comma-separated list, in which order, and that
 * the fields of each agree with the sun's defaults or with the twilight of that name.
 */
#include "almanac/place/zeniths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HorizonsNamed, ReadsTheListOfTwilightOnce) {
  const struct {
    const char* name;
    const char* list;
    // Empty where the list is refused as a whole: "civil,polar" loses its valid civil too.
    std::vector<std::string> horizons;
  } rows[] = {
      {"one twilight", "civil", {"civil"}},
      {"two in the list's order", "nautical,civil", {"nautical", "civil"}},
      {"the sun's own", "sun,golden", {"sun", "golden"}},
      {"all six", "all", {"sun", "civil", "nautical", "astronomical", "golden", "blue"}},
      {"a name twice counts once", "civil,sun,civil", {"civil", "sun"}},
      {"all and one of them", "blue,all", {"blue", "sun", "civil", "nautical", "astronomical", "golden"}},
      {"an empty list", "", {}},
      {"an empty name", "civil,", {}},
      {"another case", "Civil", {}},
      {"spaces", "civil, nautical", {}},
      {"a name of none", "civil,polar", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> names;
    for (const tavrel::Horizon& horizon : tavrel::HorizonsNamed(row.list)) {
      names.push_back(horizon.Name);
      EXPECT_EQ(horizon.Sun, horizon.Name == "sun");
      EXPECT_EQ(horizon.ListTitle.empty(), horizon.Sun);
      // The sun is no entry of the twilight table, so its own constant is compared and the lookup
      // is left to the others.
      EXPECT_EQ(horizon.ZenithDegrees, horizon.Sun ? tavrel::kHorizonZenithDegrees
                                                   : tavrel::TwilightNamed(horizon.Name)->ZenithDegrees);
    }
    // An empty result skips the loop above, so only this line can catch it.
    EXPECT_EQ(names, row.horizons);
  }
}

}  // namespace
