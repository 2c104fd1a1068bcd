/*
 * Reads a stored cubic solution slot by slot, with roots[0] holding each root's real part and
 * roots[1] its imaginary part. SolveRoots keeps the inputs beside Globals::Volume's roots.
 */
#include "windows/root_calculation.h"

#include <cmath>

#include "eos/cubic.h"

namespace app {

bool RootCalculation::IsFinite(int k) const {
  return std::isfinite(roots[0][k]) && std::isfinite(roots[1][k]);
}

bool RootCalculation::IsReal(int k) const {
  return IsFinite(k) && roots[1][k] == 0;
}

double RootCalculation::MolarVolume(int k) const {
  if (!IsFinite(k)) return NAN;
  // Example: a root of 0 + 12.3i is finite but not real, so it gives 0.0.
  return IsReal(k) ? roots[0][k] : 0.0;
}

RootCalculation SolveRoots(const Globals::Composition& fluid, double salinity, double kelvin,
                           double pressure) {
  return {fluid, salinity, kelvin, pressure, Globals::Volume(fluid, salinity, kelvin, pressure)};
}

}  // namespace app
