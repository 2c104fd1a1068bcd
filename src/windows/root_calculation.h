#pragma once

#include <array>

#include "eos/types.h"

namespace app {

// One solution of the cubic in V, as a calculator window computed it: the
// fluid and the state it was computed for, and its three roots by slot
// (slot 0 the middle root when all three are real; see Globals::Volume).
// A root choice shows this record, whatever other windows or the fluid
// window have changed since.
struct RootCalculation {
  Globals::Composition fluid;  // the whole fluid, NaCl included
  double salinity;             // mass % NaCl
  double kelvin;
  double pressure;  // MPa
  Globals::CubicRoots roots;

  // Whether root k has a finite value and no imaginary part.
  bool IsReal(int k) const;
  // Whether root k has a finite value at all; "no solution" otherwise.
  bool IsFinite(int k) const;
  // The molar volume of root k as the shared MolarVolumes holds it: the
  // root when real, 0 when complex, not-a-number when not finite.
  double MolarVolume(int k) const;
};

// Solves the cubic for the fluid at T (K) and P (MPa).
RootCalculation SolveRoots(const Globals::Composition& fluid, double salinity, double kelvin,
                           double pressure);

}  // namespace app
