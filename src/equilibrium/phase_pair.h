#pragma once

#include "eos/types.h"
#include "equilibrium/equilibrium_result.h"

// The model work both phase-equilibrium iterations do in each pass.
namespace Globals {

// Molar volumes and fugacity coefficients of the two phases at one state.
struct PhasePair {
  double Vx = 0.0;  // cm³/mol, smallest real root of phase X
  double Vy = 0.0;  // cm³/mol, largest real root of phase Y
  ComponentVector phiX{};
  ComponentVector phiY{};
  // Both roots lie above their phase's co-volume and every coefficient is a
  // number. A root at or below the co-volume (a zero pressure, or the
  // negative smallest root of an extreme pressure) is no phase at all.
  bool found = false;
};

PhasePair EvaluatePhases(const Composition& x, const Composition& y, double salinity, double T,
                         double P);

// K_i = φX_i/φY_i, or 1 where φY_i is not positive.
ComponentVector DistributionCoefficients(const PhasePair& phases);

// Splits the bulk composition with K-values K at amount fraction psi of
// phase Y: x_i = z_i/(1 + psi·(K_i − 1)) (z_i where that divisor is not
// positive) and y_i = K_i·x_i, not normalised.
void SplitBulk(const Composition& bulk, const ComponentVector& K, double psi, Composition& x,
               Composition& y);

// True when every entry is a number.
bool AllFinite(const ComponentVector& v);

// Two converged phases so much alike that the split may be the trivial one:
// molar volumes within 1 %, or, for a mixture, every present component's
// fraction within 1e-4 in both phases.
bool LooksTrivial(const Composition& bulk, const PhasePair& phases, const Composition& x,
                  const Composition& y);

// The phase record shown for composition x at pressure P.
PhaseState ShownPhase(const Composition& x, double V, const ComponentVector& phi, double P);

// The result line of a run: a solution after a first pass, no solution
// before; a trivial-looking converged run is flagged as such.
EquilibriumMessage RunMessage(bool converged, int lastPass, bool trivial);

}  // namespace Globals
