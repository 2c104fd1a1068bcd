#pragma once

#include "eos/mixture_parameters.h"
#include "eos/types.h"

// Second and third amount derivatives of the salinity w and of the brine
// base a0(w, T), taken for 1 mol with the amounts equal to the composition
// x. Both depend on the amounts of NaCl and H2O alone, so every index set
// holding another index, or one outside 0..14, gives 0.0; so does a
// composition without NaCl and H2O. Symmetric in the indices.
//
// Each function comes twice: with the composition and state as arguments,
// and on a MixtureParameters record of that state.
namespace Globals {

// ∂²w/∂n_i∂n_j, mass % NaCl per mol², with the molar masses of the
// component table.
double dwdn2(Component i, Component j, const Composition& x);
double dwdn2(Component i, Component j, const MixtureParameters& p);

// ∂³w/∂n_i∂n_j∂n_k, mass % NaCl per mol³.
double dwdn3(Component i, Component j, Component k, const Composition& x);
double dwdn3(Component i, Component j, Component k, const MixtureParameters& p);

// ∂²a0/∂n_i∂n_j through the salinity, units of a per mol²: the value of a0
// and its slopes are taken at s, the derivatives of w at x. Exact where s is
// the salinity of x.
double da0dn2(Component i, Component j, const Composition& x, double s, double T);
double da0dn2(Component i, Component j, const MixtureParameters& p);

// ∂³a0/∂n_i∂n_j∂n_k through the salinity, units of a per mol³.
double da0dn3(Component i, Component j, Component k, const Composition& x, double s, double T);
double da0dn3(Component i, Component j, Component k, const MixtureParameters& p);

}  // namespace Globals
