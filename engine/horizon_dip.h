#pragma once

namespace engine {

// The geometric dip of the horizon for an eye `heightMetres` above the
// surrounding land: acos(R / (R + h)), R the Earth's mean radius, in radians,
// without refraction. Written as atan(sqrt(h (2R + h)) / R), the same angle,
// which keeps its digits for a small h. heightMetres >= 0.
double HorizonDip(double heightMetres);

}  // namespace engine
