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

double ChemicalPotential(Component i, const Composition& x, double salinity, double T, double V) {
  aMixture(x, salinity, T);
  const double bm = bMixture(x, salinity);
  // An absent component has no finite chemical potential (it tends to −∞).
  if (!(bm < V && T > 0 && IsComponent(i) && x[i] > 0)) return 0.0;
  const MixtureParameters p = MixtureParametersAt(x, salinity, T);
  const double am = p.mixtureAttraction;
  const double r = std::sqrt(T);
  const double RT = R * T;
  const double Lm = std::log((V - bm) / V);
  const double Lp = std::log((V + bm) / V);
  const double An = dAdn(i, p);
  const double Bn = dBdn(i, p);
  return StandardChemicalPotential(i, T) - (An / (bm * r) - Bn * am / (bm * bm * r)) * Lp -
         am * Bn / (bm * r * (V + bm)) - RT * Lm + RT * Bn / (V - bm) +
         RT * std::log(x[i] * RT / (StandardPressure * V));
}

}  // namespace Globals
