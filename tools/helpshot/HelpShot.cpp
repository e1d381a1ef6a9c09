// Draws the overview window on a sample game into a PNG for the help pages:
//   kesh-help-shot OUTPUT.png
// Run on Qt's offscreen platform (scripts/help-shot does), so that no window appears.

#include <cstdio>

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>

#include "SampleGame.h"
#include "app/failure/FailureText.h"
#include "app/overviewwindow/OverviewWindow.h"
#include "savegame/EditorSettings.h"
#include "savegame/GameData.h"

// Returns 2 for wrong usage, 1 when the sample does not parse or the picture cannot be saved, and
// 0 on success.
int main(int argc, char** argv)
{
    // This has to precede the QApplication, which picks its platform when it is constructed. A
    // platform that the caller has set stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after the QApplication is made, since that takes Qt's own options out of argc.
    if (argc != 2) {
        std::fprintf(stderr, "usage: kesh-help-shot OUTPUT.png\n");
        return 2;
    }

    kesh::GameData game;
    game.PrepareFile("/saves/SAMPLE.GX1");
    if (const kesh::Result parsed = game.ParseImage(kesh::sample::MakeSampleGame(kesh::FileKind::ExpansionGame)); !parsed) {
        std::fprintf(stderr, "kesh-help-shot: the sample game did not parse: %s\n", kesh::FailureText(parsed.Why()).toLocal8Bit().constData());
        return 1;
    }

    const kesh::EditorSettings settings;
    kesh::OverviewWindow window(game, settings);
    window.resize(1280, 560);
    window.show();
    QTableView* heroes = window.Table(kesh::OverviewTable::Heroes);
    // The rows below are chosen by position, so the sort has to come first for them to mean places
    // in the sorted list.
    heroes->sortByColumn(static_cast<int>(kesh::HeroColumn::Level), Qt::DescendingOrder);
    for (const int row : {1, 2, 4})
        heroes->selectionModel()->select(heroes->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Handles the events still pending from the steps above before the window is grabbed.
    QApplication::processEvents();

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "kesh-help-shot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
