// The window's selection of a player over the document, and the lines of the player's lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SampleGame.h"
#include "app/window/PlayerSelection.h"
#include "game/CastleType.h"
#include "savegame/SaveLayout.h"

namespace kesh::testing {
namespace {

class PlayerSelectionTest : public ::testing::Test {
protected:
    // Parses the bytes as a standard game held in memory.
    void Parse(std::vector<std::uint8_t> bytes)
    {
        game_.PrepareFile("GAME.GM1");
        ASSERT_TRUE(game_.ParseImage(std::move(bytes)));
    }
    void SetUp() override { Parse(sample::MakeSampleGame(FileKind::StandardGame)); }

    GameData game_;
    PlayerSelection selection_{game_};
};

TEST_F(PlayerSelectionTest, NothingIsSelectedAfterClearOrPastTheList)
{
    selection_.Select(game_.Players().size());
    EXPECT_EQ(selection_.CurrentPlayer(), nullptr);
    selection_.Select(1);
    ASSERT_EQ(selection_.CurrentPlayer(), &game_.Players()[1]);
    // A position past the list leaves the player shown as it was.
    selection_.Select(game_.Players().size());
    EXPECT_EQ(selection_.CurrentPlayer(), &game_.Players()[1]);
    selection_.Clear();
    EXPECT_EQ(selection_.CurrentPlayer(), nullptr);

    // A closed game has no players: a selection made before shows none.
    selection_.Select(1);
    game_.Close();
    EXPECT_EQ(selection_.CurrentPlayer(), nullptr);
}

// A player's lists with holes, and positions past the game's records: the lines name only the
// heroes and castles at valid positions, in the list's order.
TEST_F(PlayerSelectionTest, ListLinesNeverReachOutsideTheLists)
{
    std::vector<std::uint8_t> bytes = sample::MakeSampleGame(FileKind::StandardGame);
    const SaveLayout layout = *LayoutFor(FileKind::StandardGame);
    const std::size_t block = layout.PlayerOffset(0);
    const std::uint8_t heroes[8] = {255, 7, 54, 12, 255, 200, 254, 255};
    std::copy(std::begin(heroes), std::end(heroes), bytes.begin() + static_cast<std::ptrdiff_t>(block));
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(block + 67), 72, 255);
    bytes[block + 67 + 0] = 3;
    bytes[block + 67 + 2] = 72;
    bytes[block + 67 + 3] = 71;
    bytes[block + 67 + 4] = 254;
    bytes[block + 67 + 71] = 20;
    // Player 1 has no heroes and no castles.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(layout.PlayerOffset(1)), 8, 255);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(layout.PlayerOffset(1) + 67), 72, 255);
    game_.Close();
    Parse(bytes);

    const PlayerRecord& player = game_.Players()[0];
    ASSERT_EQ(player.HeroPositions(), (std::vector<std::size_t>{7, 12}));
    EXPECT_EQ(HeroName(game_, player, 0), TextOf(game_.Heroes()[7].Name));
    EXPECT_EQ(HeroName(game_, player, 1), TextOf(game_.Heroes()[12].Name));
    EXPECT_FALSE(HeroName(game_, player, 1).empty());
    EXPECT_EQ(CastleName(game_, player, 1), TextOf(game_.Castles()[71].Name));
    EXPECT_EQ(CastleTypeName(game_, player, 2), CastleTypeName(game_.Castles()[20].Type));
    for (std::size_t i = 2; i < 300; ++i)
        EXPECT_EQ(HeroName(game_, player, i), "") << i;
    for (std::size_t i = 3; i < 300; ++i) {
        EXPECT_EQ(CastleName(game_, player, i), "") << i;
        EXPECT_EQ(CastleTypeName(game_, player, i), "") << i;
    }
    const PlayerRecord& empty = game_.Players()[1];
    EXPECT_EQ(HeroName(game_, empty, 0), "");
    EXPECT_EQ(CastleName(game_, empty, 0), "");
    EXPECT_EQ(CastleTypeName(game_, empty, 0), "");
}

} // namespace
} // namespace kesh::testing
