#pragma once

#include "eos/types.h"

namespace Globals {

// All three roots of z³ + c2·z² + c1·z + c0 in the CubicRoots slot order.
// Each real root lies within a few units in the last place of the exact root
// of these coefficients, however far apart the roots are in size; only
// where two roots nearly coincide can rounding decide whether they are real.
CubicRoots CubicEquation(double c2, double c1, double c0);

// The three molar-volume roots (cm³/mol) of the fluid at T (K) and P (MPa);
// six zeros when P is 0.
CubicRoots Volume(const Composition& x, double massNaCl, double T, double P);

// The real part of the real root chosen by size. Sets the real part of every
// complex root in roots to 0.0.
double VolumeChoice(CubicRoots& roots, RootBySize choice);

}  // namespace Globals
