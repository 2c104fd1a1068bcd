#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "equilibrium/equilibrium_result.h"
#include "thermo/fugacity.h"

// Checks of a converged phase equilibrium by its physics, each computed
// afresh from the compositions, volumes and state the run reports.
namespace checks {

using Globals::Component;
using Globals::ComponentVector;
using Globals::Composition;

// The fugacities (MPa) of phase x at its own molar volume V.
inline ComponentVector FugacitiesOf(const Composition& x, double s, double T, double P, double V) {
  Globals::Fugacities(x, s, T, P, V);
  return Globals::Fugacity;
}

// Every component of the bulk fluid has the same fugacity in both phases.
inline void ExpectEqualFugacities(const Composition& bulk, double s,
                                  const Globals::EquilibriumResult& r, double relTol,
                                  const std::string& name) {
  const double T = r.temperature;
  const double P = r.pressure;
  const ComponentVector fX = FugacitiesOf(r.phaseX.composition, s, T, P, r.phaseX.molarVolume);
  const ComponentVector fY = FugacitiesOf(r.phaseY.composition, s, T, P, r.phaseY.molarVolume);
  for (Component i = 0; i < Globals::ComponentCount; ++i) {
    if (!(bulk[i] > 0)) continue;
    EXPECT_NEAR(fX[i] / fY[i], 1.0, relTol) << name << ", " << Globals::ComponentName(i);
  }
}

// V is a root of the equation of state of x at T and P on a branch where
// the pressure falls as the volume grows (a phase, not the unstable root).
// Each pass takes its volumes from the compositions of the pass before, so
// for a mixture the root holds only as well as the compositions settled.
inline void ExpectStablePhaseRoot(const Composition& x, double s, double T, double P, double V,
                                  double relTol, const std::string& name) {
  EXPECT_NEAR(Globals::Pressure(x, s, T, V), P, relTol * P) << name;
  const double h = 1e-6 * V;
  const double slope =
      (Globals::Pressure(x, s, T, V + h) - Globals::Pressure(x, s, T, V - h)) / (2 * h);
  EXPECT_LT(slope, 0) << name;
}

inline void ExpectBothPhasesAreRoots(double s, const Globals::EquilibriumResult& r, double relTol,
                                     const std::string& name) {
  ExpectStablePhaseRoot(r.phaseX.composition, s, r.temperature, r.pressure, r.phaseX.molarVolume,
                        relTol, name + ", phase X");
  ExpectStablePhaseRoot(r.phaseY.composition, s, r.temperature, r.pressure, r.phaseY.molarVolume,
                        relTol, name + ", phase Y");
}

// Water with 0.02 of each of the thirteen gases and no NaCl; WithSalt adds
// the fifteenth species.
inline Composition WaterWithThirteenGases() {
  Composition x;
  x.fill(0.02);
  x[Globals::NaCl] = 0.0;
  x[Globals::H2O] = 0.74;
  return x;
}

inline double Sum(const Composition& x) {
  double sum = 0.0;
  for (double xi : x)
    sum += xi;
  return sum;
}

// The pressure (MPa) at which the liquid and vapour roots of a pure
// component have equal fugacity, by bisection on the closed-form ln φ of a
// pure Redlich–Kwong fluid: Z − 1 − ln(Z − B) − (A/B)·ln(1 + B/Z).
inline double PureSaturationPressure(Component i, double T, double low, double high) {
  using Globals::R;
  const Composition pure = Pure(i);
  const double attraction = Globals::aMixture(pure, 0, T);
  const double coVolume = Globals::bMixture(pure, 0);
  auto lnPhi = [&](double P, double V) {
    const double Z = P * V / (R * T);
    const double A = attraction * P / (R * R * std::pow(T, 2.5));
    const double B = coVolume * P / (R * T);
    return Z - 1 - std::log(Z - B) - A / B * std::log(1 + B / Z);
  };
  // Liquid and vapour roots by Newton on the pressure from either side.
  auto root = [&](double P, double V) {
    for (int k = 0; k < 40; ++k) {
      const double h = 1e-7 * V;
      const double slope =
          (Globals::Pressure(pure, 0, T, V + h) - Globals::Pressure(pure, 0, T, V - h)) / (2 * h);
      V -= (Globals::Pressure(pure, 0, T, V) - P) / slope;
    }
    return V;
  };
  auto difference = [&](double P) {
    const double liquid = root(P, 1.05 * coVolume);
    const double vapour = root(P, R * T / P);
    return lnPhi(P, liquid) - lnPhi(P, vapour);
  };
  for (int k = 0; k < 64; ++k) {
    const double mid = 0.5 * (low + high);
    (difference(mid) > 0) == (difference(low) > 0) ? low = mid : high = mid;
  }
  return 0.5 * (low + high);
}

}  // namespace checks
