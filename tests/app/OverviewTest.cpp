// The overview window opened from the View menu, and Export from the File menu.

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QTabWidget>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QXmlStreamReader>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "support/Modal.h"
#include "app/ExportGame.h"
#include "app/OverviewWindow.h"
#include "app/View.h"
#include "dialogs/FileDialog.h"
#include "dialogs/MessageBox.h"
#include "hero/HeroDlg.h"

namespace kesh::testing {
namespace {

// Shared steps for the tests of the overview window. StartWithGame has to come before Open, as the
// overview action is enabled only while a game is loaded.
class OverviewTest : public WindowTest {
protected:
    OverviewWindow* Open()
    {
        EXPECT_TRUE(Action("overview")->isEnabled());
        Action("overview")->trigger();
        // The window is found by its object name among the main frame's children. The result may
        // be null when the lookup fails, so callers assert on it before using it.
        auto* window = frame_->findChild<OverviewWindow*>(QStringLiteral("overview"));
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return window;
    }

    // Collects the positions of heroes or castles whose name is not empty, in the order of the
    // game's records. An unsorted, unfiltered table has one row for each, so element 2 here is the
    // record shown in row 2.
    std::vector<std::size_t> Named(bool heroes) const
    {
        std::vector<std::size_t> positions;
        if (heroes) {
            for (const HeroRecord& hero : game_->Heroes())
                if (hero.Name[0] != 0) positions.push_back(hero.Index);
        } else {
            for (const CastleRecord& castle : game_->Castles())
                if (castle.Name[0] != 0) positions.push_back(castle.Index);
        }
        return positions;
    }

    static int Column(const QTableView* table, const char* name)
    {
        for (int c = 0; c < table->model()->columnCount(); ++c)
            if (table->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String(name))
                return c;
        // ASSERT cannot be used in a function returning a value, so a missing heading is recorded
        // as a failure and column 0 is returned to let the test run on.
        ADD_FAILURE() << "no column " << name;
        return 0;
    }

    // Reads through the table's own model, so the row is the one currently displayed, after
    // sorting and filtering.
    static QVariant Cell(const QTableView* table, int row, const char* column)
    {
        return table->model()->index(row, Column(table, column)).data();
    }
};

struct KindCase {
    FileKind Kind;
    const char* File;
};

class OverviewKindTest : public OverviewTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(OverviewKindTest, ShowsEveryNamedHeroAndCastleOfTheGame)
{
    StartWithGame();
    const QString path = folder_.filePath(QLatin1String(GetParam().File));
    sample::WriteBytes(path.toStdString(), sample::MakeSampleGame(GetParam().Kind, 5));
    // The second game is opened in a window that already holds one, so the overview must describe
    // the file opened last, as the title check below confirms.
    frame_->view()->OpenFile(path);
    ASSERT_TRUE(game_->IsParsed());

    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Overview - %1").arg(QLatin1String(GetParam().File)));
    auto* tabs = window->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "Heroes");
    EXPECT_EQ(tabs->tabText(1), "Castles");
    const QTableView* heroes = window->Table(OverviewTable::Heroes);
    const QTableView* castles = window->Table(OverviewTable::Castles);
    EXPECT_EQ(static_cast<std::size_t>(heroes->model()->rowCount()), Named(true).size());
    EXPECT_EQ(static_cast<std::size_t>(castles->model()->rowCount()), Named(false).size());
    const HeroRecord& first = game_->Heroes()[Named(true).front()];
    EXPECT_EQ(Cell(heroes, 0, "Name").toString(), QString::fromLatin1(TextOf(first.Name)));
    EXPECT_EQ(Cell(heroes, 0, "Experience").toLongLong(), first.Experience);
    EXPECT_EQ(castles->model()->headerData(5, Qt::Horizontal).toString(), "Garrison");
}

// Test names may not contain a dot, so the first two characters of the file name are dropped:
// "K.GM2" gives "GM2".
INSTANTIATE_TEST_SUITE_P(Kinds, OverviewKindTest,
                         ::testing::Values(KindCase{FileKind::StandardGame, "K.GM2"}, KindCase{FileKind::StandardCampaign, "K.GMC"},
                                           KindCase{FileKind::ExpansionGame, "K.GX2"}, KindCase{FileKind::ExpansionCampaign, "K.GXC"}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.File).substr(2); });

