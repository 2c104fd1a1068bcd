#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "stability/critical/analysis_table.h"
#include "stability/critical/critical_point_search.h"
#include "stability/critical/pseudo_critical.h"
#include "stability/spinodal/spinodal_temperature.h"
#include "stability_fixtures.h"

// Every spinodal temperature and critical point that the stability tests
// have the searches report, judged by the physics alone: a spinodal
// temperature is a sign change of the spinodal determinant, a mixture's
// critical point has a cubic form (by differences of the spinodal matrix
// along its null vector) below 1e-6 of its scale, and a pure fluid's has
// a flat isotherm without curvature (by differences of the pressure).
// Searches that must fail are run too: if one of them reports a result,
// it must hold as well.
namespace {

using namespace Globals;
using stability_fixtures::SpinodalDeterminantChangesSign;

struct FluidCase {
  std::string name;
  Composition x;
  double s;
  // For a trace in an otherwise pure fluid, that fluid: every term of the
  // cubic form vanishes with it at its critical point, which is then the
  // pure fluid's.
  Component solvent = -1;
  // The share of its scale that the central difference of the cubic form
  // may reach at a critical point: its own rounding.
  double formRounding = 1e-6;
};

FluidCase Named(std::string name, const Composition& x, Component solvent = -1) {
  return {std::move(name), x, states::SalinityOf(x), solvent};
}

void ExpectSpinodal(const FluidCase& f, double T, double V) {
  if (T == 0.0) return;
  EXPECT_TRUE(SpinodalDeterminantChangesSign(f.x, f.s, T, V))
      << f.name << " at " << V << " cm³/mol, " << T << " K";
}

// ∂P/∂V and ∂²P/∂V² at the reported point, against the size of either
// term of ∂P/∂V and its derivative.
void ExpectPureCriticalPoint(const FluidCase& f, const CriticalPointResult& r) {
  const double T = r.temperature, V = r.volume, h = 1e-3 * V;
  const double below = Pressure(f.x, f.s, T, V - h), at = Pressure(f.x, f.s, T, V),
               above = Pressure(f.x, f.s, T, V + h);
  const double slopeScale = R * T / (V * V);
  EXPECT_NEAR((above - below) / (2 * h), 0.0, 1e-6 * slopeScale) << f.name;
  EXPECT_NEAR((above - 2 * at + below) / (h * h), 0.0, 1e-4 * slopeScale / V) << f.name;
}

void ExpectCriticalPoint(const FluidCase& f, const CriticalPointResult& r) {
  if (!r.found) return;
  ASSERT_GT(r.temperature, 0.0) << f.name;
  ExpectSpinodal(f, r.temperature, r.volume);
  if (PresentComponents(f.x).size() == 1) return ExpectPureCriticalPoint(f, r);
  if (f.solvent >= 0) {
    const FluidCase solvent = Named(std::string(ComponentName(f.solvent)), Pure(f.solvent));
    return ExpectPureCriticalPoint(solvent, r);
  }
  // The false points the searches used to report had forms of 5 % of the
  // scale and more.
  const stability_fixtures::CubicFormEstimate form =
      stability_fixtures::CubicFormByDifferences(f.x, f.s, r.temperature, r.volume);
  EXPECT_LT(std::fabs(form.value), f.formRounding * form.scale)
      << f.name << ": " << form.value << " of " << form.scale;
}

std::vector<FluidCase> SpinodalFluids() {
  std::vector<FluidCase> fluids;
  for (Component i = 0; i < ComponentCount; ++i)
    fluids.push_back(Named(std::string(ComponentName(i)), Pure(i)));
  const std::vector<std::pair<Component, Component>> binaries = {
      {H2O, CO2}, {CO2, CH4}, {H2O, CH4}, {CO2, N2}, {CH4, N2}, {H2O, N2}, {O2, Ar}, {H2S, CO2}};
  for (auto [i, j] : binaries) {
    for (double share : {0.2, 0.5, 0.8}) {
      FluidCase binary = Named(std::string(ComponentName(i)) + "-" + std::string(ComponentName(j)) +
                                   " " + std::to_string(share),
                               Fluid({{i, share}, {j, 1 - share}}));
      // The central difference's rounding reaches 2e-6 of the scale here,
      // where the form from the third derivatives is 7e-12 of it.
      if (i == H2S && j == CO2) binary.formRounding = 1e-5;
      // And here, at 130 K, where the form moves by 135 times its scale per
      // unit of ln V (the point judged true in high precision).
      if (i == H2O && j == N2 && share == 0.5) binary.formRounding = 1e-5;
      fluids.push_back(std::move(binary));
    }
  }
  for (const auto& [name, x] : stability_fixtures::CriticalPointMixtures())
    fluids.push_back(Named(name, x));
  fluids.push_back(Named("fifteen species", stability_fixtures::FifteenSpecies()));
  fluids.push_back(Named("brine of 3 % NaCl with CO2, CH4 and N2",
                         Fluid({{NaCl, 0.03}, {H2O, 0.87}, {CO2, 0.05}, {CH4, 0.03}, {N2, 0.02}})));
  fluids.push_back(Named("brine of 10 %", stability_fixtures::TenPercentBrine()));
  fluids.push_back(Named("salt trace", stability_fixtures::TraceOfSaltInWater(), H2O));
  fluids.push_back(Named("water trace", Fluid({{H2O, 1e-12}, {CO2, 1 - 1e-12}}), CO2));
  fluids.push_back({"brine of 99 %", stability_fixtures::NinetyNinePercentBrine(), 99});
  return fluids;
}

TEST(ReportedResults, EveryReportedResultHoldsItsCondition) {
  MolecularMasses();
  int spinodals = 0, criticalPoints = 0;
  for (const FluidCase& f : SpinodalFluids()) {
    SCOPED_TRACE(f.name);
    for (double V : {30.0, 40.0, 60.0, 70.0, 78.0, 100.0, 130.0, 160.0, 220.0, 320.0, 1e6, 1e8}) {
      for (const StartTemperatures& starts : {SearchStarts, SpinodalWindowStarts}) {
        const double T = SpinodalTemperature(f.x, f.s, V, starts);
        spinodals += T > 0;
        ExpectSpinodal(f, T, V);
      }
    }
    const PseudoCriticalEstimate e = PseudoCritical(f.x, f.s);
    const CriticalPointResult r =
        CriticalPointSearch(f.x, f.s, e.firstGuess, e.secondGuess, e.volume);
    criticalPoints += r.found;
    ExpectCriticalPoint(f, r);
  }
  // The guesses of the tests that start elsewhere.
  const FluidCase o2Ar = Named("O2-Ar", Fluid({{O2, 0.5}, {Ar, 0.5}}));
  for (auto [first, second] : {std::pair{86.0, 86.0}, std::pair{100.0, 100.0}})
    ExpectCriticalPoint(o2Ar, CriticalPointSearch(o2Ar.x, 0, first, second, 0));
  const FluidCase brine = Named("brine of 10 %", stability_fixtures::TenPercentBrine());
  ExpectCriticalPoint(brine, CriticalPointSearch(brine.x, 10, 15.57376887, 16.3524573135, 0));
  // The analysis table's rows.
  for (const FluidCase& f : {Named("Ar", Pure(Ar)), Named("CO2", Pure(CO2)), o2Ar,
                             Named("salt trace", stability_fixtures::TraceOfSaltInWater())}) {
    for (const AnalysisRow& row : AnalysisTable(f.x, f.s).rows)
      ExpectSpinodal(f, row.temperature, row.volume);
  }
  EXPECT_GT(spinodals, 500);
  EXPECT_GT(criticalPoints, 20);
}

}  // namespace
