#pragma once

namespace engine {

// Where the sun stands for an observer, in degrees.
struct SkyPlace {
  double AltitudeDeg;  // of the centre above the true horizon, without refraction
  double AzimuthDeg;   // from north through east, in [0, 360)
};

// The sun's centre at an instant, seen from a place on the ground, by the
// day's own model: PosOfSun for the right ascension and declination,
// GetTimeZone for the local sidereal angle, as a run evaluates them.
// t0: days from the epoch at 0 h universal time of the instant's date (a
// whole number and a half: 1 January 2000 is -0.5); dayFraction: universal
// time of the instant as a fraction of its day, in [0, 1); latitude north and
// longitude east in degrees. Throws FloatFault where PosOfSun does.
SkyPlace SunInSky(double t0, double dayFraction, double latitudeDeg, double longitudeDeg);

}  // namespace engine
