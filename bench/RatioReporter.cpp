/*
 * Gathers real times while the display reporter does the visible work, and divides medians once
 * the runs are over. ReportRuns files each time in realTimes_ under its benchmark's function name;
 * Finalize looks both names of a pair up there, after the display has written its own ending.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <iomanip>

namespace kesh::bench {

namespace {

// Sorts its own copy, so the caller's list keeps its order. The list must not be empty. For {4, 1,
// 3, 2} the middle is 2 and the result (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

RatioReporter::RatioReporter(std::vector<std::pair<std::string, std::string>> ratios, benchmark::BenchmarkReporter* display)
    : ratios_(std::move(ratios))
    , display_(display)
{
}

bool RatioReporter::ReportContext(const Context& context)
{
    // The library gives its streams to the reporter it was handed, which is this one.
    display_->SetOutputStream(&GetOutputStream());
    display_->SetErrorStream(&GetErrorStream());
    return display_->ReportContext(context);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    // Repetitions add one time each, while aggregates and failed runs add none, so a name found in
    // realTimes_ has at least one time for Median.
    for (const Run& run : runs) {
        // Every benchmark reports in the same time unit, so the times compare directly.
        if (run.run_type == Run::RT_Iteration && !run.error_occurred)
            realTimes_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
    display_->ReportRuns(runs);
}

void RatioReporter::Finalize()
{
    display_->Finalize();
    const bool console = dynamic_cast<benchmark::ConsoleReporter*>(display_) != nullptr;
    std::ostream& out = console ? GetOutputStream() : GetErrorStream();
    for (const auto& [operation, baseline] : ratios_) {
        // Either side may be absent, as when --benchmark_filter leaves it out; the pair is then
        // skipped.
        const auto measured = realTimes_.find(operation);
        const auto base = realTimes_.find(baseline);
        if (measured == realTimes_.end() || base == realTimes_.end())
            continue;
        out << operation << '/' << baseline << " = " << std::fixed << std::setprecision(2)
            << Median(measured->second) / Median(base->second) << '\n';
    }
}

} // namespace kesh::bench
