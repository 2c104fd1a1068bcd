#pragma once

#include <array>

#include "eos/types.h"

namespace Globals {

// Derivatives of a quantity that depends on the amounts only through the
// salinity w(n) = 100·n_0·MM_0/(n_0·MM_0 + n_1·MM_1), so only through the
// amounts n_0 (NaCl) and n_1 (H2O): first[p], second[p][q] and
// third[p][q][r] are its derivatives by n_p, n_q, n_r for p, q, r in {0, 1}.
// Every derivative by another amount is 0.
struct BrineAmountDerivatives {
  std::array<double, 2> first{};
  std::array<std::array<double, 2>, 2> second{};
  std::array<std::array<std::array<double, 2>, 2>, 2> third{};
};

// Amount derivatives of the salinity w (mass % NaCl per mol, mol², mol³) at
// n = x, the molar masses taken from the component table. All 0 unless
// x_0·MM_0 + x_1·MM_1 > 0.
BrineAmountDerivatives SalinityDerivativesAt(const Composition& x);

// The same with every difference of masses taken as their sum and every
// derivative at its magnitude: the scale of their rounding errors, which
// the differences cancel where the masses of NaCl and H2O are alike.
BrineAmountDerivatives SalinityDerivativeMagnitudesAt(const Composition& x);

}  // namespace Globals
