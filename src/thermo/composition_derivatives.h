#pragma once

#include "eos/types.h"

// First derivatives of the mixing-rule quantities by the amount n_i of one
// component, taken for 1 mol with the amounts equal to the composition x.
// The salinity s sets the values of the brine terms, as it did for
// aMixture and bMixture; their derivatives follow the salinity of x itself,
// w = 100·x_0·MM_0/(x_0·MM_0 + x_1·MM_1). All read MM, which MolecularMasses
// fills.
namespace Globals {

// ∂w/∂n_i, mass % NaCl per mol; 0 for every i when x holds neither NaCl
// nor H2O.
double dwdn(Component i, const Composition& x);

// ∂(n·b)/∂n_i, cm³/mol. Reads module b: call bMixture with the same
// salinity first.
double dBdn(Component i, const Composition& x);

// ∂a0/∂n_i through the salinity, units of a per mol.
double da0dn(Component i, const Composition& x, double s, double T);

// ∂(n²·a)/∂n_i, units of a per mol. Reads module a: call aMixture with the
// same salinity and temperature first.
double dAdn(Component i, const Composition& x, double s, double T);

}  // namespace Globals
