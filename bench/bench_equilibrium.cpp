/*
 * Times the equilibrium solvers: homogenisation from a bubble and from a dew point, the
 * liquid–vapour split, and the split's acceptance check. Each runs on a salt-free binary and on a
 * salty all-species fluid. All setup happens outside the timed loops. The first approach supplies
 * pressure, vapour fraction and K to the split. The split's phases then seed the homogenisation
 * first approach. After each loop, counters report the pass count and whether a solution was
 * found, taken from the last timed result.
 */
#include <benchmark/benchmark.h>

#include "eos/components.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "eos/types.h"
#include "equilibrium/acceptance.h"
#include "equilibrium/first_approach.h"
#include "equilibrium/homogenisation.h"
#include "equilibrium/liquid_vapour_split.h"

namespace {

using namespace Globals;

constexpr double T = 573.15;  // K
constexpr double V = 100.0;   // cm³/mol

struct Fluid {
  Composition bulk;
  double salinity;
};

// Argument 2: water with 10 % CO2. Argument 15: water with 0.02 of each of
// the thirteen gases at 10 mass % NaCl.
Fluid FluidOf(int components) {
  // MolecularMasses is called before MM is read below, even though the binary branch does not use
  // MM.
  MolecularMasses();
  Composition x{};
  if (components == 2) {
    x[H2O] = 0.9;
    x[CO2] = 0.1;
    // The binary carries no NaCl, so its salinity is 0.
    return {x, 0.0};
  }
  constexpr double salinity = 10.0;
  x.fill(0.02);
  // NaCl is cleared so that the 0.02 fill does not count as salt; only water and gases remain
  // before the salt is added.
  x[NaCl] = 0.0;
  x[H2O] = 0.74;
  // salt is the moles of NaCl per mole of this salt-free mixture that give 10 mass % relative to
  // water at 0.74.
  const double salt = MolNaClPerMole(x[H2O], salinity, MM[NaCl], MM[H2O]);
  // Dividing by 1 + salt and then setting NaCl to salt/(1 + salt) keeps the sum unchanged. For
  // example, salt 0.1 gives water 0.74/1.1 ≈ 0.673 and NaCl 0.1/1.1 ≈ 0.091.
  for (double& xi : x)
    xi /= 1 + salt;
  x[NaCl] = salt / (1 + salt);
  return {x, salinity};
}

LiquidVapourInput SplitFromFirstApproach(const Fluid& f) {
  const LiquidVapourStart start = LiquidVapourFirstApproach(f.bulk, T);
  // The braces fill LiquidVapourInput in field order, so this list must follow that struct's
  // order.
  return {f.bulk, f.salinity, V, T, start.pressure, start.vapourVolumeFraction, start.K};
}

// The liquid of the split at its bubble point, or its vapour at its dew
// point, both at the split's pressure: points known to exist.
HomogenisationInput PointFromFirstApproach(const Fluid& f, RaoultMode mode) {
  const EquilibriumResult split = LiquidVapourSplit(SplitFromFirstApproach(f));
  // BubbleMode takes phase X; any other mode takes phase Y.
  const Composition& phase =
      mode == BubbleMode ? split.phaseX.composition : split.phaseY.composition;
  const HomogenisationStart start =
      HomogenisationFirstApproach(phase, GivenQuantity::Temperature, T, mode);
  return {phase,   f.salinity, GivenQuantity::Temperature, T, start.startValue, mode,
          start.x, start.y};
}

void ReportPasses(benchmark::State& state, const EquilibriumResult& r) {
  // Both counters describe only the last timed run's result. solved is 1 only when the message is
  // Solution.
  state.counters["passes"] = r.lastPass + 1;
  state.counters["solved"] = r.message == EquilibriumMessage::Solution;
}

void BM_HomogenisationBubble(benchmark::State& state) {
  const HomogenisationInput in =
      PointFromFirstApproach(FluidOf(static_cast<int>(state.range(0))), BubbleMode);
  EquilibriumResult r;
  for (auto _ : state) {
    r = Homogenisation(in);
    benchmark::DoNotOptimize(r);
  }
  ReportPasses(state, r);
}

void BM_HomogenisationDew(benchmark::State& state) {
  const HomogenisationInput in =
      PointFromFirstApproach(FluidOf(static_cast<int>(state.range(0))), DewMode);
  EquilibriumResult r;
  for (auto _ : state) {
    r = Homogenisation(in);
    benchmark::DoNotOptimize(r);
  }
  ReportPasses(state, r);
}

void BM_LiquidVapourSplit(benchmark::State& state) {
  const LiquidVapourInput in = SplitFromFirstApproach(FluidOf(static_cast<int>(state.range(0))));
  EquilibriumResult r;
  for (auto _ : state) {
    r = LiquidVapourSplit(in);
    benchmark::DoNotOptimize(r);
  }
  ReportPasses(state, r);
}

// The check a run makes before it reports a solution, at the split's
// solution: both phases' roots and fugacity coefficients once more, and the
// balances.
void BM_SplitAcceptance(benchmark::State& state) {
  const Fluid f = FluidOf(static_cast<int>(state.range(0)));
  const EquilibriumResult r = LiquidVapourSplit(SplitFromFirstApproach(f));
  const Composition& x = r.phaseX.composition;
  const Composition& y = r.phaseY.composition;
  const double Vx = r.phaseX.molarVolume;
  const double Vy = r.phaseY.molarVolume;
  bool accepted = false;
  for (auto _ : state) {
    // && short-circuits, so SplitBalances runs only when PhasesCoexist holds, and a rejected split
    // times only the first check.
    accepted = PhasesCoexist(x, y, f.salinity, T, r.pressure, Vx, Vy) &&
               SplitBalances(f.bulk, x, y, r.vapourAmountFraction, Vx, Vy, V);
    benchmark::DoNotOptimize(accepted);
  }
  state.counters["accepted"] = accepted;
}

BENCHMARK(BM_HomogenisationBubble)->Arg(2)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomogenisationDew)->Arg(2)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiquidVapourSplit)->Arg(2)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitAcceptance)->Arg(2)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
