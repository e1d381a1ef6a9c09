// The overview window opened from the View menu, and Set for Selected in it.

#include <algorithm>

#include <QAccessible>
#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "app/clipboard/PasteAttributesDlg.h"
#include "app/history/History.h"
#include "app/overviewwindow/OverviewModel.h"
#include "app/overviewwindow/OverviewWindow.h"
#include "app/overviewwindow/SetForSelectedDlg.h"
#include "app/window/View.h"
#include "castle/CastleDlg.h"
#include "dialogs/MessageBox.h"
#include "game/Experience.h"
#include "hero/HeroDlg.h"

namespace kesh::testing {
namespace {

// Drives the overview window through the real main window with keys, clicks and dialogs, then
// compares the tables with the game's records and, in some tests, with the bytes on disk. A test
// that needs special values edits the stored game with ChangeStored first; then the game is
// started, and only then does Open work, since it expects the overview action to be enabled. A row
// number is a place in the sorted and filtered table, while game_ is indexed by record position,
// so PositionAt links the two. In WithDialog the first function brings the dialog up and the
// second acts inside it.
class OverviewTest : public WindowTest {
protected:
    // Opens the overview by its key, as a user does.
    OverviewWindow* Open()
    {
        EXPECT_TRUE(Action("overview")->isEnabled());
        // Qt matches a window's shortcut only while that window is active, so the main window is
        // activated before the key is sent.
        EXPECT_TRUE(Activate());
        QTest::keyClick(frame_.get(), Qt::Key_L, Qt::ControlModifier);
        auto* window = frame_->findChild<OverviewWindow*>(QStringLiteral("overview"));
        EXPECT_NE(window, nullptr);
        // These checks do not end the function, since a fatal googletest check cannot be used
        // where a value is returned. The pointer may therefore come back null, and each test
        // asserts it before going on.
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return window;
    }

    // Builds the list the table is expected to show: the Index of each record whose name does not
    // begin with a zero byte, in the order of the game. Unnamed records get no row, so the size of
    // this list is also the expected row count.
    std::vector<std::size_t> NamedPositions(OverviewTable table) const
    {
        std::vector<std::size_t> positions;
        if (table == OverviewTable::Heroes) {
            for (const HeroRecord& hero : game_->Heroes())
                if (hero.Name[0] != 0)
                    positions.push_back(hero.Index);
        } else {
            for (const CastleRecord& castle : game_->Castles())
                if (castle.Name[0] != 0)
                    positions.push_back(castle.Index);
        }
        return positions;
    }

    // Finds a column by its heading, so the tests do not depend on the column order. An unknown
    // heading is reported as a failure and 0 is returned, which keeps the index valid for the
    // callers that go on to use it.
    static int Column(const QTableView* table, const char* name)
    {
        for (int c = 0; c < table->model()->columnCount(); ++c)
            if (table->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String(name))
                return c;
        ADD_FAILURE() << "no column " << name;
        return 0;
    }

    // Reads the text through the view's own model, so the row is counted as shown, after sorting
    // and filtering.
    static QString Cell(const QTableView* table, int row, const char* column)
    {
        return table->model()->index(row, Column(table, column)).data().toString();
    }

    // Turns a shown row into an index for game_->Heroes() or game_->Castles(), stored under
    // PositionRole in the first column. Sorting and filtering change which record a row shows, so
    // a test that needs a record later keeps its position, not its row.
    static std::size_t PositionAt(const QTableView* table, int row)
    {
        return static_cast<std::size_t>(table->model()->index(row, 0).data(OverviewModel::PositionRole).toULongLong());
    }

    // Clicks the middle of the heading, away from the edges where a press would start a resize. A
    // section that begins at 100 and is 60 wide is clicked at 100 + 60 / 2 = 130. The header
    // handles the mouse on its viewport, so the click goes there and the point is in viewport
    // coordinates.
    static void ClickHeader(QTableView* table, const char* column)
    {
        QHeaderView* header = table->horizontalHeader();
        const int section = Column(table, column);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    }

    // Selects the rows with the Ctrl key, as a user does.
    static void SelectRows(QTableView* table, std::initializer_list<int> rows)
    {
        // A Ctrl click toggles a row, so one that was already selected would be dropped; starting
        // from nothing makes the result exactly the given rows.
        table->clearSelection();
        for (const int row : rows) {
            // visualRect answers in viewport coordinates, which is why the click goes to the
            // viewport. A row scrolled out of view would give a point outside it, so the rows
            // asked for must be visible.
            const QRect cell = table->visualRect(table->model()->index(row, 0));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
        }
    }

