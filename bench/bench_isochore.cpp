#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/event_loop.h"
#include "eos/background_task.h"
#include "eos/isochore.h"
#include "eos/types.h"

namespace {

// Every species present, NaCl included; a liquid-like molar volume.
Globals::Composition FifteenComponents() {
  Globals::Composition x{};
  x.fill(0.02);
  x[Globals::H2O] = 0.72;
  return x;
}

// A table of 1000 rows, 300 to 1299 K. Argument 0: the core's own
// do-nothing background task; 1: the desktop program's throttled yield.
void BM_IsochoreTable(benchmark::State& state) {
  const Globals::Composition x = FifteenComponents();
  Globals::SetBackgroundTask(state.range(0) ? app::YieldToEventLoop : nullptr);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Globals::IsochoreRows(x, 10, 40, 299, 1, 300, 1299));
  }
  Globals::SetBackgroundTask(nullptr);
}

BENCHMARK(BM_IsochoreTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
