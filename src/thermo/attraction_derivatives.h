#pragma once

#include "eos/mixture_parameters.h"
#include "eos/types.h"

// Second and third amount derivatives of n²·a = Σ_p Σ_q n_p·n_q·a_pq, taken
// for 1 mol with the amounts equal to the composition x. Beyond the
// quadratic form, the amounts act only through the salinity w in the brine
// block a_00 = a_01 = a_10 = a_11 (linear in w) and in the cross terms
// sqrt(a0·g_k) of NaCl and H2O with a gas k. The values of those terms are
// taken at the salinity s, their slopes along w(x); exact where s is the
// salinity of x. A term that aMixture replaces by 0 (the brine block at
// high salinity and low temperature, a gas with a base value g_k ≤ 0) is
// constant and has no derivative. No power of a0 is a divisor, so the
// results stay finite where a0 underflows at high temperature and salinity.
// Indices outside 0..14 give 0.0. Symmetric in the indices.
//
// Each function comes twice: with the composition and state as arguments,
// building the record of that state on every call, and on a
// MixtureParameters record, the form to call for many index sets at one
// state.
namespace Globals {

// ∂²(n²·a)/∂n_i∂n_j, units of a (MPa·cm⁶·K^0.5·mol⁻²). A gas that is absent
// (x_k = 0) adds no salinity term to its pair with NaCl or H2O, which is
// then 2·a_ik.
double dAdn2(Component i, Component j, const Composition& x, double s, double T);
double dAdn2(Component i, Component j, const MixtureParameters& p);

// ∂³(n²·a)/∂n_i∂n_j∂n_k, units of a per mol. Zero unless at least two
// indices are NaCl or H2O.
double dAdn3(Component i, Component j, Component k, const Composition& x, double s, double T);
double dAdn3(Component i, Component j, Component k, const MixtureParameters& p);

}  // namespace Globals
