/*
 * Turns the integer entries of the salt-free fluid into mole fractions of the whole fluid: each
 * entry is divided by the precision, then NaCl is added from the salinity and the other fractions
 * are rescaled.
 */
#include "app/fluid_composition.h"

#include "eos/mixing.h"

namespace app {

WholeFluid WholeFluidComposition(const Globals::IntegerComposition& entries, std::int64_t precision,
                                 double salinity, const Globals::ComponentVector& mm) {
  using namespace Globals;
  WholeFluid whole{};
  for (Component i = 0; i < ComponentCount; ++i) {
    whole.fraction[i] = static_cast<double>(entries[i]) / static_cast<double>(precision);
  }
  whole.molNaCl = MolNaClPerMole(whole.fraction[H2O], salinity, mm[NaCl], mm[H2O]);
  // With molNaCl = 0.1 moles per mole of salt-free fluid, NaCl takes 0.1 / 1.1 ≈ 0.0909 of the
  // whole fluid.
  whole.fraction[NaCl] = whole.molNaCl / (1 + whole.molNaCl);
  for (Component i = 1; i < ComponentCount; ++i) {
    whole.fraction[i] = whole.fraction[i] / (1 + whole.molNaCl);
  }
  return whole;
}

}  // namespace app
