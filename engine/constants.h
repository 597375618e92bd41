#pragma once

namespace engine {

constexpr long double kTurn = 6.283185307179586477L;  // radians per turn
constexpr long double kEpochDay = 2451545;            // Julian day of the epoch
constexpr long double kDaysPerCentury = 36525;
constexpr long double kCalendarOffset = 1721027;  // days
constexpr int kGregorianYear = 1583;              // first year counted on the Gregorian calendar

// Zenith distance of the sun's centre at rising and setting, 90.833 degrees in radians.
constexpr double kHorizonZenith = 1.5853349194640094;
// Zenith distances of the sun's centre at the ends of civil, nautical and astronomical twilight, degrees.
constexpr long double kCivilTwilightZenith = 96;
constexpr long double kNauticalTwilightZenith = 102;
constexpr long double kAstronomicalTwilightZenith = 108;
// Zenith distances of the outer edges of the golden hour (6 degrees of altitude) and the blue hour (-4),
// degrees.
constexpr long double kGoldenHourZenith = 84;
constexpr long double kBlueHourZenith = 94;
// The Earth's mean radius, for the dip of the horizon seen from a height, metres.
constexpr long double kEarthRadius = 6371000;
// Sidereal rotation of one clock hour, 15 degrees times 1.0027379, in radians.
constexpr long double kHourStep = 0.2625161683430047278L;
// Half a minute in hours, so that truncation gives the nearest minute.
constexpr long double kHalfMinute = 0.008333333333333333334L;

}  // namespace engine
