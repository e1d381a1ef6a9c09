// How long the hero editor takes to open and to change its army filter, against opening the
// Options dialog, measured side by side on Qt's offscreen platform.
//
// Each opening creates the dialog, shows it and lets Qt process the events that showing posts
// (layout and painting), then destroys it. For the hero editor the five creature lists are
// filled by then. FilterChange clicks the next army filter of an open hero editor (all five
// lists rebuilt) and lets Qt process the events that follow.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>

#include "RatioReporter.h"
#include "app/OptionsDlg.h"
#include "army/ArmySection.h"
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

void OpenOptions(benchmark::State& state)
{
    const EditorSettings settings;
    for (auto _ : state) {
        OptionsDlg dialog(settings);
        dialog.show();
        QApplication::processEvents();
    }
}

void OpenHeroEditor(benchmark::State& state)
{
    const EditorSettings settings;
    HeroRecord hero = BenchHero();
    for (auto _ : state) {
        HeroDlg dialog(hero, settings, FileKind::StandardGame);
        dialog.show();
        QApplication::processEvents();
    }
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

BENCHMARK(OpenOptions)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenHeroEditor)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FilterChange)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace kesh::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    kesh::bench::RatioReporter reporter({{"OpenHeroEditor", "OpenOptions"}, {"FilterChange", "OpenOptions"}},
                                        benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