    // The name of the step that the next undo would take back; the tests use it to see that a
    // change to several records went in as a single step.
    QString UndoText() const { return frame_->view()->history()->undoText(); }
};

// One kind of game file. File is the name it is written under, which also appears in the window
// title and gives the test its name.
struct KindCase {
    FileKind Kind;
    const char* File;
};

// Keeps the helpers of OverviewTest and adds GetParam, so the same test body runs once for each
// KindCase.
class OverviewKindTest : public OverviewTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(OverviewKindTest, ShowsEveryNamedHeroAndCastleOfTheGame)
{
    const QString path = folder_.filePath(QLatin1String(GetParam().File));
    sample::WriteBytes(path.toStdString(), sample::MakeSampleGame(GetParam().Kind, 5));
    Start(path);
    ASSERT_TRUE(game_->IsParsed());

    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Overview - %1").arg(QLatin1String(GetParam().File)));
    EXPECT_FALSE(window->isModal());
    auto* tabs = window->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "Heroes");
    EXPECT_EQ(tabs->tabText(1), "Castles");
    const QTableView* heroes = window->Table(OverviewTable::Heroes);
    const QTableView* castles = window->Table(OverviewTable::Castles);
    // The row counts are asserted before the loops, because the loops visit only the rows that are
    // shown: a table with rows missing, or with none, would pass them.
    ASSERT_EQ(static_cast<std::size_t>(heroes->model()->rowCount()), NamedPositions(OverviewTable::Heroes).size());
    ASSERT_EQ(static_cast<std::size_t>(castles->model()->rowCount()), NamedPositions(OverviewTable::Castles).size());
    for (int row = 0; row < heroes->model()->rowCount(); ++row) {
        // The record is looked up by the position stored in the row, so the check holds in
        // whatever order the table lists the heroes.
        const HeroRecord& hero = game_->Heroes()[PositionAt(heroes, row)];
        EXPECT_EQ(Cell(heroes, row, "Name"), QString::fromLatin1(TextOf(hero.Name)));
        EXPECT_EQ(Cell(heroes, row, "Experience"), QString::number(hero.Experience));
        EXPECT_EQ(Cell(heroes, row, "Knowledge"), QString::number(hero.Knowledge));
    }
    for (int row = 0; row < castles->model()->rowCount(); ++row)
        EXPECT_EQ(Cell(castles, row, "Name"), QString::fromLatin1(TextOf(game_->Castles()[PositionAt(castles, row)].Name)));
}

// The name generator drops the leading "K.", so "K.GM2" runs as GM2. Googletest allows only
// letters, digits and underscores in these names, and they must be unique, so a new case needs an
// extension of its own.
INSTANTIATE_TEST_SUITE_P(Kinds, OverviewKindTest,
                         ::testing::Values(KindCase{FileKind::StandardGame, "K.GM2"}, KindCase{FileKind::StandardCampaign, "K.GMC"},
                                           KindCase{FileKind::ExpansionGame, "K.GX2"}, KindCase{FileKind::ExpansionCampaign, "K.GXC"}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.File).substr(2); });

TEST_F(OverviewTest, SortsNumbersAsNumbers)
{
    // As text, "100" and "10" would come before "9".
    const std::vector<std::int32_t> experience = {100, 9, 10};
    // The first three records get 100, 9 and 10 and the rest 5000, so in ascending order the top
    // three rows must read 9, 10, 100 whatever the sample held. The three must be named heroes, as
    // others have no row.
    ChangeStored([&](GameData& game) {
        for (HeroRecord& hero : game.Heroes())
            hero.Experience = 5000;
        for (std::size_t i = 0; i < experience.size(); ++i)
            game.Heroes()[i].Experience = experience[i];
    });
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);

    ClickHeader(heroes, "Experience");
    // The first click may leave the column sorted either way; a second click on the same heading
    // turns the order round.
    if (heroes->horizontalHeader()->sortIndicatorOrder() != Qt::AscendingOrder)
        ClickHeader(heroes, "Experience");

    ASSERT_EQ(heroes->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QStringList shown;
    for (int row = 0; row < 3; ++row)
        shown << Cell(heroes, row, "Experience");
    EXPECT_EQ(shown, QStringList({"9", "10", "100"}));

    // One more click turns the order to descending, which puts the least value in the last row.
    ClickHeader(heroes, "Experience");
    EXPECT_EQ(Cell(heroes, heroes->model()->rowCount() - 1, "Experience"), "9");
}

