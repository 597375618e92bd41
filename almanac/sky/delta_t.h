#pragma once

namespace tavrel::sky {

// TT - UT1 in seconds at a universal instant, `utDays` days from J2000.0
// (JD 2451545.0) on the civil clock, which stands in for UT1 (the two stay
// within 0.9 s of each other). Where ERFA's table of leap seconds holds
// (1960 to the last year it vouches for), TAI - UTC from the table plus
// TT - TAI's 32.184 s; before, the long-term model (DeltaTModel); after, the
// table's last value plus the model's growth since the table's end, which
// keeps Delta T continuous there.
double TtMinusUtSeconds(double utDays);

// Delta T = TT - UT1 in seconds by the polynomials of Espenak and Meeus,
// "Five Millennium Canon of Solar Eclipses: -1999 to +3000" (NASA TP-2006-
// 214141), section 2.6, at a decimal year (2000.0 at J2000.0), without their
// correction for the Moon's secular acceleration; the parabola of
// Morrison and Stephenson (2004) before -500 and after 2150, as the canon
// takes it. Its uncertainty is near a second in the twentieth century and
// grows roughly with the square of the centuries away from it.
double DeltaTModel(double decimalYear);

}  // namespace tavrel::sky
