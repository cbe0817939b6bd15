// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// One line of the ratio table: a benchmark of the program against the
// benchmark of its floor, or, with no floor, a figure of its own.
struct TComparison {
    std::string Title;
    std::string Subject;
    std::string Floor;   // empty: the subject is reported per call alone
    double Target = 0.0; // the largest ratio that meets the target; 0: none
};

// Shows every benchmark's aggregates on the console as the library does, and
// after the last one a table of the comparisons it was given: the median and
// the range of the repetitions of each side and the ratio of the medians.
// The statistics come from the repetitions themselves, so they do not depend
// on which aggregates the library was asked for.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit TRatioReporter(std::vector<TComparison> comparisons);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // False when a benchmark failed to run. A missed target is reported in
    // the table, not as a failure: speed is measured here, never asserted.
    bool Succeeded() const { return Errors == 0; }

    // Writes every benchmark's repetitions to `path`, one line each: the
    // name, the median and every repetition, in seconds per iteration.
    bool WriteRaw(const std::string& path) const;

private:
    struct TFigures {
        std::vector<double> Repetitions; // seconds per iteration
        std::string Error;
    };

    std::string Describe(const TFigures& figures) const;

    std::vector<TComparison> Comparisons;
    std::map<std::string, TFigures> Results;
    int Errors = 0;
};
