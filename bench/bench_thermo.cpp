#include <benchmark/benchmark.h>

#include "eos/components.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "eos/types.h"
#include "thermo/chemical_potential.h"
#include "thermo/fugacity.h"

namespace {

using Globals::Composition;

// Every species present, NaCl included.
Composition FifteenComponents() {
  Composition x{};
  x.fill(0.02);
  x[Globals::H2O] = 0.72;
  return x;
}

constexpr double Salinity = 10.0;
constexpr double T = 673.15;
constexpr double V = 40.0;

void BM_Fugacities(benchmark::State& state) {
  Globals::MolecularMasses();
  const Composition x = FifteenComponents();
  const double P = Globals::Pressure(x, Salinity, T, V);
  for (auto _ : state) {
    Globals::Fugacities(x, Salinity, T, P, V);
    benchmark::DoNotOptimize(Globals::Coefficient);
  }
}

// One value per component, as the chemical-potential window lists them.
void BM_ChemicalPotentialAllComponents(benchmark::State& state) {
  Globals::MolecularMasses();
  const Composition x = FifteenComponents();
  for (auto _ : state) {
    for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
      benchmark::DoNotOptimize(Globals::ChemicalPotential(i, x, Salinity, T, V));
    }
  }
}

BENCHMARK(BM_Fugacities);
BENCHMARK(BM_ChemicalPotentialAllComponents);

}  // namespace

BENCHMARK_MAIN();
