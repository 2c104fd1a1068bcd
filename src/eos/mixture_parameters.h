#pragma once

#include <array>

#include "eos/salinity_derivatives.h"
#include "eos/types.h"

namespace Globals {

// Everything the mixing rules and their amount derivatives need at one
// composition x, salinity s and temperature T, computed once from the
// component table and the correlations. It reads and writes no module
// state, so a caller that evaluates many derivatives at one state builds it
// once and passes it on. Units of a: MPa·cm⁶·K^0.5·mol⁻².
struct MixtureParameters {
  Composition x{};      // the amounts, mol (a 1-mol sample: the fractions)
  double salinity = 0;  // s, at which the brine terms are evaluated, mass % NaCl
  double T = 0;         // temperature, K

  AttractionMatrix attraction{};  // a_ij exactly as aMixture stores them, units of a
  ComponentVector coVolume{};     // b_i exactly as bMixture stores them, cm³/mol
  double mixtureAttraction = 0;   // a = Σ x_i·x_j·a_ij, units of a
  double mixtureCoVolume = 0;     // b = Σ x_i·b_i, cm³/mol

  // Base values g_k of the cross terms before aMixture replaces negative
  // ones by 0; g_0 = g_1 = a0(s, T). Units of a.
  ComponentVector base{};
  // sqrt(a0·g_k), the cross term of a brine member with gas k without the
  // association increment, for every gas k with g_k > 0; 0 for the others
  // and for NaCl and H2O. Units of a.
  ComponentVector crossTerm{};
  // ∂a_00/∂s of the brine block as aMixture stores it: the correlation's
  // slope, or 0 where the block is replaced by 0. Units of a per mass %.
  double brineSlope = 0;
  // ∂b_0/∂s of the brine co-volume (negative), cm³/mol per mass %.
  double brineCoVolumeSlope = 0;
  // ∂ln(a0)/∂s, ∂²ln(a0)/∂s², ∂³ln(a0)/∂s³ at s; per mass %^1, ^2, ^3.
  std::array<double, 3> a0ExponentSlopes{};

  double brineAmount = 0;         // x_0 + x_1, mol
  double presentBrineAmount = 0;  // the sum of those of x_0, x_1 that are above 0, mol
  // Σ x_k·sqrt(a0·g_k) over the partners: gases k with g_k > 0 and x_k > 0.
  // Units of a·mol.
  double partnerCrossSum = 0;

  // Amount derivatives at n = x of the salinity w (mass % per mol^n) and of
  // ln(a0) taken along w with the slopes at s (per mol^n). Working with
  // ln(a0) keeps a0 out of every denominator: at high temperature and
  // salinity a0 underflows.
  BrineAmountDerivatives salinityDerivatives;
  BrineAmountDerivatives logA0Derivatives;
};

// a0·factor, for the amount derivatives of a0: 0 where the factor is 0,
// even where a0 has overflowed (above about 6000 K), as a cross term with
// a base of 0 is 0.
double TimesBrineBase(const MixtureParameters& p, double factor);

// Which cross terms of the attraction matrix a record holds: every one,
// or those that the amount derivatives of the present components read
// (AttractionMatrixOfPresent), the others 0.
enum class CrossTerms { All, OfPresent };

MixtureParameters MixtureParametersAt(const Composition& x, double salinity, double T,
                                      CrossTerms crossTerms = CrossTerms::All);

// Chain rule for u(w(n)) with u′, u″, u‴ (slopes) the derivatives by w.
BrineAmountDerivatives AlongSalinity(const BrineAmountDerivatives& w,
                                     const std::array<double, 3>& slopes);

// Σ x_k·crossTerm_k over the partners of the brine: gases k with g_k > 0
// and x_k > 0.
double PartnerCrossSum(const MixtureParameters& p, const ComponentVector& crossTerm);

}  // namespace Globals
