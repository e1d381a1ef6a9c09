// The history's own rules, as other commands use it: a step that replaces records.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "SampleGame.h"
#include "app/history/History.h"
#include "savegame/GameData.h"

namespace kesh::testing {
namespace {

// Drives a History directly over a GameData parsed from a sample image, with no window between
// them. One test hands Replace the new records and lets the history put them into the game; the
// other changes the game itself and hands Record the values from before. Both then undo the step
// and count the recordsPut signals to tell when the history wrote to the game.
class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game_.PrepareFile("GAME.GM1");
        ASSERT_TRUE(game_.ParseImage(sample::MakeSampleGame(FileKind::StandardGame)).Ok());
        ASSERT_GE(game_.Heroes().size(), 3u);
    }

    GameData game_;
    // Declared after game_, since members are built in that order and this one takes the game in
    // its initializer.
    History history_{game_};
};

TEST_F(HistoryTest, ReplacingRecordsIsOneNamedStepThatUndoAndRedoWalk)
{
    const std::vector<HeroRecord> opened = game_.Heroes();
    RecordSet after;
    for (const std::size_t position : {0u, 2u}) {
        HeroRecord hero = game_.Heroes()[position];
        hero.Attack = static_cast<std::uint8_t>(hero.Attack + 3);
        // The set is packed: after.Heroes[0] is position 0 of the game and after.Heroes[1] is
        // position 2.
        after.Heroes.push_back(hero);
    }
    QSignalSpy put(&history_, &History::recordsPut);

    ASSERT_TRUE(history_.Replace(QStringLiteral("Set Attack"), after));
    EXPECT_EQ(history_.undoText(), QStringLiteral("Set Attack"));
    EXPECT_EQ(game_.Heroes()[0], after.Heroes[0]);
    EXPECT_EQ(game_.Heroes()[1], opened[1]);
    EXPECT_EQ(game_.Heroes()[2], after.Heroes[1]);
    EXPECT_EQ(put.count(), 1);
    EXPECT_FALSE(history_.IsClean());

    history_.undo();
    EXPECT_EQ(game_.Heroes(), opened);
    EXPECT_TRUE(history_.IsClean());
    history_.redo();
    EXPECT_EQ(game_.Heroes()[2], after.Heroes[1]);
    // One signal each for Replace, undo and redo.
    EXPECT_EQ(put.count(), 3);

    // The same records again change nothing, and are no step.
    EXPECT_FALSE(history_.Replace(QStringLiteral("Set Attack"), after));
    EXPECT_EQ(history_.undoText(), QStringLiteral("Set Attack"));
    history_.undo();
    EXPECT_FALSE(history_.canUndo());
}

TEST_F(HistoryTest, ARecordedChangeIsNotPutAgainAndNoChangeIsNoStep)
{
    // Names the puzzle alone, so the other members keep their defaults.
    const RecordSet before{.Puzzle = game_.Puzzle()};
    EXPECT_FALSE(history_.Record(QStringLiteral("Uncover Puzzle"), before));

    QSignalSpy put(&history_, &History::recordsPut);
    game_.UncoverPuzzle();
    ASSERT_TRUE(history_.Record(QStringLiteral("Uncover Puzzle"), before));
    EXPECT_EQ(put.count(), 0); // the game holds the change already
    history_.undo();
    EXPECT_EQ(game_.Puzzle(), *before.Puzzle);
    EXPECT_EQ(put.count(), 1);
}

} // namespace
} // namespace kesh::testing
