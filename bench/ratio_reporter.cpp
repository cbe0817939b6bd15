// SPDX-License-Identifier: MIT
#include "ratio_reporter.h"

#include "statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

// A duration in the unit that suits it, three significant digits or so.
std::string Duration(double seconds)
{
    // Units start at 1 ms and 1 us: 0.0025 gives "2.50 ms", 3.2e-7 gives "320.0 ns", and 2.5 s
    // stays in milliseconds as "2500.00 ms". NaN fails both comparisons and lands in the
    // nanosecond branch.
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    return text;
}

// The library's time is the total over the run's iterations, so 0.5 s over 200 iterations gives
// 0.0025 s.
double Seconds(const benchmark::BenchmarkReporter::Run& run)
{
    if (run.iterations == 0)
        return NAN;
    return run.real_accumulated_time / static_cast<double>(run.iterations);
}

} // namespace

TRatioReporter::TRatioReporter(std::vector<TComparison> comparisons)
    : benchmark::ConsoleReporter(OO_None),
      Comparisons(std::move(comparisons))
{ }

void TRatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    // Results and Errors build up across calls, while `shown` and `repeated` concern this call
    // alone.
    std::vector<Run> shown;
    bool repeated = false;
    for (const Run& run : runs) {
        // The function name leaves out arguments and repetition suffixes, so runs differing only
        // in those share one entry. TComparison's Subject and Floor must match this key exactly.
        TFigures& figures = Results[run.run_name.function_name];
        // Errors are tested first, so a failed run adds no figure. The latest message replaces an
        // earlier one.
        if (run.error_occurred) {
            figures.Error = run.error_message;
            ++Errors;
        } else if (run.run_type == Run::RT_Iteration) {
            figures.Repetitions.push_back(Seconds(run));
        }
        repeated = repeated || run.run_type == Run::RT_Aggregate;
    }
    // With repetitions the console shows their aggregates only; the table
    // at the end has the rest.
    for (const Run& run : runs) {
        // This needs the finished flag, hence a second loop. Failed runs pass regardless, to keep
        // the failure visible.
        if (!repeated || run.run_type == Run::RT_Aggregate || run.error_occurred)
            shown.push_back(run);
    }
    benchmark::ConsoleReporter::ReportRuns(shown);
}

std::string TRatioReporter::Describe(const TFigures& figures) const
{
    // An error outranks any repetitions that did succeed.
    if (!figures.Error.empty())
        return "failed: " + figures.Error;
    if (figures.Repetitions.empty())
        return "not run";
    // The check above guarantees valid iterators. Median sorts its own copy, so they stay valid.
    const auto [low, high] = std::minmax_element(figures.Repetitions.begin(), figures.Repetitions.end());
    return Duration(Median(figures.Repetitions)) + " [" + Duration(*low) + " - " + Duration(*high) + "]";
}

void TRatioReporter::Finalize()
{
    benchmark::ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    std::size_t repetitions = 0;
    for (const auto& [name, figures] : Results)
        repetitions = std::max(repetitions, figures.Repetitions.size());

    out << "\nIn process, offscreen platform; median [min - max] of " << repetitions << " repetitions per benchmark\n";
    char line[512];
    std::snprintf(line, sizeof line, "%-34s %-36s %-36s %7s %8s\n", "", "program", "floor", "ratio", "target");
    out << line;
    for (const TComparison& row : Comparisons) {
        // A name that never ran gets an empty entry here and reads "not run". Inserting the
        // floor's entry later leaves this reference valid, as std::map never moves its elements.
        const TFigures& subject = Results[row.Subject];
        if (row.Floor.empty()) {
            std::snprintf(line, sizeof line, "%-34s %-36s\n", row.Title.c_str(), Describe(subject).c_str());
            out << line;
            continue;
        }
        const TFigures& floor = Results[row.Floor];
        // A side without repetitions has a NaN median, so the ratio is NaN, shown as "-" with no
        // verdict.
        const double ratio = Median(subject.Repetitions) / Median(floor.Repetitions);
        std::string verdict;
        if (row.Target > 0.0 && std::isfinite(ratio)) {
            // The unrounded ratio decides: 1.2004 prints as 1.200 yet misses a target of 1.20.
            const bool met = ratio <= row.Target;
            char target[32];
            std::snprintf(target, sizeof target, "<= %.2f %s", row.Target, met ? "met" : "MISSED");
            verdict = target;
        }
        char ratioText[16] = "-";
        if (std::isfinite(ratio))
            std::snprintf(ratioText, sizeof ratioText, "%.3f", ratio);
        std::snprintf(line, sizeof line, "%-34s %-36s %-36s %7s %s\n", row.Title.c_str(), Describe(subject).c_str(),
                      Describe(floor).c_str(), ratioText, verdict.c_str());
        out << line;
    }
    out.flush();
}

bool TRatioReporter::WriteRaw(const std::string& path) const
{
    FILE* raw = std::fopen(path.c_str(), "w");
    if (raw == nullptr)
        return false;
    std::fprintf(raw, "# benchmark median_s repetitions_s...\n");
    for (const auto& [name, figures] : Results) {
        // Repetitions of 0.002, 0.004 and 0.003 give the name, 0.003, then the three in the order
        // measured. An entry without any gets a NaN median alone.
        std::fprintf(raw, "%s %.9g", name.c_str(), Median(figures.Repetitions));
        for (const double seconds : figures.Repetitions)
            std::fprintf(raw, " %.9g", seconds);
        std::fprintf(raw, "\n");
    }
    // Buffered text may reach the disk only at the close, so its result decides success.
    return std::fclose(raw) == 0;
}
