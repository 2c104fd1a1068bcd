#pragma once

#include "eos/mixture_parameters.h"
#include "eos/types.h"

namespace Globals {

// ∂a/∂T at fixed composition and salinity of the attraction parameter that
// aMixture(x, salinity, T) returns, units of a per K; T > 0. A term that
// aMixture has replaced by 0 is constant there and adds no slope.
double dAdT(const Composition& x, double salinity, double T);
// The same at the state of a record.
double dAdT(const MixtureParameters& p);

}  // namespace Globals
