#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace kesh::bench {

// The console report, followed by how much slower each editor operation is than the plain file
// operation that it is measured against: the ratio of their median real times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of (operation, baseline) benchmark names.
    RatioReporter(std::vector<std::pair<std::string, std::string>> ratios, OutputOptions options);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<std::pair<std::string, std::string>> ratios_;
    std::map<std::string, std::vector<double>> realTimes_;
};

} // namespace kesh::bench
