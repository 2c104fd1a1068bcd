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
  // Magnitudes of a, a1, b1, a2 and b2, each a bound on its rounding error
  // in units of ElementRoundings·ε (MixtureRoundings); empty unless asked
  // for. b is its own magnitude.
  double attractionMagnitude = 0.0;
  std::vector<double> a1Magnitude, b1Magnitude, a2Magnitude, b2Magnitude;
  // The changes of a, a1 and a2, with their signs, by each error of the
  // correlations that the magnitudes leave out (MixtureError), in the same
  // units; none at most states.
  struct AttractionError {
    double a = 0.0;
    std::vector<double> a1, a2;
  };
  std::vector<AttractionError> attractionErrors;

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
// own, and each sum adds one rounding per term; the measured rounding of
// the correlations beneath enters the magnitude at its own size. Against
// some 58 000 elements evaluated in 150 digits (brines of 0 to 99.9 %,
// traces, fifteen species, 80 to 4000 K, 1.0001 to 10^4 co-volumes), a
// quarter of this bound covered every one. Left out is the co-volume's
// own rounding, which close to it every element feels alike (the
// determinant's sign leaves it out: it acts as a shift of the volume).
inline constexpr double ElementRoundings = 16.0;

// From the model: aMixture, bMixture and the amount derivatives of the
// thermodynamic functions, at the salinity (mass % NaCl) and temperature T.
AmountDerivatives AmountDerivativesOf(const Composition& x, double salinity, double T,
                                      DerivativeOrder order, Rounding rounding = Rounding::Ignored);

}  // namespace Globals
