/*
 * Registers the benchmark scenarios, runs each once in the order of registration, and prints the
 * rows they return as one table. A scenario that throws adds no row but turns the exit code to 1;
 * a missed target shows only in the table.
 */
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/scenarios.h"

int main(int argc, char** argv) {
  // Tried before the library reads the arguments, since `ReportUnrecognizedArguments` would reject
  // a flag that is not its own.
  if (argc == 2 && bench::RunAsLaunchProbe(argv[1])) return 0;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  std::vector<bench::Row> rows;
  bool failed = false;
  const auto add = [&](const char* name, const std::function<bench::Row()>& scenario) {
    // Holds `scenario` by value, because it runs after `add` has returned.
    const auto run = [&rows, &failed, scenario](benchmark::State& state) {
      try {
        for ([[maybe_unused]] auto iteration : state) rows.push_back(scenario());
        state.SetLabel(rows.back().measured);
      } catch (const std::exception& error) {
        failed = true;
        state.SkipWithError(error.what());
      }
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kSecond);
  };
  // First, while the process holds nothing that earlier scenarios left behind.
  add("PeakMemory", bench::PeakMemory);
  add("GrowthOverReloads", bench::GrowthOverReloads);
  add("GrowthOverPlay", bench::GrowthOverPlay);
  add("Heap500", [] { return bench::Heap(500); });
  add("Heap2000", [] { return bench::Heap(2000); });
  add("FireAndBombs", bench::FireAndBombs);
  add("FullGridRoom", bench::FullGridRoom);
  add("Zooming", bench::Zooming);
  add("Launch", bench::Launch);
  add("SceneLoading", bench::SceneLoading);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::PrintSummary(rows);
  return failed ? 1 : 0;
}
