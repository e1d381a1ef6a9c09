// Player lists that break the rule of packed, valid positions.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "savegame/GameData.h"
#include "Words.h"

namespace kesh::test {
namespace {

// Opens an expansion game whose player lists were damaged on purpose, and checks what the records
// make of them. SetUp patches a sample game, writes it to a temporary folder and opens it, so each
// fixture test starts from the same opened document and can compare with the original bytes. The
// tests follow the entries from raw list to count, to valid positions, to the owner names on
// heroes and castles, and back to disk through a save. The last test uses its own document to
// check lists with no entry at all.
class BrokenLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        original = sample::MakeSampleGame(kind, 31);
        const std::array<std::string_view, 6> names = {"Blue Team", "Red", "Green", "Orange", "", ""};
        for (std::size_t p = 0; p < 6; ++p) {
            PutField(original, NameFieldAt(kind, p), 21, names[p]);
            // Only player 0 owns anything.
            for (std::size_t i = 0; i < 8; ++i)
                original[PlayerAt(kind, p) + i] = 255;
            // The castle list takes 72 bytes from offset 67, so it ends at 138, just before the
            // resources at 139.
            for (std::size_t i = 0; i < 72; ++i)
                original[PlayerAt(kind, p) + 67 + i] = 255;
        }
        const std::size_t block = PlayerAt(kind, 0);
        // A hole before a used entry, and positions past the hero list's end.
        const std::array<std::uint8_t, 8> heroes = {255, 7, 54, 12, 255, 200, 254, 255};
        std::copy(heroes.begin(), heroes.end(), original.begin() + static_cast<std::ptrdiff_t>(block));
        original[block + 67 + 0] = 3;
        original[block + 67 + 1] = 255;
        original[block + 67 + 2] = 72;
        original[block + 67 + 3] = 71;
        original[block + 67 + 4] = 254;
        // The last entry of the list, after a long run of 255, so a reader that stops at the first
        // hole misses castle 20.
        original[block + 67 + 71] = 20;
        path = dir / NameFor(kind);
        WriteFile(path, original);
        const Result result = doc.OpenPath(path.string());
        ASSERT_TRUE(result.Ok()) << Text(result);
    }

    FileKind kind = FileKind::ExpansionGame;
    TempDir dir;
    fs::path path;
    Bytes original;
    GameData doc;
};

TEST_F(BrokenLists, OnlyValidPositionsAreTheirs)
{
    const PlayerRecord& player = doc.Players()[0];
    // The file holds "Blue Team", but the record is expected to keep only the part before the
    // space.
    EXPECT_EQ(player.Name, "Blue");
    // HeroCount counts every entry below 255, as the file format defines it.
    EXPECT_EQ(player.HeroCount, 5);
    // Entries 3, 72, 71, 254 and 20 count, though 72 and 254 are no castle positions.
    EXPECT_EQ(player.CastleCount, 5);
    EXPECT_EQ(player.HeroPositions(), (std::vector<std::size_t>{7, 12}));
    // List order is kept, not sorted: 20 comes from entry 71 and so follows 71.
    EXPECT_EQ(player.CastlePositions(), (std::vector<std::size_t>{3, 71, 20}));
}

TEST_F(BrokenLists, OwnersAreLinkedThroughValidPositionsOnly)
{
    const std::string blue = doc.Players()[0].Name;
    for (std::size_t h = 0; h < doc.Heroes().size(); ++h) {
        const bool listed = h == 7 || h == 12;
        EXPECT_EQ(doc.Heroes()[h].Owner, listed ? blue : "") << "hero " << h;
    }
    for (std::size_t c = 0; c < doc.Castles().size(); ++c) {
        const bool listed = c == 3 || c == 71 || c == 20;
        EXPECT_EQ(doc.Castles()[c].Owner, listed ? blue : "") << "castle " << c;
    }
}

TEST_F(BrokenLists, TheEntriesAreWrittenBackExactlyAsRead)
{
    doc.Players()[0].Resources.Gold = 777;
    doc.Heroes()[7].Attack = 50;
    doc.Castles()[71].MageGuildLevel = 2;
    ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
    // Starting from the original keeps the holes and the invalid entries in the expected file, so
    // a save that packed or cleaned the lists would show up as a difference.
    Bytes expected = original;
    PutLe(expected, PlayerAt(kind, 0) + 139 + 24, 777, 4);
    expected[HeroAt(kind, 7) + 63] = 50;
    expected[CastleAt(kind, 71) + 25] = 2;
    EXPECT_EQ(FirstDifference(ReadFile(path), expected), std::string::npos);
}

TEST(PlayerLists, AnEmptyListGivesNothing)
{
    const FileKind kind = FileKind::StandardGame;
    Bytes bytes = sample::MakeSampleGame(kind, 3);
    for (std::size_t i = 0; i < 8; ++i)
        bytes[PlayerAt(kind, 1) + i] = 255;
    for (std::size_t i = 0; i < 72; ++i)
        bytes[PlayerAt(kind, 1) + 67 + i] = 255;
    TempDir dir;
    const fs::path path = dir / NameFor(kind);
    WriteFile(path, bytes);
    GameData doc;
    ASSERT_TRUE(doc.OpenPath(path.string()));
    const PlayerRecord& player = doc.Players()[1];
    EXPECT_EQ(player.HeroCount, 0);
    EXPECT_EQ(player.CastleCount, 0);
    EXPECT_TRUE(player.HeroPositions().empty());
    EXPECT_TRUE(player.CastlePositions().empty());
}

} // namespace
} // namespace kesh::test
