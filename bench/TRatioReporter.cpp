/*
 * Prints the usual console report, keeps one row of counters per benchmark and ends with a table
 * that judges each row against its target. ReportRuns gathers the rows as results arrive and
 * Finalize reads them. The verdict starts as true and can only turn false in Finalize, so it means
 * something only after the run has ended.
 */
#include "TRatioReporter.h"
#include <cstdio>

TRatioReporter::TRatioReporter(std::map<std::string, double> targets) : targets_(std::move(targets)) {}

double TRatioReporter::Counter(const Run& run, const char* name)
{
    // No real figure is negative, so -1 marks a missing counter, and Finalize counts a missing
    // ratio as missed.
    auto it = run.counters.find(name);
    return it == run.counters.end() ? -1 : double(it->second);
}

void TRatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.error_occurred)
            continue;
        const bool aggregate = run.run_type == Run::RT_Aggregate;
        if (aggregate && run.aggregate_name != "median")
            continue;
        const auto& n = run.run_name;
        // Built from function and arguments alone, as in "BM_Paint/heap_rows:19", because the full
        // run name would add parts such as "/manual_time" and no longer match the target keys.
        const std::string name = n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
        if (!aggregate && rows_.count(name) && run.repetitions > 1)
            continue;  // the median will replace the first repetition
        // The map sorts by name; this list keeps the order in which the benchmarks first reported.
        if (!rows_.count(name))
            order_.push_back(name);
        TRow row;
        row.Name = name;
        row.Micros = Counter(run, "median_us");
        row.BaseMicros = Counter(run, "memcpy_us");
        row.Ratio = Counter(run, "x_memcpy");
        row.Allocs = Counter(run, "allocs");
        rows_[name] = row;
    }
}

void TRatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nAgainst the baseline, a memcpy of the 407 x 501 x 32-bit board buffer (for BM_ScalePixels, of\n"
                "the whole physical screen) timed in the same iterations (medians of single iterations; with\n"
                "repetitions, the median repetition):\n");
    std::printf("%-26s %10s %10s %8s %8s %8s  %s\n", "benchmark", "us/op", "memcpy us", "ratio", "allocs", "target",
                "result");
    for (const std::string& name : order_) {
        const TRow& r = rows_[name];
        auto target = targets_.find(name);
        std::string targetText = "-";
        std::string result = "reported";
        if (target != targets_.end()) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "<= %.0fx", target->second);
            targetText = buf;
            // The limit itself still holds: a ratio of 3.0 meets a target of 3.
            const bool held = r.Ratio >= 0 && r.Ratio <= target->second;
            result = held ? "holds" : "MISSED";
            allHeld_ = allHeld_ && held;
        }
        std::printf("%-26s %10.1f %10.1f %7.2fx %8.2f %8s  %s\n", name.c_str(), r.Micros, r.BaseMicros, r.Ratio,
                    r.Allocs, targetText.c_str(), result.c_str());
    }
    std::fflush(stdout);
}
