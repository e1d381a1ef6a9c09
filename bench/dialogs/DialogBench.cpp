// How the castle editor compares with the Options dialog, on Qt's offscreen platform.
//
// OpenOptions and OpenCastleEditor each build their dialog, show it and let the event loop lay
// it out and paint it; destroying it afterwards is left out of the time. CastleTypeChange keeps one castle editor shown and
// chooses the next castle type in each iteration, with the relabelling, showing and hiding of
// boxes and the new layout that follow.

#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QComboBox>

#include "RatioReporter.h"
#include "app/OptionsDlg.h"
#include "castle/CastleDlg.h"
#include "game/CastleBuildings.h"

namespace kesh::bench {

namespace {

CastleRecord BenchCastle()
{
    CastleRecord castle;
    castle.Type = 0;
    castle.MageGuildLevel = 3;
    castle.Buildings = 0x3FF8BFDFu;
    castle.ArmyTypes = {0, 12, 24, EmptySlot, 65};
    castle.ArmyCounts = {100, 20, 3, 0, 7};
    const char name[] = "Bench Castle";
    std::copy(std::begin(name), std::end(name), castle.Name.begin());
    return castle;
}

// The offscreen platform says, each time a dialog of fixed size is shown, that it cannot pass the
// size on; that says nothing about the measurements.
QtMessageHandler PassOn = nullptr;

void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        PassOn(type, context, message);
}

void Settle()
{
    QApplication::processEvents();
}

void OpenOptions(benchmark::State& state)
{
    const EditorSettings settings;
    for (auto _ : state) {
        auto dialog = std::make_unique<OptionsDlg>(settings);
        dialog->show();
        Settle();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

void OpenCastleEditor(benchmark::State& state)
{
    const EditorSettings settings;
    const CastleRecord castle = BenchCastle();
    for (auto _ : state) {
        auto dialog = std::make_unique<CastleDlg>(castle, true, settings);
        dialog->show();
        Settle();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

void CastleTypeChange(benchmark::State& state)
{
    const EditorSettings settings;
    CastleDlg dialog(BenchCastle(), true, settings);
    dialog.show();
    Settle();
    auto* type = dialog.findChild<QComboBox*>(QStringLiteral("castleType"));
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % static_cast<int>(CastleTypeCount);
        type->setCurrentIndex(next);
        Settle();
    }
}

// Side by side in one run, each timed by the clock on the wall.
BENCHMARK(OpenOptions)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenCastleEditor)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CastleTypeChange)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace kesh::bench

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kesh::bench::PassOn = qInstallMessageHandler(kesh::bench::DropSizeHintNotes);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    kesh::bench::RatioReporter reporter({{"OpenCastleEditor", "OpenOptions"}, {"CastleTypeChange", "OpenOptions"}},
                                        benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