TEST_F(OverviewTest, SortsNumbersAsNumbersAndFiltersByOwnerAndText)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);

    // A click on the header sorts; numbers compare as numbers, not as text ("9" after "10").
    const int experience = Column(heroes, "Experience");
    // The click goes to the header's viewport, five pixels inside the section, which selects the
    // column by its position on screen.
    QTest::mouseClick(heroes->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(heroes->horizontalHeader()->sectionViewportPosition(experience) + 5, 5));
    std::vector<qlonglong> values;
    for (int row = 0; row < heroes->model()->rowCount(); ++row)
        values.push_back(Cell(heroes, row, "Experience").toLongLong());
    ASSERT_GT(values.size(), 2u);
    // Either direction is accepted, because only the numeric order matters here. The next check
    // rules out a column of equal values, which would count as sorted in any order.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()) || std::is_sorted(values.rbegin(), values.rend()));
    EXPECT_NE(values.front(), values.back());

    auto* owner = window->findChild<QComboBox*>(QStringLiteral("HeroesOwner"));
    ASSERT_NE(owner, nullptr);
    const QString blue = QString::fromStdString(game_->Players()[0].Name);
    owner->setCurrentIndex(owner->findText(blue));
    EXPECT_EQ(static_cast<std::size_t>(heroes->model()->rowCount()), game_->Players()[0].HeroPositions().size());
    for (int row = 0; row < heroes->model()->rowCount(); ++row)
        EXPECT_EQ(Cell(heroes, row, "Owner").toString(), blue);

    // Row 0 lifts the owner filter. Without this the last named hero could belong to another
    // player and the search would find nothing.
    owner->setCurrentIndex(0);
    const QString name = QString::fromLatin1(TextOf(game_->Heroes()[Named(true).back()].Name));
    // The name is typed in lower case to show that the search ignores case. A row may match in any
    // column, so the loop below looks through all of its cells.
    QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("HeroesSearch")), name.toLower());
    ASSERT_GE(heroes->model()->rowCount(), 1);
    for (int row = 0; row < heroes->model()->rowCount(); ++row) {
        bool found = false;
        for (int c = 0; c < heroes->model()->columnCount(); ++c)
            found = found || heroes->model()->index(row, c).data(Qt::AccessibleTextRole).toString().contains(name, Qt::CaseInsensitive);
        EXPECT_TRUE(found) << row;
    }
    // Fewer rows than named heroes must remain; otherwise a search that filtered nothing could
    // pass the checks above.
    EXPECT_LT(heroes->model()->rowCount(), static_cast<int>(Named(true).size()));
}

TEST_F(OverviewTest, EnterOpensTheEditorAndTheTableFollowsTheEdit)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    heroes->setFocus();
    heroes->selectRow(2);
    // A Qt view keeps the current cell and the selected rows separately. Both are set to row 2, so
    // the Enter key and the selection check at the end refer to the same hero.
    heroes->setCurrentIndex(heroes->model()->index(2, 0));
    const std::size_t position = Named(true).at(2);
    heroes->selectRow(2);

    const bool opened = WithDialog<HeroDlg>([heroes] { QTest::keyClick(heroes, Qt::Key_Return); }, [](HeroDlg& dialog) {
        auto* attack = dialog.findChild<QLineEdit*>(QStringLiteral("attack"));
        attack->selectAll();
        QTest::keyClicks(attack, QStringLiteral("77"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });

    ASSERT_TRUE(opened);
    EXPECT_EQ(game_->Heroes()[position].Attack, 77);
    // The table must show the new value without being reopened, and the row must still be
    // selected, so refreshing the model may not drop the user's place.
    EXPECT_EQ(Cell(heroes, 2, "Attack").toLongLong(), 77);
    EXPECT_TRUE(heroes->selectionModel()->isRowSelected(2));
    EXPECT_TRUE(Action("save")->isEnabled());
}

TEST_F(OverviewTest, TablesNameTheirHeadersAndCellsToScreenReaders)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* castles = window->Table(OverviewTable::Castles);

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(castles);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Castles");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // Column 2 of the castle table is "Type". The cell must be announced by the text it displays,
    // and its single column header by the heading.
    QAccessibleInterface* cell = cells->cellAt(0, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), Cell(castles, 0, "Type").toString());
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.first()->text(QAccessible::Name), "Type");
}

