/*
 * Adds NaCl to a salt-free composition: every fraction is divided by 1 + mol and NaCl becomes mol
 * / (1 + mol), so fractions that sum to one still do.
 */
#include "eos/fluids.h"

#include "eos/components.h"
#include "eos/mixing.h"
#include "eos/module_state.h"

Globals::Composition WithSalt(Globals::Composition x, double w) {
  // Fills MM, which is read on the next line.
  Globals::MolecularMasses();
  const double mol = Globals::MolNaClPerMole(x[Globals::H2O], w, Globals::MM[Globals::NaCl],
                                             Globals::MM[Globals::H2O]);
  for (double& xi : x)
    xi /= 1 + mol;
  x[Globals::NaCl] = mol / (1 + mol);
  return x;
}
