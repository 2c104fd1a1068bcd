#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eos/components.h"
#include "eos/equation_of_state.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "thermo/chemical_potential.h"
#include "thermo/composition_derivatives.h"
#include "thermo/fugacity.h"
#include "thermo/molar_properties.h"
#include "thermo/temperature_derivative.h"

namespace {

using namespace Globals;

// A brine of 10 mass % with CO2 and H2S at 600 K: every brine term, the
// association with CO2 and a base from the critical constants take part.
const Composition Brine = WithSalt(Fluid({{H2O, 0.7}, {CO2, 0.2}, {H2S, 0.1}}), 10);
constexpr double Salinity = 10, T = 600, V = 60;

std::vector<double> PerComponent(const std::function<double(Component)>& f) {
  std::vector<double> values;
  for (Component i = 0; i < ComponentCount; ++i)
    values.push_back(f(i));
  return values;
}

struct Row {
  std::string name;
  std::function<std::vector<double>()> values;
};

// dBdn(i, x) is not here: it has no salinity argument, so it takes b_i from
// the module vector that bMixture leaves.
std::vector<Row> Rows() {
  const Composition& x = Brine;
  return {
      {"dwdn", [&] { return PerComponent([&](Component i) { return dwdn(i, x); }); }},
      {"da0dn",
       [&] { return PerComponent([&](Component i) { return da0dn(i, x, Salinity, T); }); }},
      {"dAdn", [&] { return PerComponent([&](Component i) { return dAdn(i, x, Salinity, T); }); }},
      {"dAdT", [&] { return std::vector{dAdT(x, Salinity, T)}; }},
      {"Fugacities",
       [&] {
         Fugacities(x, Salinity, T, Pressure(x, Salinity, T, V), V);
         return std::vector<double>(Coefficient.begin(), Coefficient.end());
       }},
      {"ChemicalPotential",
       [&] {
         return PerComponent([&](Component i) { return ChemicalPotential(i, x, Salinity, T, V); });
       }},
      {"molar properties",
       [&] {
         return std::vector{Entropy(x, Salinity, T, V), Energy(x, Salinity, T, V),
                            Enthalpy(x, Salinity, T, V), Helmholtz(x, Salinity, T, V),
                            Gibbs(x, Salinity, T, V)};
       }},
  };
}

// Each function depends only on its arguments and the component table, not
// on whether MolecularMasses, CriticalValues, aMixture or bMixture has run.
TEST(FreshModuleState, GivesTheValuesOfTheUsualCallingOrder) {
  for (const Row& row : Rows()) {
    CreateModuleState();
    const std::vector<double> fresh = row.values();

    MolecularMasses();
    bMixture(Brine, Salinity);
    aMixture(Brine, Salinity, T);
    const std::vector<double> usual = row.values();

    ASSERT_EQ(fresh.size(), usual.size());
    for (std::size_t k = 0; k < usual.size(); ++k)
      EXPECT_EQ(fresh[k], usual[k]) << row.name << " [" << k << "]";
  }
}

}  // namespace
