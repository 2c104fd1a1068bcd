/*
 * Checks that a set of mixing, derivative, fugacity and property functions give the same values on
 * a fresh module state as after the usual setup calls. Rows pairs each function's name with a
 * closure that evaluates it at one fixed brine: per component, per pair, per triple, or as single
 * values. For each row the test first evaluates right after CreateModuleState, then runs
 * MolecularMasses, bMixture and aMixture on the same brine, salinity and temperature, evaluates
 * again, and compares every entry exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eos/components.h"
#include "eos/equation_of_state.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "thermo/attraction_derivatives.h"
#include "thermo/brine_derivatives.h"
#include "thermo/chemical_potential.h"
#include "thermo/composition_derivatives.h"
#include "thermo/covolume_derivatives.h"
#include "thermo/fugacity.h"
#include "thermo/molar_properties.h"
#include "thermo/temperature_derivative.h"

namespace {

using namespace Globals;

// A brine of 10 mass % with CO2 and H2S at 600 K: every brine term, the
// association with CO2 and a base from the critical constants take part.
const Composition Brine = WithSalt(Fluid({{H2O, 0.7}, {CO2, 0.2}, {H2S, 0.1}}), 10);
// Salinity 10 is the same mass % that WithSalt gave Brine, so every function sees the brine at its
// own salinity.
constexpr double Salinity = 10, T = 600, V = 60;

// Evaluates f at each index from 0 to ComponentCount − 1 in order, so both runs of a row give the
// same layout.
std::vector<double> PerComponent(const std::function<double(Component)>& f) {
  std::vector<double> values;
  for (Component i = 0; i < ComponentCount; ++i)
    values.push_back(f(i));
  return values;
}

// Every pair and, with three indices, every triple of NaCl, H2O, CO2, H2S.
std::vector<double> PerPair(const std::function<double(Component, Component)>& f) {
  // i is the outer index and j the inner, giving 16 values in the order NaCl–NaCl, NaCl–H2O, …
  // H2S–H2S.
  std::vector<double> values;
  for (Component i : {NaCl, H2O, CO2, H2S}) {
    for (Component j : {NaCl, H2O, CO2, H2S})
      values.push_back(f(i, j));
  }
  return values;
}

// k is outermost: 64 values in four blocks of 16, one block per k, each in PerPair's order.
std::vector<double> PerTriple(const std::function<double(Component, Component, Component)>& f) {
  std::vector<double> values;
  for (Component k : {NaCl, H2O, CO2, H2S}) {
    const std::vector<double> pairs = PerPair([&](Component i, Component j) { return f(i, j, k); });
    values.insert(values.end(), pairs.begin(), pairs.end());
  }
  return values;
}

// values recomputes on each call, so the same row can be evaluated before and after the setup
// calls.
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
      {"dwdn2", [&] { return PerPair([&](Component i, Component j) { return dwdn2(i, j, x); }); }},
      {"dwdn3",
       [&] {
         return PerTriple([&](Component i, Component j, Component k) { return dwdn3(i, j, k, x); });
       }},
      {"dBdn2", [&] { return PerPair([&](Component i, Component j) { return dBdn2(i, j, x); }); }},
      {"dBdn3",
       [&] {
         return PerTriple([&](Component i, Component j, Component k) { return dBdn3(i, j, k, x); });
       }},
      {"da0dn2",
       [&] {
         return PerPair([&](Component i, Component j) { return da0dn2(i, j, x, Salinity, T); });
       }},
      {"da0dn3",
       [&] {
         return PerTriple([&](Component i, Component j, Component k) {
           return da0dn3(i, j, k, x, Salinity, T);
         });
       }},
      {"dAdn2",
       [&] {
         return PerPair([&](Component i, Component j) { return dAdn2(i, j, x, Salinity, T); });
       }},
      {"dAdn3",
       [&] {
         return PerTriple(
             [&](Component i, Component j, Component k) { return dAdn3(i, j, k, x, Salinity, T); });
       }},
      {"Fugacities",
       [&] {
         // Fugacities returns nothing and leaves its coefficients in the module vector
         // Coefficient. The pressure at V comes first, from the equation of state.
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
    // Each row starts from CreateModuleState, so the fresh values do not build on what the
    // previous row's setup calls left.
    CreateModuleState();
    const std::vector<double> fresh = row.values();

    MolecularMasses();
    bMixture(Brine, Salinity);
    aMixture(Brine, Salinity, T);
    const std::vector<double> usual = row.values();

    // ASSERT ends the test on a size mismatch; otherwise the loop below would index past the end
    // of fresh.
    ASSERT_EQ(fresh.size(), usual.size());
    // Doubles are compared exactly, so even a rounding difference fails; the message names the row
    // and the entry index.
    for (std::size_t k = 0; k < usual.size(); ++k)
      EXPECT_EQ(fresh[k], usual[k]) << row.name << " [" << k << "]";
  }
}

}  // namespace
