// How long the hero and castle editors take to open and to follow their main choices, against
// opening the Options dialog, measured side by side on Qt's offscreen platform.
//
// Each opening builds the dialog, shows it and lets Qt process the events that showing posts
// (layout and painting); by then the hero editor's five creature lists are filled. Destroying
// the dialog is not part of opening it and is left out of the time. FilterChange clicks the next
// army filter of a shown hero editor (all five lists rebuilt); CastleTypeChange chooses the next
// castle type of a shown castle editor (boxes relabelled, shown and hidden, laid out anew).
// UndoRedoHeroEdit takes a hero edit back and makes it again in the player view of an open game,
// each time with the view shown anew. OpenOverview opens the overview window on the largest game
// there is (every hero and castle named, of an expansion campaign); OverviewSort sorts its hero
// table by the next column, up and down in turn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QRadioButton>
#include <QTemporaryDir>

#include "RatioReporter.h"
#include "SampleGame.h"
#include "app/history/History.h"
#include "app/overviewwindow/OverviewWindow.h"
#include "app/settings/OptionsDlg.h"
#include "app/settings/UserSettings.h"
#include "app/window/PlayerForm.h"
#include "app/window/View.h"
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
    castle.Type = CastleType::Knight;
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

void UndoRedoHeroEdit(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("BENCH.GM1"));
    sample::WriteBytes(path.toStdString(), sample::MakeSampleGame(FileKind::StandardGame));
    GameData game;
    UserSettings user([] { return std::string(); });
    PlayerForm form(user.Editor);
    View view(game, user, form);
    form.show();
    view.OnInitialUpdate(path);
    if (!game.IsParsed()) {
        state.SkipWithError("the sample game did not open");
        return;
    }
    const std::size_t position = game.Players()[0].HeroPositions().front();
    const RecordSet before{.Heroes = {game.Heroes()[position]}};
    game.Heroes()[position].Attack += 5;
    view.history()->Record(QStringLiteral("Edit Hero Bench"), before);
    History* history = view.history();
    QApplication::processEvents();
    for (auto _ : state) {
        history->undo();
        history->redo();
        QApplication::processEvents();
    }
}

// Every hero and every castle named: the most rows the overview can show.
std::unique_ptr<GameData> LargestGame()
{
    auto game = std::make_unique<GameData>();
    game->PrepareFile("/bench/BENCH.GXC");
    if (!game->ParseImage(sample::MakeSampleGame(FileKind::ExpansionCampaign)))
        return nullptr;
    for (CastleRecord& castle : game->Castles()) {
        if (castle.Name[0] == '\0') {
            const std::string name = "Town " + std::to_string(castle.Index);
            std::copy(name.begin(), name.end(), castle.Name.begin());
        }
    }
    return game;
}

void OpenOverview(benchmark::State& state)
{
    const std::unique_ptr<GameData> game = LargestGame();
    if (!game) {
        state.SkipWithError("the sample game did not parse");
        return;
    }
    const EditorSettings settings;
    TimeOpening(state, [&] { return std::make_unique<OverviewWindow>(*game, settings); });
}

void OverviewSort(benchmark::State& state)
{
    const std::unique_ptr<GameData> game = LargestGame();
    if (!game) {
        state.SkipWithError("the sample game did not parse");
        return;
    }
    const EditorSettings settings;
    OverviewWindow window(*game, settings);
    window.show();
    QApplication::processEvents();
    QTableView* heroes = window.Table(OverviewTable::Heroes);
    const int columns = heroes->model()->columnCount();
    int step = 0;
    for (auto _ : state) {
        heroes->sortByColumn(step / 2 % columns, step % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
        QApplication::processEvents();
        ++step;
    }
}

BENCHMARK(OpenOptions)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenHeroEditor)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FilterChange)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenCastleEditor)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CastleTypeChange)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoRedoHeroEdit)->UseRealTime()->Unit(benchmark::kMicrosecond);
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
                                         {"UndoRedoHeroEdit", "OpenHeroEditor"},
                                         {"OpenOverview", "OpenOptions"},
                                         {"OverviewSort", "OpenOptions"}},
                                        benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
