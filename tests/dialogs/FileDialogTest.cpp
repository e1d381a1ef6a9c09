/*
 * Runs the program's FileDialog for real and checks which files its filters offer, what a save
 * returns and how wide the Size column is. WithDialog takes two callables: the first opens the
 * dialog and stays in it, the second is handed the running QFileDialog to inspect or answer. The
 * folders are temporary ones filled with empty files, since the filters go by name. A name set
 * ahead with setNextFileName takes the dialog's place.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/FileDialog.h"
#include "dialogs/GameText.h"
#include "savegame/FileKind.h"
#include "support/Modal.h"

namespace kesh {
namespace {

// The names the real open dialog offers in a folder, read from a queued callback while it runs.
QStringList OfferedNames(const QString& folder, const QStringList& filters)
{
    QStringList offered;
    FileDialog files;
    testing::WithDialog<QFileDialog>(
        [&] { EXPECT_TRUE(files.getOpenFileName(nullptr, QStringLiteral("Open"), folder, filters).isEmpty()); },
        [&offered](QFileDialog& dialog) {
            auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
            ASSERT_NE(list, nullptr);
            // The folder is read in the background.
            for (int i = 0; i < 250 && list->model()->rowCount(list->rootIndex()) == 0; ++i)
                QTest::qWait(20);
            // The loop above ends at the first row, or after 250 waits of 20 ms, five seconds, in
            // a folder that offers nothing. This further wait lets the remaining rows arrive
            // before they are read.
            QTest::qWait(50);
            const QAbstractItemModel* model = list->model();
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, list->rootIndex());
                // A file model can keep a file that the name filter rejects as a disabled row, so
                // a row counts as offered when it is enabled.
                if (model->flags(index) & Qt::ItemIsEnabled)
                    offered << index.data().toString();
            }
        });
    return offered;
}

TEST(FileDialog, OffersSavedGamesWhateverTheCaseOfTheirNames)
{
    QTemporaryDir folder;
    for (const char* name : {"save.gm1", "SAVE2.GM3", "notes.txt", "old.gx1"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The pattern is in capitals and must still match save.gm1. The second filter would let
    // notes.txt through, so its absence shows that the first one is in effect.
    const QStringList offered = OfferedNames(folder.path(), {QStringLiteral("Standard Game (*.GM?)"), QStringLiteral("All Files (*.*)")});
    EXPECT_TRUE(offered.contains(QStringLiteral("save.gm1"))) << offered.join(' ').toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("SAVE2.GM3")));
    EXPECT_FALSE(offered.contains(QStringLiteral("notes.txt")));
    EXPECT_FALSE(offered.contains(QStringLiteral("old.gx1")));
}

// The first filter, the one selected, offers the saved games of every kind and nothing else.
TEST(FileDialog, TheFirstFilterOffersEveryKindOfSavedGame)
{
    QTemporaryDir folder;
    const QStringList games = {QStringLiteral("save.gm1"), QStringLiteral("CAMP.GMC"), QStringLiteral("exp.GX6"), QStringLiteral("ecamp.gxc")};
    for (const QString& name : games + QStringList{QStringLiteral("notes.txt"), QStringLiteral("save.bak")}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList filters;
    // Taken from the program's own table in its order, so the first entry here is the one the user
    // finds selected.
    for (const OpenFilter& filter : OpenFilters)
        filters << GameText(filter.Label);
    QStringList offered = OfferedNames(folder.path(), filters);
    // The order of the rows is not in question, so both lists are sorted the same way before they
    // are compared.
    offered.sort(Qt::CaseInsensitive);
    QStringList expected = games;
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(offered, expected) << offered.join(' ').toStdString();
}

TEST(FileDialog, SaveDialogReturnsTheNameAndTheFilterChosen)
{
    QTemporaryDir folder;
    const QStringList filters = {QStringLiteral("HTML page (*.html)"), QStringLiteral("JSON (*.json)")};
    FileDialog files;
    QString chosen;
    QString filter;
    EXPECT_TRUE(testing::WithDialog<QFileDialog>(
        [&] { chosen = files.getSaveFileName(nullptr, QStringLiteral("Export"), folder.filePath(QStringLiteral("game")), filters, &filter); },
        [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
            dialog.selectNameFilter(filters.at(1));
            dialog.selectFile(folder.filePath(QStringLiteral("out.json")));
            // QFileDialog declares accept() protected, while QDialog has it public. The call is
            // virtual and still runs the file dialog's own version.
            static_cast<QDialog&>(dialog).accept();
        }));
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("out.json")));
    EXPECT_EQ(filter, filters.at(1));

    // Answered ahead, no dialog comes up; without a filter named, the first is taken.
    files.setNextFileName(QStringLiteral("/elsewhere/page"));
    // The filter still holds the JSON entry from the dialog above, so finding the HTML entry
    // afterwards shows that the call wrote it.
    testing::ExpectNoDialog([&] { chosen = files.getSaveFileName(nullptr, QString(), folder.path(), filters, &filter); });
    EXPECT_EQ(chosen, QStringLiteral("/elsewhere/page"));
    EXPECT_EQ(filter, filters.at(0));
}

// The Size column holds a large size whole, as the dialog words it, in a large desktop font too.
TEST(FileDialog, TheSizeColumnShowsALargeSizeWhole)
{
    // The font belongs to the whole application and is put back before the last check. A failed
    // ASSERT in the callback leaves just the callback, so the restoring line is still reached.
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPixelSize(24);
    QApplication::setFont(large);
    const QTemporaryDir folder;
    FileDialog files;
    const bool shown = testing::WithDialog<QFileDialog>(
        [&] { EXPECT_TRUE(files.getOpenFileName(nullptr, QStringLiteral("Open"), folder.path(), {QStringLiteral("*.GM?")}).isEmpty()); },
        [](QFileDialog& dialog) {
            auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(tree, nullptr);
            // Qt's common style keeps this margin and one more pixel free on either side of an
            // item's text.
            const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
            // Eleven bytes short of 1 GiB is still counted in MiB and rounds up to 1024.00, which
            // makes it one of the longest texts a size can have.
            const QString large = QLocale::system().formattedDataSize((qint64{1} << 30) - 11);
            EXPECT_GE(tree->header()->sectionSize(1), tree->fontMetrics().horizontalAdvance(large) + margins) << large.toStdString();
        });
    QApplication::setFont(desktop);
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace kesh
