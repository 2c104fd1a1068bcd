#pragma once

#include "eos/types.h"

// The temperature- and salinity-dependent terms from which aMixture builds its
// attraction matrix, with their derivatives, from the same correlations; every
// value below is aMixture's own before it replaces a negative term by 0.
namespace Globals {

// Base values g_k whose geometric means sqrt(g_i·g_j) are aMixture's cross
// terms, before negative ones are replaced by 0; N2's is negative above
// 600 K, CH4's above 1575 K. T in K, units of a.
ComponentVector AttractionBase(double massNaCl, double T);

// ∂g_k/∂T of the base values, per K.
ComponentVector AttractionBaseSlope(double massNaCl, double T);

// Diagonal entries a_kk before negative ones are replaced by 0; the brine
// entry (NaCl and H2O) turns negative at high salinity and low temperature.
ComponentVector AttractionDiagonal(double massNaCl, double T);

// ∂a_kk/∂T of the diagonal entries, per K.
ComponentVector AttractionDiagonalSlope(double massNaCl, double T);

// ∂/∂s of the brine entries a_00 = a_01 = a_10 = a_11, per mass % NaCl.
double BrineSlope(double T);

// ∂(ln a0)/∂s, per mass % NaCl.
double a0SalinitySlope(double massNaCl, double T);

// ∂/∂T of the association increment that aMixture adds to the H2O–CO2 and
// NaCl–CO2 entries, per K.
double AssociationSlope(double T);

}  // namespace Globals
