#pragma once

#include "eos/mixing.h"
#include "eos/types.h"

// The temperature- and salinity-dependent terms from which aMixture builds its
// attraction matrix, with their derivatives, from the same correlations; every
// value below is aMixture's own before it replaces a negative term by 0.
// The base values g_k themselves are AttractionBase of eos/mixing.h.
namespace Globals {

// ∂g_k/∂T of the base values, per K.
ComponentVector AttractionBaseSlope(double salinity, double T);

// Diagonal entries a_kk before negative ones are replaced by 0; the brine
// entry (NaCl and H2O) turns negative at high salinity and low temperature.
ComponentVector AttractionDiagonal(double salinity, double T);

// ∂a_kk/∂T of the diagonal entries, per K.
ComponentVector AttractionDiagonalSlope(double salinity, double T);

// ∂/∂T of the association increment that aMixture adds to the H2O–CO2 and
// NaCl–CO2 entries, per K.
double AssociationSlope(double T);

}  // namespace Globals