TEST_F(OverviewTest, ClosingTheGameClosesTheOverview)
{
    StartWithGame();
    // QPointer turns null when the window is destroyed, which a plain pointer could not tell.
    QPointer<OverviewWindow> window = Open();
    ASSERT_TRUE(window);
    Action("close")->trigger();
    // The macro keeps processing events while it waits, so a window deleted later from the event
    // loop is noticed too.
    QTRY_VERIFY(window.isNull());
    EXPECT_FALSE(Action("overview")->isEnabled());
    EXPECT_FALSE(Action("export")->isEnabled());
}

// A file that cannot be opened gives an empty array, so a missing export fails the comparison on
// its contents.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(OverviewTest, ExportWritesACsvFilePerTableAndAWellFormedPage)
{
    StartWithGame();
    const QStringList filters = ExportFilters();

    // The file dialog gets its answer before the action runs. One chosen name yields three files:
    // "out.csv" becomes out-heroes.csv, out-castles.csv and out-players.csv.
    fileDialog()->setNextFileName(folder_.filePath(QStringLiteral("out.csv")), filters.at(2));
    Action("export")->trigger();
    EXPECT_TRUE(ReadAll(folder_.filePath(QStringLiteral("out-heroes.csv"))).startsWith("Name,Owner,Level,Experience,"));
    EXPECT_TRUE(ReadAll(folder_.filePath(QStringLiteral("out-castles.csv"))).startsWith("Name,Owner,Type,Mage Guild,"));
    EXPECT_TRUE(ReadAll(folder_.filePath(QStringLiteral("out-players.csv"))).startsWith("Player,Wood,"));

    // The name is given without an extension, and the chosen filter supplies ".html".
    fileDialog()->setNextFileName(folder_.filePath(QStringLiteral("page")), filters.at(0));
    Action("export")->trigger();
    QXmlStreamReader xml(ReadAll(folder_.filePath(QStringLiteral("page.html"))));
    int rows = 0;
    // The XML reader stops at the first error and then reports atEnd, so the loop ends on a
    // malformed page as well, and hasError tells the two apart.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("tr"))
            ++rows;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // A heading row per table, then the rows.
    std::size_t players = 0;
    for (const PlayerRecord& player : game_->Players())
        players += player.Name.empty() ? 0 : 1;
    // Players without a name get no row. With 10 named heroes, 8 named castles and 4 named players
    // the page would have 3 + 10 + 8 + 4 = 25 rows.
    EXPECT_EQ(static_cast<std::size_t>(rows), 3 + Named(true).size() + Named(false).size() + players);
    EXPECT_TRUE(StatusText().startsWith("Exported to")) << StatusText().toStdString();
    // Exporting reads the loaded game and must leave the game file on disk as it was.
    EXPECT_EQ(Disk(), original_);
}

TEST_F(OverviewTest, ExportThatCannotWriteSaysSo)
{
    StartWithGame();
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // The folder in this path does not exist, so the file cannot be created. The history was
    // cleared beforehand, so the single message counted below comes from this export, and the
    // status bar must not claim success.
    fileDialog()->setNextFileName(folder_.filePath(QStringLiteral("missing/folder/out.json")), ExportFilters().at(1));
    Action("export")->trigger();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().text.contains(QStringLiteral("Cannot write")))
        << MessageBox::history().first().text.toStdString();
    EXPECT_TRUE(StatusText().isEmpty());
}

} // namespace
} // namespace kesh::testing
