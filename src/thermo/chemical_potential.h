#pragma once

#include "eos/types.h"

namespace Globals {

// Chemical potential μ_i (J/mol, from the elements in their standard states)
// of component i in a mixture of composition x and salinity (mass % NaCl) at
// T (K) and molar volume V (cm³/mol): ∂(n·A)/∂n_i at fixed T and total
// volume. 0.0 unless b < V, T > 0 and x_i > 0.
double ChemicalPotential(Component i, const Composition& x, double salinity, double T, double V);

}  // namespace Globals