TEST_F(OverviewTest, FiltersByOwnerAndByAnyTextInARow)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    const int all = heroes->model()->rowCount();

    const QWidget* page = heroes->parentWidget();
    auto* owner = Named<QComboBox>(page, QStringLiteral("Owner:"));
    ASSERT_NE(owner, nullptr);
    const QString first = QString::fromStdString(game_->Players()[0].Name);
    owner->setCurrentIndex(owner->findText(first));
    // The count is checked along with the owner of each row: the loop alone would also pass if the
    // filter hid some of this player's heroes.
    EXPECT_EQ(static_cast<std::size_t>(heroes->model()->rowCount()), game_->Players()[0].HeroPositions().size());
    for (int row = 0; row < heroes->model()->rowCount(); ++row)
        EXPECT_EQ(Cell(heroes, row, "Owner"), first);
    owner->setCurrentIndex(owner->findText(QStringLiteral("none")));
    for (int row = 0; row < heroes->model()->rowCount(); ++row)
        EXPECT_EQ(Cell(heroes, row, "Owner"), "none");
    // The first entry of the list is the one that filters nothing, so all rows return.
    owner->setCurrentIndex(0);
    EXPECT_EQ(heroes->model()->rowCount(), all);

    // A creature of some hero's army, typed in lower case, finds the rows whose army holds it.
    const QString army = Cell(heroes, 0, "Army");
    ASSERT_FALSE(army.isEmpty());
    // Takes the first creature's name out of the cell. From "12 Iron Golems, 3 Orcs" the part
    // before the comma is "12 Iron Golems", and everything after its first space is "Iron Golems",
    // so a name of several words stays whole; in lower case it is "iron golems".
    const QString creature = army.section(QLatin1Char(','), 0, 0).section(QLatin1Char(' '), 1).toLower();
    auto* search = Named<QLineEdit>(page, QStringLiteral("Search:"));
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search, creature);
    ASSERT_GE(heroes->model()->rowCount(), 1);
    // At least one row must be hidden, or the search could have done nothing; the sample therefore
    // needs a hero without this creature.
    EXPECT_LT(heroes->model()->rowCount(), all);
    for (int row = 0; row < heroes->model()->rowCount(); ++row)
        EXPECT_TRUE(Cell(heroes, row, "Army").contains(creature, Qt::CaseInsensitive)) << row;

    // An empty search text filters nothing.
    search->clear();
    EXPECT_EQ(heroes->model()->rowCount(), all);
}

TEST_F(OverviewTest, EnterOpensTheHeroEditorAndTheTableFollowsTheEditUndoAndRedo)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    heroes->setFocus();
    heroes->setCurrentIndex(heroes->model()->index(2, 0));
    // The position is taken before the edit, so the record can be read from the game while the row
    // is read from the table.
    const std::size_t position = PositionAt(heroes, 2);
    const std::uint8_t attack = game_->Heroes()[position].Attack;
    // The old attack must not be 77 already, or typing 77 would change nothing and the undo would
    // have nothing to show.
    ASSERT_NE(attack, 77);

    const bool opened = WithDialog<HeroDlg>([heroes] { QTest::keyClick(heroes, Qt::Key_Return); }, [](HeroDlg& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("attack"));
        // Selecting the old text makes the typed digits replace it instead of being added to it.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("77"));
        Press(&dialog, QStringLiteral("OK"));
    });

    ASSERT_TRUE(opened);
    EXPECT_EQ(game_->Heroes()[position].Attack, 77);
    EXPECT_EQ(Cell(heroes, 2, "Attack"), "77");
    EXPECT_TRUE(Action("save")->isEnabled());

    Action("undo")->trigger();
    EXPECT_EQ(Cell(heroes, 2, "Attack"), QString::number(attack));
    Action("redo")->trigger();
    EXPECT_EQ(Cell(heroes, 2, "Attack"), "77");
    // The edit, the undo and the redo stay in memory: without a save the file still holds its
    // first bytes.
    EXPECT_EQ(Disk(), original_);
}

TEST_F(OverviewTest, DoubleClickOpensTheCastleEditorOnThatCastle)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The castles page must be showing before visualRect is asked, since the table is filled when
    // first shown and the point has to lie on a visible row.
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    QTableView* castles = window->Table(OverviewTable::Castles);
    const int row = castles->model()->rowCount() - 1;
    const QString name = Cell(castles, row, "Name");
    const QPoint at = castles->visualRect(castles->model()->index(row, 0)).center();

    QString title;
    const bool opened = WithDialog<CastleDlg>(
        [castles, at] {
            // The view accepts a double click only on the cell that was pressed before it, so a
            // plain click on the same point comes first.
            QTest::mouseClick(castles->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(castles->viewport(), Qt::LeftButton, {}, at);
        },
        [&title](CastleDlg& dialog) { title = dialog.windowTitle(); });

    ASSERT_TRUE(opened);
    EXPECT_EQ(title, QStringLiteral("Editing Castle - %1").arg(name));
    // Opening the editor is not a change, so there is nothing to save.
    EXPECT_FALSE(Action("save")->isEnabled());
}

