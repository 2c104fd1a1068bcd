#pragma once

#include "eos/types.h"

namespace Globals {

// ∂a/∂T at fixed composition and salinity of the attraction parameter that
// aMixture(x, massNaCl, T) returns, units of a per K; T > 0. A term that
// aMixture has replaced by 0 is constant there and adds no slope. Reads
// Tcrit and Pcrit, which every aMixture or bMixture call fills.
double dAdT(const Composition& x, double massNaCl, double T);

}  // namespace Globals
