#include "thermo/fugacity.h"

#include <algorithm>
#include <cmath>

#include "eos/constants.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "thermo/composition_derivatives.h"

namespace Globals {
namespace {

// Largest |ln φ| kept. The phase iterations multiply and divide a few
// coefficients; beyond this a coefficient is taken as 1 so that those
// products stay finite.
constexpr double LogCoefficientLimit = 227;

bool AllFinite(const Composition& x, double s, double T, double P, double V) {
  return std::all_of(x.begin(), x.end(), [](double xi) { return std::isfinite(xi); }) &&
         std::isfinite(s) && std::isfinite(T) && std::isfinite(P) && std::isfinite(V);
}

void NeutralResult() {
  Coefficient.fill(1.0);
  Fugacity.fill(0.0);
}

}  // namespace

void Fugacities(const Composition& x, double s, double T, double P, double V) {
  const double bm = bMixture(x, s);
  if (!AllFinite(x, s, T, P, V) || !(P > 0) || !(T > 0) || !(bm < V)) {
    NeutralResult();
    return;
  }
  aMixture(x, s, T);
  const MixtureParameters p = MixtureParametersAt(x, s, T);
  const double am = p.mixtureAttraction;
  const double RTr = R * T * std::sqrt(T);
  const double L = std::log((V + bm) / V);
  const double lnZ = std::log(P * V / (R * T));
  for (Component i = 0; i < ComponentCount; ++i) {
    const double Bi = dBdn(i, p);
    const double Ai = dAdn(i, p);
    // ∂(n·A_res/RT)/∂n_i at fixed total volume, minus ln Z.
    const double lnPhi = std::log(V / (V - bm)) + Bi / (V - bm) - Ai * L / (bm * RTr) +
                         am * Bi * L / (bm * bm * RTr) - am * Bi / ((V + bm) * bm * RTr) - lnZ;
    const double phi = std::fabs(lnPhi) < LogCoefficientLimit ? std::exp(lnPhi) : 1.0;
    Coefficient[i] = phi;
    Fugacity[i] = x[i] * phi * P;
  }
}

}  // namespace Globals