// A level goes in as experience: the chosen heroes not at that level get its least experience, and
// both columns follow.
TEST_F(OverviewTest, SetForSelectedWritesALevelAsExperience)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    SelectRows(heroes, {0, 2, 4});
    // Rows with gaps between them are chosen, so a write to a whole run of rows would touch rows 1
    // and 3 and be noticed. Their positions are noted before the edit.
    const std::vector<std::size_t> chosen = {PositionAt(heroes, 0), PositionAt(heroes, 2), PositionAt(heroes, 4)};
    const std::vector<HeroRecord> before = game_->Heroes();

    const bool opened = WithDialog<SetForSelectedDlg>(
        [window] { QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("HeroesSetForSelected")), Qt::LeftButton); },
        [](SetForSelectedDlg& dialog) {
            auto* field = Named<QComboBox>(&dialog, QStringLiteral("Field:"));
            ASSERT_NE(field, nullptr);
            field->setCurrentIndex(field->findText(QStringLiteral("Level")));
            QTest::keyClicks(Named<QLineEdit>(&dialog, QStringLiteral("Value:")), QStringLiteral("10"));
            Press(&dialog, QStringLiteral("OK"));
        });

    ASSERT_TRUE(opened);
    for (std::size_t i = 0; i < before.size(); ++i) {
        HeroRecord expected = before[i];
        // The expected experience is worked out from each hero's own old value, so it can differ
        // between the chosen heroes. Whole records are compared, so a write to some other field,
        // or to a hero not chosen, fails as well.
        if (std::find(chosen.begin(), chosen.end(), i) != chosen.end())
            expected.Experience = ExperienceAtLevel(before[i].Experience, 10);
        EXPECT_EQ(game_->Heroes()[i], expected) << "hero " << i;
    }
    int shown = 0;
    for (int row = 0; row < heroes->model()->rowCount(); ++row) {
        const std::size_t position = PositionAt(heroes, row);
        // The chosen heroes are looked for by position over all rows, so this part does not rely
        // on their staying in rows 0, 2 and 4.
        if (std::find(chosen.begin(), chosen.end(), position) == chosen.end())
            continue;
        ++shown;
        EXPECT_EQ(Cell(heroes, row, "Level"), "10");
        EXPECT_EQ(Cell(heroes, row, "Experience"), QString::number(game_->Heroes()[position].Experience));
    }
    // Without this count the loop would pass even if none of the chosen heroes were found in the
    // table.
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(UndoText(), "Set Level for 3 Heroes");
}

