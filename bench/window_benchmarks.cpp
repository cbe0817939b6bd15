// SPDX-License-Identifier: MIT
// Window start-up in process: constructing the window, showing it and
// finishing its first paint, against the same tree in plain Qt and against
// the label-and-pane floor.

#include "bench_settings.h"
#include "first_paint.h"
#include "floor_window.h"
#include "same_tree_window.h"
#include "unit1.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// One start-up for a profiler: construct, show, wait for the first paint.
// The window is destroyed by the caller, outside the profiled function.
template <typename TWindow>
std::unique_ptr<TWindow> OneStartUp()
{
    auto window = std::make_unique<TWindow>();
    TFirstPaint firstPaint(*window);
    window->show();
    if (!firstPaint.Wait())
        window.reset();
    return window;
}

// Entry points for a profiler that collects inside them only, e.g.
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*ProfiledWarmStartUp*'
// The cold one is the first window of the process, which loads the font
// database and the style; the warm ones are every later window.
template <typename TWindow>
[[gnu::noipa]] std::unique_ptr<TWindow> ProfiledColdStartUp()
{
    return OneStartUp<TWindow>();
}

template <typename TWindow>
[[gnu::noipa]] std::unique_ptr<TWindow> ProfiledWarmStartUp()
{
    return OneStartUp<TWindow>();
}

template <typename TWindow>
int Profile(int warmCount)
{
    bool painted = ProfiledColdStartUp<TWindow>() != nullptr;
    DrainEvents();
    for (int i = 0; i < warmCount && painted; ++i) {
        painted = ProfiledWarmStartUp<TWindow>() != nullptr;
        DrainEvents();
    }
    if (!painted)
        std::fprintf(stderr, "orfelka-bench: the window was never painted\n");
    return painted ? 0 : 1;
}

template <typename TWindow>
void StartUp(benchmark::State& state)
{
    for (auto _ : state) {
        bool painted = false;
        {
            const TClock::time_point start = TClock::now();
            TWindow window;
            TFirstPaint firstPaint(window);
            window.show();
            painted = firstPaint.Wait();
            state.SetIterationTime(SecondsSince(start));
        }
        DrainEvents();
        if (!painted) {
            state.SkipWithError("the window was never painted");
            break;
        }
    }
}

} // namespace

void RegisterWindowBenchmarks(const TBenchSettings& settings, std::vector<TComparison>& table)
{
    Configure(*benchmark::RegisterBenchmark("StartUp/Form1", StartUp<TForm1>)->Unit(benchmark::kMillisecond), settings);
    Configure(
        *benchmark::RegisterBenchmark("StartUp/SameTree", StartUp<TSameTreeWindow>)->Unit(benchmark::kMillisecond),
        settings);
    Configure(*benchmark::RegisterBenchmark("StartUp/Floor", StartUp<TFloorWindow>)->Unit(benchmark::kMillisecond),
              settings);
    // The targets are in instructions (bench/table.sh); times stand beside.
    table.push_back({"Window to first paint, same tree", "StartUp/Form1", "StartUp/SameTree", 0.0});
    table.push_back({"Window to first paint, anchor", "StartUp/Form1", "StartUp/Floor", 0.0});
}

int ProfileStartUp(const char* window, int warmCount)
{
    if (std::strcmp(window, "Form1") == 0)
        return Profile<TForm1>(warmCount);
    if (std::strcmp(window, "SameTree") == 0)
        return Profile<TSameTreeWindow>(warmCount);
    if (std::strcmp(window, "Floor") == 0)
        return Profile<TFloorWindow>(warmCount);
    std::fprintf(stderr, "orfelka-bench: --profile takes Form1, SameTree or Floor\n");
    return 2;
}
