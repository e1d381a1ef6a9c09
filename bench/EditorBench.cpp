// How long the hero and castle editors take to open and to follow their main choices, against
// opening the Options dialog, measured side by side on Qt's offscreen platform.
//
// Each opening builds the dialog, shows it and lets Qt process the events that showing posts
// (layout and painting); by then the hero editor's five creature lists are filled. Destroying
// the dialog is not part of opening it and is left out of the time. FilterChange clicks the next
// army filter of a shown hero editor (all five lists rebuilt); CastleTypeChange chooses the next
// castle type of a shown castle editor (boxes relabelled, shown and hidden, laid out anew).
// OpenOverview opens the overview of a game whose every hero and castle is named (the largest
// a game can be); OverviewSort sorts its shown hero table by the next column.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTableView>

#include "RatioReporter.h"
#include "SampleGame.h"
#include "app/OverviewWindow.h"
#include "app/OptionsDlg.h"
#include "army/ArmySection.h"
#include "castle/CastleDlg.h"
#include "game/CastleBuildings.h"
#include "hero/HeroDlg.h"

namespace kesh::bench {

namespace {

HeroRecord BenchHero()
{
    HeroRecord hero;
    hero.Name = {'B', 'e', 'n', 'c', 'h', '\0'};
    hero.Experience = 5000;
    hero.Attack = 2;
    hero.Defense = 2;
    hero.SpellPower = 1;
    hero.Knowledge = 1;
    hero.ArmyTypes = {12, 17, 255, 47, 60};
    hero.ArmyCounts = {10, 4, 0, 25, 1};
    return hero;
}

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

// Times building and showing the dialog that make() returns, not its destruction.
template <typename Make>
void TimeOpening(benchmark::State& state, Make make)
{
    for (auto _ : state) {
        auto dialog = make();
        dialog->show();
        QApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

void OpenOptions(benchmark::State& state)
{
    const EditorSettings settings;
    TimeOpening(state, [&] { return std::make_unique<OptionsDlg>(settings); });
}

void OpenHeroEditor(benchmark::State& state)
{
    const EditorSettings settings;
    HeroRecord hero = BenchHero();
    TimeOpening(state, [&] { return std::make_unique<HeroDlg>(hero, settings, FileKind::StandardGame); });
}

void OpenCastleEditor(benchmark::State& state)
{
    const EditorSettings settings;
    CastleRecord castle = BenchCastle();
    TimeOpening(state, [&] { return std::make_unique<CastleDlg>(castle, settings, FileKind::ExpansionGame); });
}

void FilterChange(benchmark::State& state)
{
    const EditorSettings settings;
    HeroRecord hero = BenchHero();
    HeroDlg dialog(hero, settings, FileKind::StandardGame);
    dialog.show();
    QApplication::processEvents();
    std::size_t filter = 0;
    for (auto _ : state) {
        filter = (filter + 1) % ArmyFilters.size();
        dialog.Army()->FilterButton(filter)->click();
        QApplication::processEvents();
    }
}

void CastleTypeChange(benchmark::State& state)
{
    const EditorSettings settings;
    CastleRecord castle = BenchCastle();
    CastleDlg dialog(castle, settings, FileKind::ExpansionGame);
    dialog.show();
    QApplication::processEvents();
    auto* type = dialog.findChild<QComboBox*>(QStringLiteral("castleType"));
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % static_cast<int>(CastleTypeCount);
        type->setCurrentIndex(next);
        QApplication::processEvents();
    }
}

// Every hero and castle named, so that every record has a row.
std::unique_ptr<GameData> LargestGame()
{
    auto game = std::make_unique<GameData>("/bench");
    game->PrepareFile("/bench/LARGEST.GX1");
    game->ParseImage(sample::MakeSampleGame(FileKind::ExpansionGame));
    for (HeroRecord& hero : game->Heroes())
        hero.Name[0] = hero.Name[0] == '\0' ? 'H' : hero.Name[0];
    for (CastleRecord& castle : game->Castles())
        castle.Name[0] = castle.Name[0] == '\0' ? 'C' : castle.Name[0];
    return game;
}

void OpenOverview(benchmark::State& state)
{
    const auto game = LargestGame();
    TimeOpening(state, [&] { return std::make_unique<OverviewWindow>(*game); });
}

void OverviewSort(benchmark::State& state)
{
    const auto game = LargestGame();
    OverviewWindow window(*game);
    window.show();
    QApplication::processEvents();
    QTableView* table = window.Table(OverviewTable::Heroes);
    int column = 0;
    for (auto _ : state) {
        column = (column + 1) % table->model()->columnCount();
        table->sortByColumn(column, Qt::AscendingOrder);
        QApplication::processEvents();
    }
}

BENCHMARK(OpenOptions)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenHeroEditor)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FilterChange)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenCastleEditor)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CastleTypeChange)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenOverview)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OverviewSort)->UseRealTime()->Unit(benchmark::kMicrosecond);
} // namespace

} // namespace kesh::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kesh::bench::PassOn = qInstallMessageHandler(kesh::bench::DropSizeHintNotes);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    kesh::bench::RatioReporter reporter({{"OpenHeroEditor", "OpenOptions"},
                                         {"FilterChange", "OpenOptions"},
                                         {"OpenCastleEditor", "OpenOptions"},
                                         {"CastleTypeChange", "OpenOptions"},
                                         {"OpenOverview", "OpenOptions"},
                                         {"OverviewSort", "OpenOptions"}},
                                        benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