TEST_F(OverviewTest, SetForSelectedChecksTheRangeAndIsOneStepForAllTheHeroes)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    auto* set = window->findChild<QPushButton*>(QStringLiteral("HeroesSetForSelected"));
    ASSERT_NE(set, nullptr);
    // With no row selected there is nothing to set, so the button is off until SelectRows has run.
    EXPECT_FALSE(set->isEnabled());
    SelectRows(heroes, {0, 2, 4});
    ASSERT_TRUE(set->isEnabled());
    const std::vector<std::size_t> chosen = {PositionAt(heroes, 0), PositionAt(heroes, 2), PositionAt(heroes, 4)};
    const std::vector<HeroRecord> before = game_->Heroes();

    QString heading;
    const bool opened = WithDialog<SetForSelectedDlg>([set] { QTest::mouseClick(set, Qt::LeftButton); },
                                                      [&heading](SetForSelectedDlg& dialog) {
        // The heading is copied out here and checked after the dialog has closed, when the label
        // can no longer be read.
        heading = dialog.findChild<QLabel*>(QStringLiteral("chosen"))->text();
        auto* field = Named<QComboBox>(&dialog, QStringLiteral("Field:"));
        auto* value = Named<QLineEdit>(&dialog, QStringLiteral("Value:"));
        ASSERT_NE(field, nullptr);
        ASSERT_NE(value, nullptr);
        // The hero editor's range of a primary skill, and its message.
        field->setCurrentIndex(field->findText(QStringLiteral("Attack")));
        QTest::keyClicks(value, QStringLiteral("200"));
        // The answer has to be set before OK is pressed, because the message box comes up within
        // that press. 200 is above the limit of 127, so the value is refused.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        Press(&dialog, QStringLiteral("OK"));
        // A refused value keeps the dialog open and puts the focus back in the value box, ready
        // for another try.
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), value);
        // The "M" button writes the Options' maximum of the points, 32000 unless changed.
        field->setCurrentIndex(field->findText(QStringLiteral("Spell Points")));
        QTest::mouseClick(Named<QPushButton>(&dialog, QStringLiteral("Maximum or minimum")), Qt::LeftButton);
        // The text must be exactly 32000, with nothing left of the 200 typed before.
        EXPECT_EQ(value->text(), "32000");
        Press(&dialog, QStringLiteral("OK"));
    });

    ASSERT_TRUE(opened);
    EXPECT_EQ(heading, "Set one value for 3 Heroes.");
    // One message only: it belongs to the refused attack, and 32000 spell points went in without a
    // question.
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text, "Please enter an integer between 0 and 127.");
    for (std::size_t i = 0; i < before.size(); ++i) {
        HeroRecord expected = before[i];
        // Spell points are the only expected difference, so the comparison also shows that the
        // refused attack of 200 reached no record.
        if (std::find(chosen.begin(), chosen.end(), i) != chosen.end())
            expected.SpellPoints = 32000;
        EXPECT_EQ(game_->Heroes()[i], expected) << "hero " << i;
    }
    for (const int row : {0, 2, 4})
        EXPECT_EQ(Cell(heroes, row, "Spell Points"), "32000");
    EXPECT_EQ(UndoText(), "Set Spell Points for 3 Heroes");
    EXPECT_TRUE(Action("save")->isEnabled());

    // Undo and Redo by their keys in the overview window.
    window->activateWindow();
    // Activation is done by the window system and may come later than the call, while the
    // shortcuts below need the overview to be the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(heroes, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game_->Heroes(), before);
    // chosen[1] is the position of row 2, so the cell and the record are those of the same hero.
    EXPECT_EQ(Cell(heroes, 2, "Spell Points"), QString::number(before[chosen[1]].SpellPoints));
    // Undoing the only step brings the game back to what is on disk, so Save goes off again.
    EXPECT_FALSE(Action("save")->isEnabled());
    QTest::keyClick(heroes, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(game_->Heroes()[chosen[1]].SpellPoints, 32000);

    // Saved, the file differs only in the chosen heroes' spell points.
    Action("save")->trigger();
    const std::vector<std::uint8_t> disk = Disk();
    // The sizes must match before the loop, which uses the same index for both arrays.
    ASSERT_EQ(disk.size(), original_.size());
    for (std::size_t at = 0; at < disk.size(); ++at) {
        if (disk[at] == original_[at])
            continue;
        const bool spellPoints = std::any_of(chosen.begin(), chosen.end(), [&](std::size_t hero) {
            // The spell points are the first two bytes of a hero's record, as 32000 does not fit
            // in one. Bytes equal to the old ones are skipped above, so a chosen hero may differ
            // in fewer than two.
            return at == layout_.HeroOffset(hero) || at == layout_.HeroOffset(hero) + 1;
        });
        EXPECT_TRUE(spellPoints) << "byte " << at;
    }
}

TEST_F(OverviewTest, SetForSelectedCancelledChangesNothing)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    SelectRows(heroes, {1});
    QAction* set = window->findChild<QAction*>(QStringLiteral("HeroesSetForSelectedAction"));
    ASSERT_NE(set, nullptr);
    // The command must also hang on the table itself as an action, besides the button that the
    // other tests click.
    ASSERT_TRUE(heroes->actions().contains(set));
    const std::vector<HeroRecord> before = game_->Heroes();

    const bool opened = WithDialog<SetForSelectedDlg>([set] { set->trigger(); }, [](SetForSelectedDlg& dialog) {
        // A value is typed before Cancel, so there is something that could be written by mistake.
        QTest::keyClicks(Named<QLineEdit>(&dialog, QStringLiteral("Value:")), QStringLiteral("5"));
        Press(&dialog, QStringLiteral("Cancel"));
    });

    ASSERT_TRUE(opened);
    EXPECT_EQ(game_->Heroes(), before);
    // Cancel must not leave an empty step in the history either.
    EXPECT_FALSE(frame_->view()->history()->canUndo());
}

