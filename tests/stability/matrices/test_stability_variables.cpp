#include "stability/matrices/stability_variables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eos/components.h"
#include "eos/fluids.h"

namespace {

using namespace Globals;

struct TraceCase {
  std::string name;
  Composition x;
  bool hasTraces;
  Composition withoutTraces;
};

// A trace is a fraction below a thousandth of the largest; NaCl goes where
// its water goes, whatever its own fraction: a brine of 99 % holds thirty
// times its water's fraction of salt, and kept without its water it made a
// fluid of salt and N2 whose spinodal is the salt's own.
TEST(StabilityVariables, TracesAndTheFluidWithoutThem) {
  MolecularMasses();
  const Composition brine99InN2 = WithSalt(Fluid({{H2O, 1e-4}, {N2, 1 - 1e-4}}), 99);
  const Composition brine1InCO2 = WithSalt(Fluid({{H2O, 0.1}, {CO2, 0.9}}), 1);
  const Composition brine1InCO2WithTrace =
      WithSalt(Fluid({{H2O, 0.1}, {CO2, 0.9 - 1e-8}, {CO, 1e-8}}), 1);
  const Composition brine1InCO2WithoutTrace =
      WithSalt(Fluid({{H2O, 0.1 / (1 - 1e-8)}, {CO2, (0.9 - 1e-8) / (1 - 1e-8)}}), 1);
  const std::vector<TraceCase> cases = {
      {"CO2-N2", Fluid({{CO2, 0.8}, {N2, 0.2}}), false, Fluid({{CO2, 0.8}, {N2, 0.2}})},
      {"CO 1e-6 in CO2", Fluid({{CO2, 1 - 1e-6}, {CO, 1e-6}}), true, Pure(CO2)},
      {"brine of 99 % with H2O 1e-4 in N2", brine99InN2, true, Pure(N2)},
      // NaCl at 0.3 % of its water's fraction: below the trace share, kept
      // with its water.
      {"brine of 1 % in CO2", brine1InCO2, true, brine1InCO2},
      {"brine of 1 % in CO2 with CO 1e-8", brine1InCO2WithTrace, true, brine1InCO2WithoutTrace},
  };
  for (const TraceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HasTraces(c.x), c.hasTraces);
    const Composition without = WithoutTraces(c.x);
    for (int i = 0; i < ComponentCount; ++i)
      EXPECT_NEAR(without[i], c.withoutTraces[i], 1e-14) << i;
  }
}

}  // namespace
