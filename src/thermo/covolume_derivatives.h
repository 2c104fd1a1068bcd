#pragma once

#include "eos/mixture_parameters.h"
#include "eos/types.h"

// Second and third amount derivatives of n·b, taken for 1 mol with the
// amounts equal to the composition x. Only b_0 = b_1 depends on the
// amounts, linearly through the salinity, so every index set holding an
// index other than 0 (NaCl) and 1 (H2O) gives 0.0. Independent of the
// salinity argument of bMixture and of module b. Symmetric in the indices.
namespace Globals {

// ∂²(n·b)/∂n_i∂n_j, cm³/mol².
double dBdn2(Component i, Component j, const Composition& x);
double dBdn2(Component i, Component j, const MixtureParameters& p);

// ∂³(n·b)/∂n_i∂n_j∂n_k, cm³/mol³.
double dBdn3(Component i, Component j, Component k, const Composition& x);
double dBdn3(Component i, Component j, Component k, const MixtureParameters& p);

}  // namespace Globals
