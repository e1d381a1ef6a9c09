// How the document's open and save compare with plain reads and writes of the same file.
//
// OpenParse opens, reads and parses the file and closes it again, against ReadFile, which opens,
// reads and closes it. Save and WriteFile both keep the file open outside the timed loop: each
// iteration of Save changes a player's gold and a hero's experience and saves (WriteAll, which
// also reads the file to notice changes by other programs) and pushes it to the disk; each of
// WriteFile writes all the file's bytes at its start and pushes them to the disk the same way.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "RatioReporter.h"
#include "SampleGame.h"
#include "savegame/GameData.h"

namespace kesh::bench {

namespace {

std::filesystem::path SamplePath;
std::vector<std::uint8_t> SampleBytes;

void ReadFile(benchmark::State& state)
{
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        std::FILE* file = std::fopen(SamplePath.c_str(), "rb");
        if (file == nullptr) {
            state.SkipWithError("cannot open the sample");
            break;
        }
        std::fseek(file, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(std::ftell(file)));
        std::fseek(file, 0, SEEK_SET);
        const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SampleBytes.size()));
}

void OpenParse(benchmark::State& state)
{
    GameData game;
    for (auto _ : state) {
        if (!game.OpenPath(SamplePath.string(), OpenMode::ReadOnly)) {
            state.SkipWithError("cannot open the sample");
            break;
        }
        benchmark::DoNotOptimize(game.Castles().data());
        game.Close();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SampleBytes.size()));
}

void WriteFile(benchmark::State& state)
{
    std::FILE* file = std::fopen(SamplePath.c_str(), "rb+");
    if (file == nullptr) {
        state.SkipWithError("cannot open the sample");
        return;
    }
    for (auto _ : state) {
        std::fseek(file, 0, SEEK_SET);
        const std::size_t written = std::fwrite(SampleBytes.data(), 1, SampleBytes.size(), file);
        if (written != SampleBytes.size() || std::fflush(file) != 0 || fsync(fileno(file)) != 0) {
            state.SkipWithError("cannot write the sample");
            break;
        }
    }
    std::fclose(file);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SampleBytes.size()));
}

void Save(benchmark::State& state)
{
    GameData game;
    if (!game.OpenPath(SamplePath.string(), OpenMode::ReadWrite)) {
        state.SkipWithError("cannot open the sample");
        return;
    }
    std::int32_t round = 0;
    for (auto _ : state) {
        ++round;
        game.Players()[0].Resources.Gold = round;
        game.Heroes()[0].Experience = round;
        if (!game.WriteAll()) {
            state.SkipWithError("cannot save the sample");
            break;
        }
    }
    game.Close();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SampleBytes.size()));
}

// Disk time is what counts here, so iterations are timed by the clock on the wall.
BENCHMARK(ReadFile)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenParse)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteFile)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace kesh::bench

int main(int argc, char** argv)
{
    using namespace kesh;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    std::string folder = (std::filesystem::temp_directory_path() / "kesh-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::cerr << "kesh-bench: cannot create a folder for the sample game\n";
        return 1;
    }
    bench::SamplePath = std::filesystem::path(folder) / "BENCH.GM1";
    bench::SampleBytes = sample::MakeSampleGame(FileKind::StandardGame);
    sample::WriteBytes(bench::SamplePath, bench::SampleBytes);

    // The report the command line asks for (--benchmark_format, --benchmark_color, ...), as the
    // library would make it; --benchmark_out and its format are the library's own.
    bench::RatioReporter reporter({{"OpenParse", "ReadFile"}, {"Save", "WriteFile"}}, benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
