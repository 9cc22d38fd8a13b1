#pragma once
// A benchmark program's main that prints, after the usual table, ratios of measured times: each the
// summed time per iteration of some benchmarks divided by that of others from the same run. With
// repetitions the medians are used, so a ratio compares medians measured side by side.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string title;
    std::vector<std::string> numerator;
    std::vector<std::string> denominator;
};

// The console table, keeping the time per iteration of every benchmark: the median when the run was
// repeated, else the single measure.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || run.iterations == 0 || (run.run_type == Run::RT_Aggregate && !median)) {
                continue;
            }
            const std::string name = run.run_name.str();
            if (median || medianNames_.count(name) == 0) {
                seconds_[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
            if (median) {
                medianNames_[name] = true;
            }
        }
    }

    void PrintRatios(const std::vector<Ratio>& ratios) const {
        std::printf("\n%-72s %10s\n", "ratio", "value");
        for (const Ratio& ratio : ratios) {
            const double top = Sum(ratio.numerator);
            const double bottom = Sum(ratio.denominator);
            if (top > 0 && bottom > 0) {
                std::printf("%-72s %10.3f\n", ratio.title.c_str(), top / bottom);
            } else {
                std::printf("%-72s %10s\n", ratio.title.c_str(), "not run");
            }
        }
    }

private:
    // The summed time, or 0 when any of the benchmarks was not measured.
    double Sum(const std::vector<std::string>& names) const {
        double sum = 0;
        for (const std::string& name : names) {
            const auto found = seconds_.find(name);
            if (found == seconds_.end()) {
                return 0;
            }
            sum += found->second;
        }
        return sum;
    }

    std::map<std::string, double> seconds_;
    std::map<std::string, bool> medianNames_;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(ratios);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
