#pragma once

#include "eos/types.h"

namespace Globals {

// Salinity s: mass percent NaCl in the NaCl+H2O part of the fluid.

// Co-volume of the mixture, cm³/mol; leaves the b_i in module b.
double bMixture(const Composition& x, double massNaCl);

// Attraction parameter of the mixture, MPa·cm⁶·K^0.5·mol⁻², T in K;
// leaves the a_ij in module a.
double aMixture(const Composition& x, double massNaCl, double T);

// Brine term standing for NaCl and H2O in the cross terms.
double a0(double massNaCl, double T);

// Moles of NaCl per mole of salt-free fluid for an H2O fraction x1 at
// salinity w (mass percent), given the molar masses of NaCl and H2O.
double MolNaClPerMole(double x1, double w, double mmNaCl, double mmH2O);

}  // namespace Globals
