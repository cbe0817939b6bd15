// SPDX-License-Identifier: MIT
#pragma once

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

// How long the benchmarks run. A normal run warms up and repeats; a smoke
// run (make test) runs every benchmark once, only to keep it building and
// running.
struct TBenchSettings {
    bool Smoke = false;
    int Repetitions = 15;
};

// Every benchmark times itself (manual time), so that set-up between the
// timed calls stays out of the figures. `iterations` fixes the count per
// repetition for benchmarks whose untimed part outweighs the timed one;
// 0 lets the library choose.
// Benchmarks with a fixed count run their calls this often untimed first.
constexpr int WarmUpCalls = 20;

void Configure(benchmark::internal::Benchmark& benchmark, const TBenchSettings& settings, int iterations = 0);

using TClock = std::chrono::steady_clock;

inline double SecondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// Starts `window` ("Form1", "SameTree" or "Floor") once cold, then `warmCount` times, in
// the functions ProfiledColdStartUp and ProfiledWarmStartUp, for a profiler.
int ProfileStartUp(const char* window, int warmCount);
// Chooses all dictations ("Select41") or sets their texts into two plain
// panes ("Panes41") once, then `rounds` times in ProfiledSelection.
int ProfileSelection(const char* which, int rounds);

void RegisterWindowBenchmarks(const TBenchSettings& settings, std::vector<TComparison>& table);
void RegisterOperationBenchmarks(const TBenchSettings& settings, std::vector<TComparison>& table);
