/*
 * Times four equation-of-state calls: aMixture, Pressure, Volume and Temperature. Each runs on a
 * water–CO2 binary and on a fluid with every species, all at 10 mass % NaCl, 673.15 K and 40 for
 * the volume. The benchmark argument picks the fluid, which is built once before the timed loop.
 * Volume and Temperature are timed on a state that Pressure has already produced.
 */
#include <benchmark/benchmark.h>

#include "eos/cubic.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "eos/types.h"

namespace {

using Globals::Composition;

// H2O–CO2, the classic binary of the model.
Composition TwoComponents() {
  Composition x{};
  x[Globals::H2O] = 0.8;
  x[Globals::CO2] = 0.2;
  return x;
}

// Every species present, NaCl included.
Composition FifteenComponents() {
  Composition x{};
  x.fill(0.02);
  x[Globals::H2O] = 0.72;
  return x;
}

Composition Fluid(int components) {
  // Only 2 gives the binary; any other argument, 15 here, gives the all-species fluid.
  return components == 2 ? TwoComponents() : FifteenComponents();
}

constexpr double Salinity = 10.0;
constexpr double T = 673.15;
constexpr double V = 40.0;

void BM_aMixture(benchmark::State& state) {
  const Composition x = Fluid(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(Globals::aMixture(x, Salinity, T));
}

void BM_Pressure(benchmark::State& state) {
  const Composition x = Fluid(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(Globals::Pressure(x, Salinity, T, V));
}

void BM_Volume(benchmark::State& state) {
  const Composition x = Fluid(static_cast<int>(state.range(0)));
  // The pressure is found at V outside the loop, so Volume should return a volume near V = 40 for
  // this state.
  const double P = Globals::Pressure(x, Salinity, T, V);
  for (auto _ : state)
    benchmark::DoNotOptimize(Globals::Volume(x, Salinity, T, P));
}

void BM_Temperature(benchmark::State& state) {
  const Composition x = Fluid(static_cast<int>(state.range(0)));
  // Likewise Temperature inverts the state Pressure made, so its answer should lie near T =
  // 673.15.
  const double P = Globals::Pressure(x, Salinity, T, V);
  for (auto _ : state)
    benchmark::DoNotOptimize(Globals::Temperature(x, Salinity, P, V));
}

// Each benchmark is registered twice, with arguments 2 and 15, which reach Fluid through
// state.range(0).
BENCHMARK(BM_aMixture)->Arg(2)->Arg(15);
BENCHMARK(BM_Pressure)->Arg(2)->Arg(15);
BENCHMARK(BM_Volume)->Arg(2)->Arg(15);
BENCHMARK(BM_Temperature)->Arg(2)->Arg(15);

}  // namespace

BENCHMARK_MAIN();
