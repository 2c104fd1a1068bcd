#pragma once

#include "eos/mixture_parameters.h"
#include "eos/types.h"

// First derivatives of the mixing-rule quantities by the amount n_i of one
// component, taken for 1 mol with the amounts equal to the composition x.
// The salinity s sets the values of the brine terms, as it did for
// aMixture and bMixture; their derivatives follow the salinity of x itself,
// w = 100·x_0·MM_0/(x_0·MM_0 + x_1·MM_1), with the molar masses of the
// component table. Every index outside 0..14 gives 0.0.
//
// Each function comes twice: with the composition and state as arguments,
// and on a MixtureParameters record of that state, which a caller that
// needs many derivatives at one state builds once.
namespace Globals {

// ∂w/∂n_i, mass % NaCl per mol; 0 for every i when x holds neither NaCl
// nor H2O.
double dwdn(Component i, const Composition& x);
double dwdn(Component i, const MixtureParameters& p);

// ∂(n·b)/∂n_i, cm³/mol. The first form takes b_i from module b, which
// carries the salinity it has no argument for: call bMixture with the
// same salinity first.
double dBdn(Component i, const Composition& x);
double dBdn(Component i, const MixtureParameters& p);

// ∂a0/∂n_i through the salinity, units of a per mol.
double da0dn(Component i, const Composition& x, double s, double T);
double da0dn(Component i, const MixtureParameters& p);

// ∂(n²·a)/∂n_i, units of a per mol. An entry that aMixture replaces by 0 is
// constant there and adds no slope.
double dAdn(Component i, const Composition& x, double s, double T);
double dAdn(Component i, const MixtureParameters& p);

}  // namespace Globals
