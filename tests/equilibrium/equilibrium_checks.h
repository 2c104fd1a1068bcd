#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/cubic.h"
#include "eos/equation_of_state.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "eos/types.h"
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

// How close a reported equilibrium must be: ln f to 1e-8 plus what a change
// of 1e-12 in a fraction makes of its ln, for every component above 1e-10
// in both phases; volumes and balances to 1e-8.
inline constexpr double LogFugacityTolerance = 1e-8;
inline constexpr double CompositionQuantum = 1e-12;
inline constexpr double LeastComparedFraction = 1e-10;
inline constexpr double StateTolerance = 1e-8;

// V is a root of x at T and P to 1e-8 of V, (P(x, T, V) − P)/(V·|∂P/∂V|),
// on a branch where the pressure falls as the volume grows; the slope by a
// central difference.
inline void ExpectRootOnStableBranch(const Composition& x, double s, double T, double P, double V,
                                     const std::string& name) {
  const double h = 1e-6 * V;
  const double slope =
      (Globals::Pressure(x, s, T, V + h) - Globals::Pressure(x, s, T, V - h)) / (2 * h);
  EXPECT_LT(slope, 0) << name;
  EXPECT_LE(std::fabs((Globals::Pressure(x, s, T, V) - P) / (V * slope)), StateTolerance) << name;
}

// The two phases a run reports coexist: each volume is a root of its own
// composition, and every component present in both has one ln f in both.
inline void ExpectCoexisting(double s, const Globals::EquilibriumResult& r,
                             const std::string& name) {
  const double T = r.temperature;
  const double P = r.pressure;
  ExpectRootOnStableBranch(r.phaseX.composition, s, T, P, r.phaseX.molarVolume, name + ", phase X");
  ExpectRootOnStableBranch(r.phaseY.composition, s, T, P, r.phaseY.molarVolume, name + ", phase Y");
  const Composition& x = r.phaseX.composition;
  const Composition& y = r.phaseY.composition;
  const ComponentVector fX = FugacitiesOf(x, s, T, P, r.phaseX.molarVolume);
  const ComponentVector fY = FugacitiesOf(y, s, T, P, r.phaseY.molarVolume);
  for (Component i = 0; i < Globals::ComponentCount; ++i) {
    if (!(x[i] > LeastComparedFraction && y[i] > LeastComparedFraction)) continue;
    EXPECT_LE(std::fabs(std::log(fX[i] / fY[i])),
              LogFugacityTolerance + CompositionQuantum / x[i] + CompositionQuantum / y[i])
        << name << ", " << Globals::ComponentName(i);
  }
}

// A split at total molar volume V holds every component of the bulk fluid
// in its two phases and fills the volume.
inline void ExpectSplitBalances(const Composition& bulk, double V,
                                const Globals::EquilibriumResult& r, const std::string& name) {
  const double psi = r.vapourAmountFraction;
  for (Component i = 0; i < Globals::ComponentCount; ++i) {
    const double held = (1 - psi) * r.phaseX.composition[i] + psi * r.phaseY.composition[i];
    EXPECT_NEAR(held, bulk[i], StateTolerance) << name << ", " << Globals::ComponentName(i);
  }
  EXPECT_NEAR((1 - psi) * r.phaseX.molarVolume + psi * r.phaseY.molarVolume, V, StateTolerance * V)
      << name;
}

// The vapour in equilibrium with the liquid z at T and P, by successive
// substitution y ← K·z/Σ K·z from y until it no longer changes, and Σ K·z
// there: 1 at a bubble point.
struct IncipientVapour {
  Composition y;
  double sumKz = 0.0;
};
inline IncipientVapour SettledVapour(const Composition& z, double s, double T, double P,
                                     Composition y) {
  auto coefficients = [&](const Composition& x, Globals::RootBySize choice) {
    Globals::CubicRoots roots = Globals::Volume(x, s, T, P);
    Globals::Fugacities(x, s, T, P, Globals::VolumeChoice(roots, choice));
    return Globals::Coefficient;
  };
  const ComponentVector phiX = coefficients(z, Globals::SmallestRoot);
  double sum = 0.0;
  double change = 1.0;
  for (int pass = 0; pass < 100000 && change > 1e-15; ++pass) {
    const ComponentVector phiY = coefficients(y, Globals::LargestRoot);
    Composition next{};
    sum = 0.0;
    for (Component i = 0; i < Globals::ComponentCount; ++i) {
      next[i] = z[i] * phiX[i] / phiY[i];
      sum += next[i];
    }
    change = 0.0;
    for (Component i = 0; i < Globals::ComponentCount; ++i) {
      change = std::max(change, std::fabs(next[i] / sum - y[i]));
      y[i] = next[i] / sum;
    }
  }
  return {y, sum};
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
