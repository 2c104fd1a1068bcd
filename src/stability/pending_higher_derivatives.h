#pragma once

#include "eos/mixture_parameters.h"
#include "eos/types.h"

// TEMPORARY stand-in until the higher composition derivatives land in
// thermo: exact for fluids without NaCl only (constant a_ij, linear n·b).
// Delete this file and its .cpp when merging them.
namespace Globals {

double dAdn2(Component i, Component j, const MixtureParameters& p);
double dBdn2(Component i, Component j, const MixtureParameters& p);
double dAdn3(Component i, Component j, Component k, const MixtureParameters& p);
double dBdn3(Component i, Component j, Component k, const MixtureParameters& p);

}  // namespace Globals