TEST_F(OverviewTest, SetForSelectedKeepsAnAmountTypedInTheMainWindow)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The amount is typed before the dialog opens. The checks below want it in the field and in
    // the player's record after the table's edit, so the refresh that follows the edit must not
    // put the old amount back.
    Type(Resource::Gold, QStringLiteral("4321"));
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    SelectRows(heroes, {0, 1});

    const bool opened = WithDialog<SetForSelectedDlg>(
        [window] { QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("HeroesSetForSelected")), Qt::LeftButton); },
        [](SetForSelectedDlg& dialog) {
            // No field is picked, so the value goes to the one the dialog starts with, which is
            // Attack, as the undo text below shows.
            QTest::keyClicks(Named<QLineEdit>(&dialog, QStringLiteral("Value:")), QStringLiteral("99"));
            Press(&dialog, QStringLiteral("OK"));
        });

    ASSERT_TRUE(opened);
    EXPECT_EQ(Field(Resource::Gold)->text(), "4321");
    EXPECT_EQ(game_->Players()[0].Resources.Gold, 4321);
    // Two steps: the amount, then the attack; undoing the second leaves the first.
    EXPECT_EQ(UndoText(), "Set Attack for 2 Heroes");
    Action("undo")->trigger();
    EXPECT_EQ(Field(Resource::Gold)->text(), "4321");
}

TEST_F(OverviewTest, SetForSelectedGarrisonCountLeavesEmptySlotsAndSaysSo)
{
    // Slots count from 0 in the record and from 1 in the dialog, so Slot 1 is "Garrison Slot 2"
    // there.
    constexpr std::size_t Slot = 1;
    std::vector<std::size_t> castles;
    ChangeStored([&](GameData& game) {
        // Picks the first three named castles, because only named ones have rows to select.
        for (const CastleRecord& castle : game.Castles())
            if (castle.Name[0] != 0 && castles.size() < 3)
                castles.push_back(castle.Index);
        game.Castles()[castles[0]].ArmyTypes[Slot] = 20;
        // The middle castle is the special case: its slot has no creature but a count of 3. With
        // that odd count, a value left alone can be told from one cleared to 0 or set to 250.
        game.Castles()[castles[1]].ArmyTypes[Slot] = EmptySlot;
        game.Castles()[castles[1]].ArmyCounts[Slot] = 3;
        game.Castles()[castles[2]].ArmyTypes[Slot] = 45;
    });
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    QTableView* table = window->Table(OverviewTable::Castles);
    // The first three named castles are the first three rows while the table is unsorted.
    SelectRows(table, {0, 1, 2});
    // Makes sure the selected rows are the castles prepared above, in the same order; otherwise
    // the checks by castles[0] to castles[2] would look at the wrong records.
    ASSERT_EQ(window->SelectedPositions(OverviewTable::Castles), castles);

    // The notice about the empty slot comes up after OK in the dialog, so its answer is set
    // beforehand.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    const bool opened = WithDialog<SetForSelectedDlg>(
        [window] { QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CastlesSetForSelected")), Qt::LeftButton); },
        [](SetForSelectedDlg& dialog) {
            auto* field = Named<QComboBox>(&dialog, QStringLiteral("Field:"));
            field->setCurrentIndex(field->findText(QStringLiteral("Garrison Slot 2")));
            QTest::keyClicks(Named<QLineEdit>(&dialog, QStringLiteral("Value:")), QStringLiteral("250"));
            Press(&dialog, QStringLiteral("OK"));
        });

    ASSERT_TRUE(opened);
    EXPECT_EQ(game_->Castles()[castles[0]].ArmyCounts[Slot], 250);
    EXPECT_EQ(game_->Castles()[castles[1]].ArmyCounts[Slot], 3);
    EXPECT_EQ(game_->Castles()[castles[1]].ArmyTypes[Slot], EmptySlot);
    EXPECT_EQ(game_->Castles()[castles[2]].ArmyCounts[Slot], 250);
    // The step names all 3 chosen castles, though only 2 of them got a new count.
    EXPECT_EQ(UndoText(), "Set Garrison Slot 2 for 3 Castles");
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text,
              "1 of the 3 Castles has no creature in garrison slot 2: its count is left as it was.");
    // The space after 250 ends the number, so a count such as 2500 would not match.
    EXPECT_TRUE(Cell(table, 0, "Garrison").contains(QStringLiteral("250 ")));
}

