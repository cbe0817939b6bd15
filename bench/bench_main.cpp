// SPDX-License-Identifier: MIT
// The in-process benchmarks of the window and its operations, each beside
// its floor in the same run. Widgets run on the offscreen platform.
//
// Own flags: --smoke (every benchmark once), --repetitions=N and --raw=FILE
// (every repetition's figure kept in FILE); the rest go to Google Benchmark (--benchmark_filter, --benchmark_out, ...).
// --profile=Form1|SameTree|Floor [--warm=N] runs no benchmark: it starts that
// window once cold and N times warm for a profiler (bench/profile.sh);
// --profile=Select41|Panes41 chooses all dictations, or sets their texts into
// two plain panes, once and then N times.

#include "accessible_factory.h"
#include "bench_settings.h"
#include "ratio_reporter.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

void Configure(benchmark::internal::Benchmark& benchmark, const TBenchSettings& settings, int iterations)
{
    benchmark.UseManualTime();
    if (settings.Smoke) {
        benchmark.Iterations(1)->Repetitions(1);
        return;
    }
    benchmark.Repetitions(settings.Repetitions);
    // The library warms up only benchmarks whose count it chooses; the
    // others warm themselves up (WarmUp in bench_settings.h).
    if (iterations > 0)
        benchmark.Iterations(iterations);
    else
        benchmark.MinWarmUpTime(0.2)->MinTime(0.3);
}

int main(int argc, char** argv)
{
    TBenchSettings settings;
    std::vector<char*> args{argv[0]};
    const std::string repetitionsFlag = "--repetitions=";
    const std::string profileFlag = "--profile=";
    const std::string warmFlag = "--warm=";
    const std::string rawFlag = "--raw=";
    std::string rawPath;
    const char* profiled = nullptr;
    int warmCount = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            settings.Smoke = true;
        else if (std::strncmp(argv[i], profileFlag.c_str(), profileFlag.size()) == 0)
            profiled = argv[i] + profileFlag.size();
        else if (std::strncmp(argv[i], warmFlag.c_str(), warmFlag.size()) == 0)
            warmCount = std::max(0, std::atoi(argv[i] + warmFlag.size()));
        else if (std::strncmp(argv[i], rawFlag.c_str(), rawFlag.size()) == 0)
            rawPath = argv[i] + rawFlag.size();
        else if (std::strncmp(argv[i], repetitionsFlag.c_str(), repetitionsFlag.size()) == 0)
            settings.Repetitions = std::max(1, std::atoi(argv[i] + repetitionsFlag.size()));
        else
            args.push_back(argv[i]);
    }
    if (profiled != nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        char* qtArgv[] = {argv[0], nullptr};
        QApplication app(qtArgc, qtArgv);
        InstallAccessibility();
        if (std::strcmp(profiled, "Select41") == 0 || std::strcmp(profiled, "Panes41") == 0)
            return ProfileSelection(profiled, warmCount);
        return ProfileStartUp(profiled, warmCount);
    }

    // Repetitions of program and floor take turns, so that a change of the
    // machine's load falls on both alike.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!settings.Smoke)
        args.insert(args.begin() + 1, interleave);
    int benchArgc = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 2;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    InstallAccessibility();

    std::vector<TComparison> table;
    RegisterWindowBenchmarks(settings, table);
    RegisterOperationBenchmarks(settings, table);
    TRatioReporter reporter(std::move(table));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!rawPath.empty() && !reporter.WriteRaw(rawPath)) {
        std::fprintf(stderr, "orfelka-bench: cannot write %s\n", rawPath.c_str());
        return 1;
    }
    return reporter.Succeeded() ? 0 : 1;
}
