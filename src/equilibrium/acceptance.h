#pragma once

#include "eos/types.h"

// What a phase-equilibrium run must show before it may call its state a
// solution. The secant's own stop looks at its step and at the difference
// of the composition sums; both can vanish while the compositions still
// move from pass to pass, so the state itself is checked.
namespace Globals {

// Phase X of composition x at molar volume Vx and phase Y of composition y
// at Vy coexist at T (K) and P (MPa): each volume is the root of its own
// phase's composition that the iterations choose (the smallest for X, the
// largest for Y), and every component above 1e-10 in both phases has the
// same ln f in both, to 1e-8 plus what a change of 1e-12 in either
// fraction makes of it.
bool PhasesCoexist(const Composition& x, const Composition& y, double salinity, double T, double P,
                   double Vx, double Vy);

// The split of the bulk fluid into amount fraction 1 − psi of phase X and
// psi of phase Y holds every component, (1 − psi)·x_i + psi·y_i = z_i to
// 1e-8, and fills the volume, (1 − psi)·Vx + psi·Vy = V to 1e-8 of V.
bool SplitBalances(const Composition& bulk, const Composition& x, const Composition& y, double psi,
                   double Vx, double Vy, double V);

}  // namespace Globals