TEST_F(OverviewTest, ShowsWhatAnotherProgramChangedOnceASaveTakesItIn)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    SelectRows(heroes, {0});
    // Gives the first row an attack of 50 and leaves it unsaved, so the save below has a change of
    // its own to bring together with the one on disk.
    ASSERT_TRUE(WithDialog<SetForSelectedDlg>([window] { window->findChild<QAction*>(QStringLiteral("HeroesSetForSelectedAction"))->trigger(); },
                                              [](SetForSelectedDlg& dialog) {
                                                  QTest::keyClicks(Named<QLineEdit>(&dialog, QStringLiteral("Value:")), QStringLiteral("50"));
                                                  Press(&dialog, QStringLiteral("OK"));
                                              }));
    // Another program gives the hero of the second row an attack of 123.
    const std::size_t other = PositionAt(heroes, 1);
    std::vector<std::uint8_t> bytes = Disk();
    // The attack is the byte at 63 from the start of the hero's record, as the check after the
    // save confirms.
    bytes[layout_.HeroOffset(other) + 63] = 123;
    sample::WriteBytes(gamePath_.toStdString(), bytes);

    // Yes is for the question that Save asks when the file has changed on disk since it was read.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    Action("save")->trigger();

    ASSERT_EQ(game_->Heroes()[other].Attack, 123);
    EXPECT_EQ(Cell(heroes, 1, "Attack"), "123");
    // Both changes must survive: 123 taken in from the file and 50 set here.
    EXPECT_EQ(Cell(heroes, 0, "Attack"), "50");
}

TEST_F(OverviewTest, FollowsTheGameReloadedAfterAnotherProgramWroteIt)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    const std::size_t position = PositionAt(heroes, 0);
    // The knowledge must not be 99 already, or the cell would show 99 without any reload.
    ASSERT_NE(game_->Heroes()[position].Knowledge, 99);

    // The game writes the hero's knowledge in place while Kesh holds no change.
    std::vector<std::uint8_t> bytes = Disk();
    // The knowledge is the byte at 66 from the start of the hero's record.
    bytes[layout_.HeroOffset(position) + 66] = 99;
    QFile file(gamePath_);
    // ReadWrite does not empty the file on opening, so the bytes are written over the old ones and
    // the file keeps its length throughout.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    // Closing flushes what QFile still holds in its buffer, so the whole change is on disk before
    // the wait begins.
    file.close();

    // The reload comes by way of the event loop some time after the write, so the test waits for
    // the status text before it reads the table.
    ASSERT_TRUE(QTest::qWaitFor([&] { return StatusText().contains(QStringLiteral("Kesh has reloaded it")); })) << StatusText().toStdString();
    EXPECT_EQ(Cell(heroes, 0, "Knowledge"), "99");
}

TEST_F(OverviewTest, TheHeroTableCopiesAndPastesAttributesByKeys)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* heroes = window->Table(OverviewTable::Heroes);
    QStringList menu;
    for (const QAction* action : heroes->actions())
        menu << action->text();
    EXPECT_EQ(menu, QStringList({"Set for Selected...", "Copy Attributes", "Paste Attributes..."}));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    heroes->setFocus();
    const HeroRecord source = game_->Heroes()[PositionAt(heroes, 0)];
    const std::size_t target = PositionAt(heroes, 1);
    const HeroRecord before = game_->Heroes()[target];
    // The two heroes must differ in a primary skill, so that the paste really changes the target
    // and leaves a step to undo.
    ASSERT_NE(source.Attack, before.Attack);

    heroes->setCurrentIndex(heroes->model()->index(0, 0));
    // The keys act on the current row: row 0 is made current for the copy, and row 1 for the
    // paste.
    QTest::keyClick(heroes, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    heroes->setCurrentIndex(heroes->model()->index(1, 0));
    const bool opened = WithDialog<PasteAttributesDlg>(
        [heroes] { QTest::keyClick(heroes, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); },
        [](PasteAttributesDlg& dialog) {
            // Sets each box, on or off, so only the primary skills are pasted whatever was ticked
            // when the dialog opened.
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
                box->setChecked(AccessibleName(box) == QLatin1String("Primary Skills"));
            Press(&dialog, QStringLiteral("OK"));
        });

    ASSERT_TRUE(opened);
    EXPECT_EQ(game_->Heroes()[target].Defense, source.Defense);
    EXPECT_EQ(Cell(heroes, 1, "Defense"), QString::number(source.Defense));
    QTest::keyClick(heroes, Qt::Key_Z, Qt::ControlModifier);
    // Comparing the whole record shows that one undo takes back everything the paste wrote, not
    // just the defense.
    EXPECT_EQ(game_->Heroes()[target], before);
}

