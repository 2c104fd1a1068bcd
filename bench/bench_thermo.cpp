#include <benchmark/benchmark.h>

#include "eos/components.h"
#include "eos/equation_of_state.h"
#include "eos/mixture_parameters.h"
#include "eos/module_state.h"
#include "eos/types.h"
#include "thermo/attraction_derivatives.h"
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

void BM_MixtureParametersAt(benchmark::State& state) {
  const Composition x = FifteenComponents();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Globals::MixtureParametersAt(x, Salinity, T));
  }
}

// The matrix of second derivatives of n²·a that the Hessian takes: one
// record, then every ordered pair.
void BM_dAdn2Matrix(benchmark::State& state) {
  const Composition x = FifteenComponents();
  for (auto _ : state) {
    const Globals::MixtureParameters p = Globals::MixtureParametersAt(x, Salinity, T);
    for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
      for (Globals::Component j = 0; j < Globals::ComponentCount; ++j)
        benchmark::DoNotOptimize(Globals::dAdn2(i, j, p));
    }
  }
}

// The same matrix through the form with the composition and state as
// arguments, which builds the record on every call.
void BM_dAdn2MatrixWithoutRecord(benchmark::State& state) {
  const Composition x = FifteenComponents();
  for (auto _ : state) {
    for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
      for (Globals::Component j = 0; j < Globals::ComponentCount; ++j)
        benchmark::DoNotOptimize(Globals::dAdn2(i, j, x, Salinity, T));
    }
  }
}

// Every ordered triple of third derivatives, from one record.
void BM_dAdn3Tensor(benchmark::State& state) {
  const Composition x = FifteenComponents();
  for (auto _ : state) {
    const Globals::MixtureParameters p = Globals::MixtureParametersAt(x, Salinity, T);
    for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
      for (Globals::Component j = 0; j < Globals::ComponentCount; ++j) {
        for (Globals::Component k = 0; k < Globals::ComponentCount; ++k)
          benchmark::DoNotOptimize(Globals::dAdn3(i, j, k, p));
      }
    }
  }
}

BENCHMARK(BM_Fugacities);
BENCHMARK(BM_ChemicalPotentialAllComponents);
BENCHMARK(BM_MixtureParametersAt);
BENCHMARK(BM_dAdn2Matrix);
BENCHMARK(BM_dAdn2MatrixWithoutRecord);
BENCHMARK(BM_dAdn3Tensor);

}  // namespace

BENCHMARK_MAIN();
