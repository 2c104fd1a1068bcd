#pragma once

#include <cstddef>
#include <vector>

#include "eos/types.h"

namespace Globals {

// The mixture parameters Aa = n²·a and B = n·b of one fluid at one
// temperature and their amount derivatives, taken at n = x (1 mol), over
// the present components by position p (component present[p]). Everything
// the Helmholtz derivatives need that does not depend on the volume, so a
// stability evaluation computes it once.
struct AmountDerivatives {
  std::vector<Component> present;
  std::vector<double> amount;  // x of each present component, mol
  double attraction = 0.0;     // a, MPa·cm⁶·K^0.5·mol⁻²
  double coVolume = 0.0;       // b, cm³/mol
  // ∂Aa/∂n_p and ∂B/∂n_p, by position.
  std::vector<double> a1, b1;
  // Second derivatives, [p·m + q]; every ordered pair in its own call.
  std::vector<double> a2, b2;
  // Third derivatives, [(p·m + q)·m + r]; empty when only the second order
  // was asked for.
  std::vector<double> a3, b3;
  // Magnitudes of a, a1, a2 and b2, each a bound on its rounding error in
  // units of ElementRoundings·ε (MixtureParameterMagnitudes); empty unless
  // asked for. b and b1 are their own magnitudes.
  double attractionMagnitude = 0.0;
  std::vector<double> a1Magnitude, a2Magnitude, b2Magnitude;

  int Count() const { return static_cast<int>(present.size()); }
  std::size_t Pair(int p, int q) const { return static_cast<std::size_t>(p * Count() + q); }
  std::size_t Triple(int p, int q, int r) const {
    return static_cast<std::size_t>((p * Count() + q) * Count() + r);
  }
};

enum class DerivativeOrder { Second, Third };
// Whether the magnitudes of the second-order data are filled.
enum class Rounding { Ignored, Bounded };

// The rounding error of an element of a stability matrix, or of an input
// to it, stays below this many units of ε times its magnitude: each term
// is a product or quotient of about ten factors with roundings of their
// own, and each sum adds one rounding per term. Stability matrices
// evaluated in high precision differed from their elements by at most
// half of this bound, once the magnitudes count the rounding of a0 and of
// the association term (brines near 100 % NaCl, H2O with CO2 near 90 K:
// up to 2.5 and 5 times the bound before), apart from the co-volume's
// own rounding, which close to it every element feels alike (the
// determinant's sign leaves it out: it acts as a shift of the volume).
inline constexpr double ElementRoundings = 64.0;

// From the model: aMixture, bMixture and the amount derivatives of the
// thermodynamic functions, at the salinity (mass % NaCl) and temperature T.
AmountDerivatives AmountDerivativesOf(const Composition& x, double salinity, double T,
                                      DerivativeOrder order, Rounding rounding = Rounding::Ignored);

}  // namespace Globals