TEST_F(OverviewTest, TablesNameTheirHeadersAndCellsToScreenReaders)
{
    StartWithGame();
    OverviewWindow* window = Open();
    ASSERT_NE(window, nullptr);

    for (const OverviewTable kind : {OverviewTable::Heroes, OverviewTable::Castles}) {
        QTableView* view = window->Table(kind);
        SCOPED_TRACE(view->objectName().toStdString());
        // The checks go through Qt's accessibility interface, the way a screen reader sees the
        // table, and compare it with the model and with ColumnNames.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->text(QAccessible::Name), QString::fromUtf8(TableTitle(kind)));
        QAccessibleTableInterface* cells = table->tableInterface();
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(cells->columnCount(), static_cast<int>(ColumnNames(kind).size()));
        EXPECT_EQ(cells->rowCount(), view->model()->rowCount());
        QStringList names;
        for (const std::string_view name : ColumnNames(kind))
            names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        // The cells are read from row 0, so each table needs at least one row.
        for (int column = 0; column < cells->columnCount(); ++column) {
            QAccessibleInterface* cell = cells->cellAt(0, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), view->model()->index(0, column).data().toString());
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
            EXPECT_EQ(cells->columnDescription(column), names[column]);
        }
        // The heading cells, as a screen reader walks the table's children.
        QStringList headings;
        for (int child = 0; child < table->childCount(); ++child) {
            QAccessibleInterface* item = table->child(child);
            // The table's children include data cells as well as headings, so they are picked by
            // role; a child may also be null. Comparing the lists then checks the order of the
            // headings too.
            if (item != nullptr && item->role() == QAccessible::ColumnHeader)
                headings << item->text(QAccessible::Name);
        }
        EXPECT_EQ(headings, names);
    }
}

TEST_F(OverviewTest, FollowsTheGameClosedAndAnotherOpened)
{
    StartWithGame();
    // A QPointer turns null when its object is deleted, so the assertion after closing the game
    // shows that the window itself is still there.
    QPointer<OverviewWindow> window = Open();
    ASSERT_TRUE(window);

    Action("close")->trigger();
    ASSERT_TRUE(window);
    // Without a game the window stays open but empty, and its title loses the file name.
    EXPECT_EQ(window->windowTitle(), "Overview");
    EXPECT_EQ(window->Table(OverviewTable::Heroes)->model()->rowCount(), 0);
    EXPECT_EQ(window->Table(OverviewTable::Castles)->model()->rowCount(), 0);
    EXPECT_FALSE(Action("overview")->isEnabled());

    const QString other = folder_.filePath(QStringLiteral("OTHER.GX1"));
    sample::WriteBytes(other.toStdString(), sample::MakeSampleGame(FileKind::ExpansionGame, 9));
    frame_->view()->OpenFile(other);
    ASSERT_TRUE(game_->IsParsed());
    // The window that was already open must take up the new game; Open is not called a second
    // time.
    EXPECT_EQ(window->windowTitle(), "Overview - OTHER.GX1");
    EXPECT_EQ(static_cast<std::size_t>(window->Table(OverviewTable::Castles)->model()->rowCount()), NamedPositions(OverviewTable::Castles).size());
}

// The Castles tab is filled when first shown: it shows the game as it is then, not as it was
// when the window opened.
TEST_F(OverviewTest, CastlesFirstShownAfterAnotherGameOpenedShowThatGame)
{
    StartWithGame();
    QPointer<OverviewWindow> window = Open();
    ASSERT_TRUE(window);

    const QString other = folder_.filePath(QStringLiteral("OTHER.GX1"));
    sample::WriteBytes(other.toStdString(), sample::MakeSampleGame(FileKind::ExpansionGame, 9));
    frame_->view()->OpenFile(other);
    ASSERT_TRUE(game_->IsParsed());
    ASSERT_TRUE(window);

    auto* tabs = window->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // The tab is clicked only now, after the second game was opened, so this is the first time the
    // castles page is shown.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    // The table is looked up by its object name and window->Table is not called in this test, so
    // the rows checked here are there because the tab was shown.
    auto* castles = window->findChild<QTableView*>(QStringLiteral("CastlesTable"));
    ASSERT_NE(castles, nullptr);
    EXPECT_TRUE(castles->isVisible());
    const std::vector<std::size_t> named = NamedPositions(OverviewTable::Castles);
    ASSERT_EQ(static_cast<std::size_t>(castles->model()->rowCount()), named.size());
    for (int row = 0; row < castles->model()->rowCount(); ++row)
        EXPECT_EQ(Cell(castles, row, "Name"), QString::fromLatin1(TextOf(game_->Castles()[PositionAt(castles, row)].Name)));
    auto* owners = window->findChild<QComboBox*>(QStringLiteral("CastlesOwner"));
    ASSERT_NE(owners, nullptr);
    // The owner list must be filled along with the rows; its last entry stands for castles without
    // an owner.
    EXPECT_EQ(owners->itemText(owners->count() - 1), "none");
}

} // namespace
} // namespace kesh::testing
