#pragma once
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// The usual console output, followed by a summary of each benchmark against
// the memcpy baseline and, where one is set, its target ratio. With
// repetitions the summary takes the medians.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit TRatioReporter(std::map<std::string, double> targets);

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    // Whether every benchmark with a target met it.
    bool AllHeld() const { return allHeld_; }

private:
    struct TRow {
        std::string Name;
        double Micros = 0;
        double BaseMicros = 0;
        double Ratio = 0;
        double Allocs = 0;
    };

    static double Counter(const Run& run, const char* name);

    std::map<std::string, double> targets_;
    std::map<std::string, TRow> rows_;
    std::vector<std::string> order_;
    bool allHeld_ = true;
};
