#include "thermo/chemical_potential.h"

#include <cmath>

#include "eos/constants.h"
#include "eos/mixing.h"
#include "thermo/composition_derivatives.h"
#include "thermo/ideal_gas.h"

namespace Globals {
namespace {

// H° − T·S° of pure component i at T and 0.1 MPa.
double StandardChemicalPotential(Component i, double T) {
  Composition pure{};
  pure[i] = 1.0;
  return IdealGas(EnthalpySelector, pure, T) - T * IdealGas(EntropySelector, pure, T);
}

}  // namespace

double ChemicalPotential(Component i, const Composition& x, double massNaCl, double T, double V) {
  const double a = aMixture(x, massNaCl, T);
  const double b = bMixture(x, massNaCl);
  // An absent component has no finite chemical potential (it tends to −∞).
  if (!(b < V && T > 0 && IsComponent(i) && x[i] > 0)) return 0.0;
  const double r = std::sqrt(T);
  const double RT = R * T;
  const double Lm = std::log((V - b) / V);
  const double Lp = std::log((V + b) / V);
  const double An = dAdn(i, x, massNaCl, T);
  const double Bn = dBdn(i, x);
  return StandardChemicalPotential(i, T) - (An / (b * r) - Bn * a / (b * b * r)) * Lp -
         a * Bn / (b * r * (V + b)) - RT * Lm + RT * Bn / (V - b) +
         RT * std::log(x[i] * RT / (StandardPressure * V));
}

}  // namespace Globals
