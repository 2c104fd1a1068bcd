#include "thermo/attraction_terms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "eos/components.h"
#include "eos/mixing.h"
#include "eos/module_state.h"

namespace {

using namespace Globals;

bool IsAssociating(Component i, Component j) {
  const bool brine = i == NaCl || i == H2O || j == NaCl || j == H2O;
  return brine && (i == CO2 || j == CO2);
}

// The terms the derivative functions differentiate must assemble into
// aMixture's matrix entry for entry, where every term is positive and where one has
// been replaced by 0 (N2 above 600 K, CH4 above 1575 K, brine at 30 mass %
// NaCl and 25 °C). The association increment is checked through its slope.
TEST(AttractionTerms, ReproduceTheAttractionMatrix) {
  const struct {
    double s, T;
  } states[] = {{0, 298.15}, {15, 550}, {5, 700}, {10, 1700}, {30, 298.15}};
  const Composition any{};
  for (const auto& [s, T] : states) {
    aMixture(any, s, T);
    const ComponentVector g = AttractionBase(s, T);
    const ComponentVector d = AttractionDiagonal(s, T);
    for (Component i = 0; i < ComponentCount; ++i) {
      for (Component j = 0; j < ComponentCount; ++j) {
        if (IsAssociating(i, j)) continue;
        // aMixture gives the NaCl–H2O pair the brine diagonal entry.
        const bool diagonal = i == j || (i == NaCl && j == H2O) || (i == H2O && j == NaCl);
        const double expected =
            diagonal ? std::max(d[i], 0.0) : std::sqrt(std::max(g[i], 0.0) * std::max(g[j], 0.0));
        EXPECT_NEAR(a[i][j], expected, 1e-13 * std::abs(expected))
            << "s " << s << ", T " << T << ", " << ComponentName(i) << "-" << ComponentName(j);
      }
    }
  }
}

}  // namespace
