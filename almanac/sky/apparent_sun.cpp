#include "almanac/sky/apparent_sun.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "almanac/sky/delta_t.h"

namespace tavrel::sky {

Vector3 ApparentSunCirs(double utDays) {
  const double ttDays = utDays + TtMinusUtSeconds(utDays) / ERFA_DAYSEC;
  double heliocentric[2][3];
  double barycentric[2][3];
  eraEpv00(ERFA_DJ00, ttDays, heliocentric, barycentric);
  // The sun seen from the Earth where it stood one light time ago: its own
  // barycentric motion (the Earth's heliocentric less its barycentric) over that time.
  double sun[3];
  for (int k = 0; k < 3; ++k) sun[k] = -heliocentric[0][k];
  const double distance = eraPm(sun);
  const double lightDays = distance * ERFA_AULT / ERFA_DAYSEC;
  for (int k = 0; k < 3; ++k) sun[k] -= lightDays * (barycentric[1][k] - heliocentric[1][k]);
  double natural[3];
  double apparentDistance = 0;
  eraPn(sun, &apparentDistance, natural);
  // The Earth's barycentric velocity in units of the speed of light.
  double velocity[3];
  eraSxp(ERFA_AULT / ERFA_DAYSEC, barycentric[1], velocity);
  const double reciprocalLorentz = std::sqrt(1 - eraPdp(velocity, velocity));
  double proper[3];
  eraAb(natural, velocity, distance, reciprocalLorentz, proper);
  double x = 0;
  double y = 0;
  double s = 0;
  eraXys00b(ERFA_DJ00, ttDays, &x, &y, &s);
  double toCirs[3][3];
  eraC2ixys(x, y, s, toCirs);
  double cirs[3];
  eraRxp(toCirs, proper, cirs);
  return {cirs[0] * apparentDistance, cirs[1] * apparentDistance, cirs[2] * apparentDistance};
}

double EarthRotationAngle(double utDays) { return eraEra00(ERFA_DJ00, utDays); }

}  // namespace tavrel::sky
