#include <benchmark/benchmark.h>

#include "eos/components.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "eos/types.h"
#include "stability/critical/analysis_table.h"
#include "stability/critical/critical_conditions.h"
#include "stability/critical/critical_point_search.h"
#include "stability/critical/pseudo_critical.h"
#include "stability/spinodal/spinodal_temperature.h"

// The spinodal temperature, the critical-point search and the analysis
// table as a window runs them, by the number of components present (the
// benchmark's argument).
namespace {

using Globals::Composition;

struct BenchFluid {
  Composition x;
  double salinity;  // mass % NaCl of the NaCl–H2O part
};

// 2: water with CO2; 4: a trace of brine, water 1e-8 at 1 mass % NaCl, in
// CO2 and CH4 (2:1), whose spinodal has a branch of the brine's own; 5: a
// brine of about 10 mass % NaCl with CO2, CH4 and N2; 15: every species,
// NaCl included. Each at the salinity of its own NaCl and H2O.
BenchFluid FluidWith(int components) {
  using namespace Globals;
  MolecularMasses();
  Composition x{};
  if (components == 2) {
    x[H2O] = 0.9;
    x[CO2] = 0.1;
  } else if (components == 4) {
    x[H2O] = 1e-8;
    x[NaCl] = x[H2O] * (MM[H2O] / MM[NaCl]) / 99;
    x[CO2] = 2 * (1 - x[H2O] - x[NaCl]) / 3;
    x[CH4] = 1 - x[H2O] - x[NaCl] - x[CO2];
  } else if (components == 5) {
    x[NaCl] = 0.03;
    x[H2O] = 0.87;
    x[CO2] = 0.05;
    x[CH4] = 0.03;
    x[N2] = 0.02;
  } else {
    x.fill(0.02);
    x[H2O] = 0.72;
  }
  const double salt = x[NaCl] * MM[NaCl];
  return {x, 100 * salt / (salt + x[H2O] * MM[H2O])};
}

// The spinodal temperature at a multiple of the co-volume from the
// spinodal window's starts, as that window computes it.
void SpinodalAtCoVolumes(benchmark::State& state, double coVolumes) {
  const BenchFluid f = FluidWith(static_cast<int>(state.range(0)));
  const double V = coVolumes * Globals::bMixture(f.x, f.salinity);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Globals::SpinodalTemperature(f.x, f.salinity, V, Globals::SpinodalWindowStarts));
  }
}

void BM_SpinodalTemperature(benchmark::State& state) {
  SpinodalAtCoVolumes(state, 3);
}

void BM_SpinodalAtTwoCoVolumes(benchmark::State& state) {
  SpinodalAtCoVolumes(state, 2);
}

// Close to the co-volume the searches judge more signs near rounding.
void BM_SpinodalNearCoVolume(benchmark::State& state) {
  SpinodalAtCoVolumes(state, 1.001);
}

// The pseudo-critical estimate that supplies the guesses, then the search.
void CriticalPointOf(benchmark::State& state, const BenchFluid& f) {
  for (auto _ : state) {
    const Globals::PseudoCriticalEstimate e = Globals::PseudoCritical(f.x, f.salinity);
    benchmark::DoNotOptimize(
        Globals::CriticalPointSearch(f.x, f.salinity, e.firstGuess, e.secondGuess, e.volume));
  }
}

void BM_CriticalPoint(benchmark::State& state) {
  CriticalPointOf(state, FluidWith(static_cast<int>(state.range(0))));
}

// Gases with a trace of water: H2O 1e-6 in CO2 and N2 (4:1).
void BM_CriticalPointWaterTrace(benchmark::State& state) {
  using namespace Globals;
  Composition x{};
  x[H2O] = 1e-6;
  x[CO2] = 0.8;
  x[N2] = 1 - x[H2O] - x[CO2];
  CriticalPointOf(state, {x, 0});
}

// Gases with a little brine: H2O 0.1 % at 5 mass % NaCl in CO2 and N2
// (4:1), where the spinodal has branches of the brine's own near 800 and
// 1050 K.
void BM_CriticalPointLittleBrine(benchmark::State& state) {
  using namespace Globals;
  MolecularMasses();
  Composition x{};
  const double salinity = 5;
  const double water = 0.001, salt = water * MM[H2O] * salinity / (100 - salinity) / MM[NaCl];
  x[NaCl] = salt / (1 + salt);
  x[H2O] = water / (1 + salt);
  x[CO2] = 0.7992 / (1 + salt);
  x[N2] = 1 - x[NaCl] - x[H2O] - x[CO2];
  CriticalPointOf(state, {x, salinity});
}

// The test that accepts or rejects the volume where the search stopped,
// and gives the point to report: the cubic form along the null vector
// there, and its sign on either side along the spinodal.
void BM_CriticalPointAcceptance(benchmark::State& state) {
  const BenchFluid f = FluidWith(static_cast<int>(state.range(0)));
  const Globals::PseudoCriticalEstimate e = Globals::PseudoCritical(f.x, f.salinity);
  const double V =
      Globals::CriticalPointSearch(f.x, f.salinity, e.firstGuess, e.secondGuess, e.volume).volume;
  const double T = Globals::SpinodalTemperature(f.x, f.salinity, V);
  for (auto _ : state)
    benchmark::DoNotOptimize(Globals::CriticalPointNear(f.x, f.salinity, T, V));
}

void BM_AnalysisTable(benchmark::State& state) {
  const BenchFluid f = FluidWith(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(Globals::AnalysisTable(f.x, f.salinity));
}

BENCHMARK(BM_SpinodalTemperature)->Arg(2)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpinodalAtTwoCoVolumes)->Arg(2)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpinodalNearCoVolume)->Arg(2)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CriticalPoint)->Arg(2)->Arg(4)->Arg(5)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CriticalPointWaterTrace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CriticalPointLittleBrine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CriticalPointAcceptance)->Arg(2)->Arg(5)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisTable)->Arg(2)->Arg(5)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
