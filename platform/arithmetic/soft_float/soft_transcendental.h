#pragma once

// The x87 unit's transcendental instructions and the C library's long double
// functions of an x86 Linux, in the software extended format. Each gives the
// correctly rounded extended result of what the original computes: the x87
// instructions reduce their argument by the unit's own 66-digit pi, so the
// model does the same; the library reduces by pi itself.

#include "platform/arithmetic/soft_float/soft_extended.h"

namespace platform {

struct SoftSinCos {
  SoftExtended Sin;
  SoftExtended Cos;
};

// fsin, fcos, fsincos: an infinity or NaN gives NaN; from 2^63 on the unit
// refuses to reduce and leaves the argument as it was.
SoftExtended X87Sin(SoftExtended x);
SoftExtended X87Cos(SoftExtended x);
SoftSinCos X87SinCos(SoftExtended x);
// The same by MPFR alone, without the fast first approximation that the three
// above try before it: slower, and the measure of that approximation.
SoftSinCos X87SinCosByMpfr(SoftExtended x);

// fpatan: the angle of (x, y), the arc tangent of y / x taken without rounding
// the quotient, in (-pi, pi], with the signed zeros and infinities of atan2.
SoftExtended X87ArcTan(SoftExtended y, SoftExtended x);
// The same by MPFR alone, the measure of the fast approximation tried first.
SoftExtended X87ArcTanByMpfr(SoftExtended y, SoftExtended x);

// sinl, cosl and tanl of the C library: the argument is reduced exactly.
SoftExtended LibrarySin(SoftExtended x);
SoftExtended LibraryCos(SoftExtended x);
SoftExtended LibraryTan(SoftExtended x);

}  // namespace platform
