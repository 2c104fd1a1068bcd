#pragma once

#include "eos/types.h"

// The entered fluid turned into the composition of the whole fluid. The
// fluid and bulk-composition windows both use it, so the two always agree.
namespace app {

struct WholeFluid {
  Globals::Composition fraction;  // NaCl included, summing to 1
  double molNaCl;                 // moles of NaCl per mole of salt-free fluid
};

// From the entered fractions of the salt-free fluid (in units of 1/precision)
// and the salinity (mass % NaCl of NaCl + H2O), with the molar masses `mm`.
// Defined for salinities below 100.
WholeFluid WholeFluidComposition(const Globals::IntegerComposition& entries, std::int64_t precision,
                                 double salinity, const Globals::ComponentVector& mm);

}  // namespace app
