#include "engine/horizon_dip.h"

#include <gtest/gtest.h>

namespace {

struct DipCase {
  const char* name;
  double heightMetres;
  double dip;  // acos(6371000 / (6371000 + h)), radians
};

TEST(HorizonDip, IsTheArcCosineOfTheRadiiRatio) {
  const DipCase rows[] = {
      {"the ground itself", 0, 0},
      {"a standing eye", 1.7, 0.0007305258826826251},
      {"a tower", 100, 0.005602841734942633},
      {"a mountain hut", 1500, 0.02169772619841815},
      {"the highest summit", 8848, 0.05267233775678735},
      {"the highest height taken", 10000, 0.055992177719784764},
  };
  for (const DipCase& row : rows) {
    SCOPED_TRACE(row.name);
    // The reference's arc cosine near 1 keeps fewer digits than the arc tangent.
    EXPECT_NEAR(engine::HorizonDip(row.heightMetres), row.dip, 1e-9);
  }
}

TEST(HorizonDip, NoHeightIsExactlyNoDip) { EXPECT_EQ(engine::HorizonDip(0), 0.0); }

}  // namespace
