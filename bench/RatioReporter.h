#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace kesh::bench {

// Passes every report to the display reporter that the command line asks for (console, JSON or
// CSV, by --benchmark_format), then tells how much slower each editor operation is than the plain
// file operation it is measured against: the ratio of their median real times. The ratios follow
// a console report; beside a JSON or CSV report they go to the error stream, so that the report
// itself stays readable by programs.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    // Pairs of (operation, baseline) benchmark names.
    RatioReporter(std::vector<std::pair<std::string, std::string>> ratios, benchmark::BenchmarkReporter* display);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<std::pair<std::string, std::string>> ratios_;
    benchmark::BenchmarkReporter* display_;
    std::map<std::string, std::vector<double>> realTimes_;
};

} // namespace kesh::bench
