// Undo and Redo in the main window: every kind of step, the changed mark, the Edit menu.

#include <functional>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "WindowFixture.h"
#include "app/editany/EditAnyDlg.h"
#include "app/window/ReviewChangesDlg.h"
#include "app/window/View.h"
#include "castle/CastleDlg.h"
#include "dialogs/FileDialog.h"
#include "dialogs/GameText.h"
#include "dialogs/MessageBox.h"
#include "game/CastleType.h"
#include "hero/HeroDlg.h"

namespace kesh::testing {
namespace {

// Everything of the game that a step may change.
struct GameState {
    std::vector<PlayerRecord> Players;
    std::vector<HeroRecord> Heroes;
    std::vector<CastleRecord> Castles;
    std::array<std::uint8_t, PuzzleSize> Puzzle;
    // Compares member by member and record by record, so a step that disturbs a record it does not
    // concern also shows up as a difference.
    bool operator==(const GameState&) const = default;
};

// The members are values, so the result is a copy of the records at this moment and stays as it is
// while later steps change the game.
GameState StateOf(const GameData& game)
{
    return {game.Players(), game.Heroes(), game.Castles(), game.Puzzle()};
}

// The list items carry the record's position in the game under Qt::UserRole, which need not be the
// row. No item gives SIZE_MAX, which matches no real position, so a comparison fails instead of
// reading through a null pointer.
std::size_t PositionOf(const QListWidgetItem* item)
{
    return item != nullptr ? static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong()) : SIZE_MAX;
}

QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Undo and Redo answer the platform's keys and those the help names, wherever they are offered.
void ExpectHistoryKeys(const QAction* undo, const QAction* redo)
{
    // An ASSERT leaves the lambda alone, so when Undo's action is missing, Redo's is still
    // checked.
    const auto expectKeys = [](const QAction* action, QKeySequence::StandardKey standard, const QStringList& named) {
        ASSERT_NE(action, nullptr);
        // The platform's own bindings come first and the named keys are added to them. The two may
        // overlap, which does no harm: the check below asks whether the action has each key, not
        // whether it has exactly these.
        QList<QKeySequence> expected = QKeySequence::keyBindings(standard);
        for (const QString& key : named)
            expected << QKeySequence(key);
        for (const QKeySequence& key : expected)
            EXPECT_TRUE(action->shortcuts().contains(key)) << action->text().toStdString() << ": " << key.toString().toStdString();
    };
    expectKeys(undo, QKeySequence::Undo, {QStringLiteral("Ctrl+Z")});
    expectKeys(redo, QKeySequence::Redo, {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")});
}

// The dialog's action answering this key.
const QAction* ActionFor(const QWidget& window, const QKeySequence& key)
{
    // Looks at the actions added to the window itself, and the first match wins. No match gives
    // nullptr, which ExpectHistoryKeys reports as a failure.
    for (const QAction* action : window.actions())
        if (action->shortcuts().contains(key))
            return action;
    return nullptr;
}

// The lambdas in StepCases are not members of the fixture, so they work through the public methods
// here. Those are const because the lambdas receive a const UndoTest&.
class UndoTest : public WindowTest {
public:
    // What the table of step kinds reaches.
    GameData& Game() const { return *game_; }
    QAction* Command(const char* name) const { return Action(name); }
    QString GoldShown() const { return Field(Resource::Gold)->text(); }
    QString CastlesShown() const { return Lines(Child<QListWidget>("castleList")).join(QLatin1Char('|')); }
    // HeroPositions() gives positions in Heroes(), not records. The first player must own at least
    // one hero, as front() of an empty list is undefined. The record is looked up at each call, so
    // after an undo or redo it gives the present values.
    const HeroRecord& FirstHero() const { return game_->Heroes()[game_->Players()[0].HeroPositions().front()]; }
    // Works as FirstHero does, and needs the first player to own at least one castle.
    const CastleRecord& FirstCastle() const { return game_->Castles()[game_->Players()[0].CastlePositions().front()]; }

    // Opens an editor by its button on the player's first line, acts on it and presses its OK.
    template <class D>
    bool EditFirst(const char* button, const QString& ok, const std::function<void(D&)>& act) const
    {
        // The click is passed as the action that opens the dialog, and the second lambda works on
        // the dialog once it is there. act runs before the button is pressed, so what it enters is
        // part of what OK accepts. The text in ok must be the button's own, ampersand included:
        // the callers pass "OK" for the hero and "&OK" for the castle.
        return WithDialog<D>([this, button] { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); },
                             [&act, &ok](D& dialog) {
                                 act(dialog);
                                 Press(&dialog, ok);
                             });
    }

    // Makes one Change Gold step for the player now shown. The window has to be active before the
    // field can take the focus, and the field has to be left at the end, because typing alone does
    // not take the amount in. A failed ASSERT returns from here only, and the calling test goes
    // on.
    void ChangeGold(const QString& amount) const
    {
        ASSERT_TRUE(Activate());
        Field(Resource::Gold)->setFocus();
        Type(Resource::Gold, amount);
        LeaveField();
    }

protected:
    // Leaves the field it is in, which takes in an amount typed there.
    void LeaveField() const { Child<QComboBox>("playerList")->setFocus(); }
    QString UndoText() const { return Action("undo")->text(); }
    QString RedoText() const { return Action("redo")->text(); }
};

// One kind of step: how the user makes it, its name, and what the view shows of it.
struct StepCase {
    // Also used as the last part of the test's name, so it must hold only characters allowed
    // there, with no spaces, and be different in each row.
    const char* Name;
    std::function<void(const UndoTest&)> Make;
    // A function and not a fixed text, because the names of the hero and castle steps contain a
    // name read from the open game.
    std::function<QString(const UndoTest&)> StepName;
    // Called before the change, after it, after undo and after redo, so it has to read the present
    // state each time.
    std::function<QString(const UndoTest&)> Shown;
    // Makes a failed test print the row's name; without it GoogleTest would print the bytes of the
    // struct.
    friend void PrintTo(const StepCase& c, std::ostream* out) { *out << c.Name; }
};

// The lambdas run inside the test body, after StartWithGame, so they may rely on an open game.
// Both editor rows change something other than the record's name, so StepName gives the same text
// before and after an undo.
const StepCase StepCases[] = {
    {"EditHero",
     [](const UndoTest& test) {
         ASSERT_TRUE(test.EditFirst<HeroDlg>("editHero", QStringLiteral("OK"), [](HeroDlg& dialog) {
             auto* attack = dialog.findChild<QLineEdit*>(QStringLiteral("attack"));
             // Added to the value shown, so the new attack differs from the old whatever the
             // sample game holds.
             attack->setText(QString::number(attack->text().toInt() + 7));
         }));
     },
     [](const UndoTest& test) { return QStringLiteral("Edit Hero ") + GameText(TextOf(test.FirstHero().Name)); },
     [](const UndoTest& test) { return QString::number(test.FirstHero().Attack); }},
    {"EditCastle",
     [](const UndoTest& test) {
         // The next type, wrapping at the end: with a count of 6, type 5 would give (5 + 1) % 6 =
         // 0. The result differs from the present type and stays a valid index. It is used as the
         // combo box index too, so the box must list the types in the order of their numbers.
         const int next = (TypeNumber(test.FirstCastle().Type) + 1) % static_cast<int>(CastleTypeCount);
         ASSERT_TRUE(test.EditFirst<CastleDlg>("editCastle", QStringLiteral("&OK"), [next](CastleDlg& dialog) {
             dialog.findChild<QComboBox*>(QStringLiteral("castleType"))->setCurrentIndex(next);
         }));
     },
     [](const UndoTest& test) { return QStringLiteral("Edit Castle ") + GameText(TextOf(test.FirstCastle().Name)); },
     [](const UndoTest& test) { return test.CastlesShown(); }},
    {"ChangeGold", [](const UndoTest& test) { test.ChangeGold(QStringLiteral("99999")); },
     [](const UndoTest&) { return QStringLiteral("Change Gold"); }, [](const UndoTest& test) { return test.GoldShown(); }},
    {"UncoverPuzzle", [](const UndoTest& test) { test.Command("uncoverPuzzle")->trigger(); },
     [](const UndoTest&) { return QStringLiteral("Uncover Puzzle"); },
     [](const UndoTest& test) { return QString::number(std::count(test.Game().Puzzle().begin(), test.Game().Puzzle().end(), 1)); }},
};

// UndoTest already derives from GoogleTest's Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class StepKinds : public UndoTest, public ::testing::WithParamInterface<StepCase> {};

// Walks one row of the table through make, undo, redo and save. After each move it checks the
// records, what is shown, the changed mark and the state of the actions, so the four cannot drift
// apart unnoticed.
TEST_P(StepKinds, UndoAndRedoPutTheRecordsBackAndTheChangedMarkFollows)
{
    const StepCase& c = GetParam();
    StartWithGame();
    const GameState opened = StateOf(*game_);
    const QString shownOpened = c.Shown(*this);

    c.Make(*this);
    const GameState changed = StateOf(*game_);
    const QString shownChanged = c.Shown(*this);
    // Stops here if the step did nothing, since comparing with the opened state after the undo
    // would then prove nothing. It also catches a Make whose own ASSERT failed, because that
    // leaves only the lambda.
    ASSERT_NE(changed, opened);
    EXPECT_NE(shownChanged, shownOpened);
    EXPECT_TRUE(frame_->view()->IsChanged());
    EXPECT_TRUE(Action("save")->isEnabled());
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo ") + c.StepName(*this));
    EXPECT_TRUE(Action("undo")->isEnabled());
    EXPECT_FALSE(Action("redo")->isEnabled());

    Action("undo")->trigger();
    EXPECT_EQ(StateOf(*game_), opened);
    EXPECT_EQ(c.Shown(*this), shownOpened);
    EXPECT_FALSE(frame_->view()->IsChanged());
    EXPECT_FALSE(Action("save")->isEnabled());
    EXPECT_FALSE(Action("undo")->isEnabled());
    // The name moves from Undo to Redo. It is read again from the game, which now holds the old
    // records.
    EXPECT_EQ(RedoText(), QStringLiteral("&Redo ") + c.StepName(*this));

    Action("redo")->trigger();
    EXPECT_EQ(StateOf(*game_), changed);
    EXPECT_EQ(c.Shown(*this), shownChanged);
    EXPECT_TRUE(frame_->view()->IsChanged());
    EXPECT_TRUE(Action("save")->isEnabled());
    EXPECT_FALSE(Action("redo")->isEnabled());

    // What Save writes is the redone state.
    Action("save")->trigger();
    // Saving comes after the redo, so the file must differ from the one opened; had the undone
    // state been written, the records would be the old ones. Saving also clears the changed mark,
    // which turns Save off again.
    EXPECT_NE(Disk(), original_);
    EXPECT_FALSE(Action("save")->isEnabled());
}

// The last part of the test's name comes from the row, as in
// Undo/StepKinds.UndoAndRedoPutTheRecordsBackAndTheChangedMarkFollows/EditHero, instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Undo, StepKinds, ::testing::ValuesIn(StepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.Name); });

TEST_F(UndoTest, UndoingBackToTheSaveMeansNoChangeAndPastItAChange)
{
    StartWithGame();
    // With this at 0, closing a changed game asks first, and the end of the test counts that
    // question.
    user_->Editor.ExitWithoutSaving = 0;
    ChangeGold(QStringLiteral("1111"));
    Action("save")->trigger();
    ASSERT_FALSE(frame_->view()->IsChanged());
    // Kept to show at the end that neither the undos nor the close wrote to the file.
    const std::vector<std::uint8_t> saved = Disk();

    ChangeGold(QStringLiteral("2222"));
    ASSERT_TRUE(Action("save")->isEnabled());
    // Saving did not empty the history. The steps are now 1111, the save, 2222, so the first undo
    // lands exactly on the saved state and the second goes back beyond it.
    Action("undo")->trigger();
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("1111"));
    EXPECT_FALSE(frame_->view()->IsChanged());
    EXPECT_FALSE(Action("save")->isEnabled());

    // Past the save: the game differs from the file again.
    Action("undo")->trigger();
    EXPECT_EQ(Field(Resource::Gold)->text(), QString::number(StateOf(*game_).Players[0].Resources.Gold));
    // Shows that the second undo really passed the save; the line above only shows that the field
    // and the game agree.
    EXPECT_NE(game_->Players()[0].Resources.Gold, 1111);
    EXPECT_TRUE(frame_->view()->IsChanged());
    EXPECT_TRUE(Action("save")->isEnabled());

    // Closing asks about that change; answered No, the file keeps what was saved.
    MessageBox::setNextAnswer(QMessageBox::No);
    // The answer is set beforehand because the question comes up while trigger() is still running.
    Action("close")->trigger();
    EXPECT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(Disk(), saved);
}

TEST_F(UndoTest, ClosingAfterUndoingEveryChangeAsksNothing)
{
    StartWithGame();
    // Makes closing ask about changes, so the silence at the end comes from there being no change,
    // not from the setting.
    user_->Editor.ExitWithoutSaving = 0;
    ChangeGold(QStringLiteral("3333"));
    Action("uncoverPuzzle")->trigger();
    // Two steps were made, so two undos are needed: the puzzle first, then the gold.
    Action("undo")->trigger();
    Action("undo")->trigger();
    Action("close")->trigger();
    EXPECT_TRUE(MessageBox::history().isEmpty());
    EXPECT_FALSE(game_->IsOpen());
    EXPECT_EQ(Disk(), original_);
}

TEST_F(UndoTest, OpeningOrClosingAGameClearsItsHistory)
{
    StartWithGame();
    user_->Editor.ExitWithoutSaving = 0;
    ChangeGold(QStringLiteral("4444"));
    // Leaves the game unchanged but with a step to redo. That is the case where closing asks
    // nothing and yet has something to clear.
    Action("undo")->trigger();
    ASSERT_TRUE(Action("redo")->isEnabled());
    Action("close")->trigger();
    ASSERT_FALSE(game_->IsOpen());
    EXPECT_TRUE(MessageBox::history().isEmpty());
    EXPECT_FALSE(Action("undo")->isEnabled());
    EXPECT_FALSE(Action("redo")->isEnabled());
    // With no step to name, the texts fall back to the bare words, without a trailing space.
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo"));
    EXPECT_EQ(RedoText(), QStringLiteral("&Redo"));

    fileDialog()->setNextFileName(gamePath_);
    Action("open")->trigger();
    ASSERT_TRUE(game_->IsParsed());
    // Gives the second opening a step to clear, this time one that can be undone and that leaves
    // the game changed. The No set below answers the question about that change.
    ChangeGold(QStringLiteral("5555"));
    MessageBox::setNextAnswer(QMessageBox::No);
    fileDialog()->setNextFileName(gamePath_);
    Action("open")->trigger();
    ASSERT_TRUE(game_->IsParsed());
    // The same file was opened again, so a step left over from before would apply to records it
    // was not made from.
    EXPECT_FALSE(Action("undo")->isEnabled());
    EXPECT_FALSE(frame_->view()->IsChanged());
}

TEST_F(UndoTest, AStepMadeAfterUndoingDropsTheStepsUndone)
{
    StartWithGame();
    ChangeGold(QStringLiteral("6666"));
    Action("undo")->trigger();
    // The gold step waits to be redone when this new one is made. The new step takes its place, so
    // the history holds the puzzle alone, and the single undo below empties it and brings the game
    // back to the opened state.
    Action("uncoverPuzzle")->trigger();
    EXPECT_FALSE(Action("redo")->isEnabled());
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Uncover Puzzle"));
    Action("undo")->trigger();
    EXPECT_FALSE(Action("undo")->isEnabled());
    EXPECT_FALSE(frame_->view()->IsChanged());
}

TEST_F(UndoTest, EditMenuSitsBetweenFileAndOptionsWithItsKeysAndToolbarButtons)
{
    StartWithGame();
    QStringList menus;
    for (QAction* menu : frame_->menuBar()->actions())
        menus << menu->text();
    // An ASSERT, because the second menu is taken by its index below.
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(menus.mid(0, 3), (QStringList{QStringLiteral("&File"), QStringLiteral("E&dit"), QStringLiteral("&Options")}));
    QStringList edit;
    for (QAction* item : frame_->menuBar()->actions()[1]->menu()->actions())
        edit << item->objectName();
    // An action without an object name, as a separator is, gives the empty string in the middle.
    EXPECT_EQ(edit, (QStringList{QStringLiteral("undo"), QStringLiteral("redo"), QString(), QStringLiteral("copyAttributes"),
                                 QStringLiteral("pasteAttributes")}));

    // Checked before any change is made, so the bare texts and the disabled state below are those
    // of an empty history.
    ExpectHistoryKeys(Action("undo"), Action("redo"));
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo"));
    EXPECT_FALSE(Action("undo")->isEnabled());
    EXPECT_FALSE(Action("redo")->isEnabled());

    auto* toolBar = Child<QToolBar>("toolBarArea");
    for (const char* name : {"undo", "redo"}) {
        // Gives the button the toolbar made for the action, or nullptr when the action is not on
        // the toolbar.
        QWidget* button = toolBar->widgetForAction(Action(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(Action(name)->icon().isNull()) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
    }

    // The keys work from the form, and from inside a resource field.
    ChangeGold(QStringLiteral("7777"));
    // The button mirrors its action, so it turns on with the first step, with no code of its own.
    EXPECT_TRUE(toolBar->widgetForAction(Action("undo"))->isEnabled());
    // The tooltip names the step as the menu does, but without the mnemonic's ampersand.
    EXPECT_EQ(Action("undo")->toolTip(), QStringLiteral("Undo Change Gold"));
    QTest::keyClick(frame_.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(game_->Players()[0].Resources.Gold, 7777);
    Field(Resource::Wood)->setFocus();
    // A QLineEdit has an undo and redo of its own on these keys. The key is sent to the Wood field
    // to show that the game's step is redone and the field does not keep the key for itself.
    QTest::keyClick(Field(Resource::Wood), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(game_->Players()[0].Resources.Gold, 7777);
    QTest::keyClick(Field(Resource::Wood), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(game_->Players()[0].Resources.Gold, 7777); // nothing left to redo
    QTest::keyClick(Field(Resource::Wood), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Field(Resource::Wood), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(game_->Players()[0].Resources.Gold, 7777);
}

TEST_F(UndoTest, AnAmountTypedAndNotYetTakenInIsTheStepUndone)
{
    StartWithGame();
    const std::int32_t gold = game_->Players()[0].Resources.Gold;
    // An earlier step that Undo would take back if it overlooked the typed amount. The texts at
    // the end tell the two apart.
    Action("uncoverPuzzle")->trigger();
    ASSERT_TRUE(Activate());
    Field(Resource::Gold)->setFocus();
    // The amount stands in the field but is not yet a step, as the focus has not left.
    Type(Resource::Gold, QStringLiteral("8888"));
    // The toolbar's button takes no focus: the field is never left.
    QTest::mouseClick(Child<QToolBar>("toolBarArea")->widgetForAction(Action("undo")), Qt::LeftButton);
    // The click first turns 8888 into a Change Gold step and then undoes it, so the gold is back
    // at its old value while the puzzle stays uncovered.
    EXPECT_EQ(game_->Players()[0].Resources.Gold, gold);
    EXPECT_EQ(Field(Resource::Gold)->text(), QString::number(gold));
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Uncover Puzzle"));
    EXPECT_EQ(RedoText(), QStringLiteral("&Redo Change Gold"));
}

TEST_F(UndoTest, UndoingAnotherPlayersAmountShowsThatPlayer)
{
    StartWithGame();
    ChangeGold(QStringLiteral("1234"));
    // Shows another player, so the gold about to be undone is no longer on screen. The list needs
    // at least three entries for this.
    Child<QComboBox>("playerList")->setCurrentIndex(2);
    Action("undo")->trigger();
    // The change was made at index 0, so the undo has to switch back there; otherwise the user
    // would see nothing happen.
    EXPECT_EQ(Child<QComboBox>("playerList")->currentIndex(), 0);
    EXPECT_EQ(Field(Resource::Gold)->text(), QString::number(game_->Players()[0].Resources.Gold));
    EXPECT_NE(game_->Players()[0].Resources.Gold, 1234);
}

TEST_F(UndoTest, UndoInsideEditAnyShowsTheUndoneCastleType)
{
    StartWithGame();
    bool edited = false;
    const bool shown = WithDialog<EditAnyDlg>([this] { Action("editAny")->trigger(); }, [&](EditAnyDlg& dialog) {
        // The second tab lists the castles, as the positions read from its items are used on
        // Castles() below.
        dialog.findChild<QTabBar*>(QStringLiteral("tabs"))->setCurrentIndex(1);
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
        list->setCurrentRow(0);
        const QStringList before = Lines(list);
        // Taken from the item, because a row number says nothing about where the record stands in
        // the game.
        const auto position = static_cast<std::size_t>(list->item(0)->data(Qt::UserRole).toULongLong());
        const int next = (TypeNumber(game_->Castles()[position].Type) + 1) % static_cast<int>(CastleTypeCount);
        // A dialog within a dialog: the castle editor is opened and closed while the handler for
        // Edit Any is still running. The result goes into a variable outside, as the handler
        // itself returns nothing.
        edited = WithDialog<CastleDlg>([&] { QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("edit")), Qt::LeftButton); },
                                       [next](CastleDlg& editor) {
                                           editor.findChild<QComboBox*>(QStringLiteral("castleType"))->setCurrentIndex(next);
                                           Press(&editor, QStringLiteral("&OK"));
                                       });
        ASSERT_NE(Lines(list), before);
        // The castle editor had the focus until now. Shortcuts are answered only in the active
        // window, so the key must wait until this one is active again.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Lines(list), before);
        // The same castle must still be the current one after the undo, whichever row it stands in
        // now.
        EXPECT_EQ(PositionOf(list->currentItem()), position);
        QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_NE(Lines(list), before);
        dialog.reject();
    });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(edited);
    // The last move inside the dialog was a redo, so the new type stays in the game after Edit Any
    // is closed.
    EXPECT_TRUE(frame_->view()->IsChanged());
}

// Edit Any's Undo, like the window's, takes in an amount typed and not yet taken in first: that
// amount is the latest change, and the one undone.
TEST_F(UndoTest, UndoInsideEditAnyUndoesTheAmountTypedFirst)
{
    StartWithGame();
    const std::int32_t gold = game_->Players()[0].Resources.Gold;
    Action("uncoverPuzzle")->trigger();
    {
        // Typed into a field that never had the focus, so nothing has taken it in yet.
        const QSignalBlocker quiet(Field(Resource::Gold));
        // The blocker lasts until the end of this scope, so the text changes with no signal to say
        // so. The undo can learn of the amount only by reading the field.
        Field(Resource::Gold)->setText(QStringLiteral("8888"));
    }
    const bool shown = WithDialog<EditAnyDlg>([this] { Action("editAny")->trigger(); }, [&](EditAnyDlg& dialog) {
        // The actions are looked up by one key each, and then checked for the platform's keys and
        // the named ones.
        ExpectHistoryKeys(ActionFor(dialog, QKeySequence(QStringLiteral("Ctrl+Z"))), ActionFor(dialog, QKeySequence(QStringLiteral("Ctrl+Y"))));
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(dialog.findChild<QListWidget*>(QStringLiteral("list")), Qt::Key_Z, Qt::ControlModifier);
        dialog.reject();
    });
    ASSERT_TRUE(shown);
    // Every piece is still uncovered, so the undo took back the amount and not the older puzzle
    // step.
    EXPECT_EQ(std::count(game_->Puzzle().begin(), game_->Puzzle().end(), 1), static_cast<std::ptrdiff_t>(game_->Puzzle().size()));
    EXPECT_EQ(game_->Players()[0].Resources.Gold, gold);
    EXPECT_EQ(Field(Resource::Gold)->text(), QString::number(gold));
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Uncover Puzzle"));
    EXPECT_EQ(RedoText(), QStringLiteral("&Redo Change Gold"));
}

// Review Changes names each changed value, old then new, and says so when nothing changed.
TEST_F(UndoTest, ReviewChangesNamesEveryChangedValue)
{
    StartWithGame();
    // Opens the dialog anew at each call, so the text reflects the game at that moment. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value. If the dialog does not
    // appear, the text stays empty and the callers' checks fail.
    const auto shownChanges = [this] {
        QString text;
        EXPECT_TRUE(WithDialog<ReviewChangesDlg>([this] { Action("reviewChanges")->trigger(); },
                                                 [&text](ReviewChangesDlg& dialog) {
                                                     text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("changes"))->toPlainText();
                                                     dialog.reject();
                                                 }));
        return text;
    };
    EXPECT_EQ(shownChanges(), QStringLiteral("Nothing has changed: the game holds what the file holds."));

    const QString gold = QString::number(game_->Players()[0].Resources[Resource::Gold]);
    // Read before the edit, since FirstHero() gives the present record. As an int it is written as
    // a number and not as a character.
    const int attack = FirstHero().Attack;
    ChangeGold(QStringLiteral("99999"));
    ASSERT_TRUE(EditFirst<HeroDlg>("editHero", QStringLiteral("OK"), [attack](HeroDlg& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("attack"))->setText(QString::number(attack + 2));
    }));

    const QString text = shownChanges();
    EXPECT_TRUE(text.contains(QStringLiteral(": Gold ") + gold + QStringLiteral(" -> 99999"))) << text.toStdString();
    EXPECT_TRUE(text.contains(GameText(TextOf(FirstHero().Name)) + QStringLiteral(": Attack Skill ") + QString::number(attack)
                              + QStringLiteral(" -> ") + QString::number(attack + 2)))
        << text.toStdString();
    // One arrow for each changed value: the gold and the attack. The checks above would also pass
    // with extra lines, and this count rules them out.
    EXPECT_EQ(text.count(QStringLiteral(" -> ")), 2) << text.toStdString();
}

// Uncover Puzzle is one edit: Review Changes counts its pieces in one line.
TEST_F(UndoTest, ReviewChangesShowsTheUncoveredPuzzleAsOneLine)
{
    StartWithGame();
    // Covered pieces are stored as 0. There must be more than one, or a line for each piece would
    // look the same as one line for all.
    const auto covered = std::count(game_->Puzzle().begin(), game_->Puzzle().end(), 0);
    ASSERT_GT(covered, 1);
    Action("uncoverPuzzle")->trigger();
    QString text;
    EXPECT_TRUE(WithDialog<ReviewChangesDlg>([this] { Action("reviewChanges")->trigger(); }, [&text](ReviewChangesDlg& dialog) {
        text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("changes"))->toPlainText();
        dialog.reject();
    }));
    // The whole text is compared, so no other line may appear. With 40 covered pieces the second
    // line would read "Puzzle: 40 pieces uncovered".
    EXPECT_EQ(text, QStringLiteral("Game\n    Puzzle: %1 pieces uncovered").arg(covered));
}

} // namespace
} // namespace kesh::testing
