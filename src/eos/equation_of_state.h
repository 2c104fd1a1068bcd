#pragma once

#include "eos/types.h"

namespace Globals {

// Pressure in MPa at T (K) and V (cm³/mol); 0.0 when V does not exceed b.
double Pressure(const Composition& x, double massNaCl, double T, double V);

// Temperature in K at which the fluid has pressure P (MPa) at V (cm³/mol),
// searched between 1e-3 K and 1e5 K; P may be 0 or negative (the liquid
// under tension). Where several temperatures give P, the highest at which
// the pressure rises through P with temperature. 0.0 when no temperature in
// that range gives P, when V does not exceed b, or for non-finite input.
double Temperature(const Composition& x, double massNaCl, double P, double V);

// Density in g/cm³ at V (cm³/mol).
double Density(const Composition& x, double V);

}  // namespace Globals
