#pragma once

#include <array>

#include "eos/types.h"

namespace Globals {

// Salinity s: mass percent NaCl in the NaCl+H2O part of the fluid.

// Co-volume of the mixture, cm³/mol; leaves the b_i in module b.
double bMixture(const Composition& x, double salinity);

// Attraction parameter of the mixture, MPa·cm⁶·K^0.5·mol⁻², T in K;
// leaves the a_ij in module a.
double aMixture(const Composition& x, double salinity, double T);

// Brine term standing for NaCl and H2O in the cross terms.
double a0(double salinity, double T);

// Moles of NaCl per mole of salt-free fluid for an H2O fraction x1 at
// salinity w (mass percent), given the molar masses of NaCl and H2O.
double MolNaClPerMole(double x1, double w, double mmNaCl, double mmH2O);

// The pieces of the two mixing rules, from the component table alone; the
// functions above and the derivative functions share them.

// The co-volumes b_i that bMixture stores, cm³/mol.
ComponentVector CoVolumes(double salinity);

// The matrix a_ij that aMixture stores, units of a.
AttractionMatrix AttractionMatrixAt(double salinity, double T);
// The same from the base values g = AttractionBase(salinity, T).
AttractionMatrix AttractionMatrixOf(ComponentVector g, double salinity, double T);
// The same with only the cross terms that the amount derivatives of the
// components present in x read, the others 0: those of pairs of present
// components, and those of NaCl and H2O with CO2, which the bounds on
// their rounding read. Every diagonal entry is there. At a fraction of
// the cost where few components are present.
AttractionMatrix AttractionMatrixOfPresent(ComponentVector g, double salinity, double T,
                                           const Composition& x);

// Base values g_k whose geometric means sqrt(g_i·g_j) are aMixture's cross
// terms, before aMixture replaces negative ones by 0: N2's is negative above
// 600 K, CH4's above 1575 K. g_0 = g_1 = a0. Units of a.
ComponentVector AttractionBase(double salinity, double T);

// ∂/∂s of the brine entries a_00 = a_01 = a_10 = a_11 as the correlation
// gives them (negative at every T), units of a per mass % NaCl.
double BrineSlope(double T);

// ∂ln(a0)/∂s, ∂²ln(a0)/∂s² and ∂³ln(a0)/∂s³ at salinity s, per
// (mass % NaCl)^1, ^2, ^3.
std::array<double, 3> a0ExponentSlopes(double salinity, double T);

// Σ_i Σ_j x_i·x_j·a_ij; a pair absent from the fluid adds nothing, also
// where its a_ij has overflowed at very low temperature (0·∞ would poison
// the sum).
double QuadraticSum(const Composition& x, const AttractionMatrix& aij);

// Σ_i x_i·b_i.
double LinearSum(const Composition& x, const ComponentVector& bi);

}  // namespace Globals
