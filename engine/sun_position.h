#pragma once

namespace engine {

struct SunPosition {
  double RightAscension;  // radians, not reduced to one turn
  double Declination;     // radians
};

// The sun's apparent place from a short trigonometric series in the mean
// longitude L and mean anomaly G. t: days from the epoch, already shifted as
// the caller needs; t1: centuries from the epoch plus one, fixed per run.
// Throws FloatFault for dates hundreds of thousands of years away, where a
// square root of a negative number is taken.
SunPosition PosOfSun(double t, double t1);

}  // namespace engine
