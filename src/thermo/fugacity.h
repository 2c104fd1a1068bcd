#pragma once

#include "eos/types.h"

namespace Globals {

// Fugacity coefficients and fugacities (MPa) of all fifteen components of a
// phase of composition x and salinity s at T (K), P (MPa) and molar volume
// V (cm³/mol), left in the module vectors Coefficient and Fugacity. V should
// be a root of the equation of state at T and P; nothing checks that.
// Outside the domain (P not above 0, T not above 0, V not above b, or an
// input that is not finite) every coefficient is 1 and every fugacity 0.
// A component whose ln φ is not finite or reaches ±227 gets φ = 1.
void Fugacities(const Composition& x, double s, double T, double P, double V);

}  // namespace Globals
