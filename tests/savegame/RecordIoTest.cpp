// Reading and writing one record at its documented offsets, and the records' helpers.

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "TestSupport.h"
#include "savegame/RecordIo.h"
#include "savegame/Records.h"
#include "savegame/SaveLayout.h"

namespace kesh::test {
namespace {

// Checks that player, hero and castle records are read from and written to the right bytes of a
// save image, for each kind in AllKinds. The reading tests put known values at literal offsets in
// a buffer of pseudo-random bytes and compare the record's fields. The writing test goes the other
// way: it writes three records, builds the expected image by hand, compares the whole buffers and
// reads the records back. A record's Index and FileOffset are set before it is passed to a read or
// write function. The remaining tests use the records' helpers without any image.
Bytes Pattern(std::size_t size)
{
    Bytes bytes(size);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. Varied filler
    // also makes a read from a wrong offset unlikely to match by chance, as zeros might.
    std::mt19937 rng(42);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(rng());
    return bytes;
}

class RecordIoTest : public ::testing::TestWithParam<FileKind> {
protected:
    FileKind kind() const { return GetParam(); }
    // Dereferences what LayoutFor returns, so the suite may only be instantiated with kinds that
    // have a layout.
    SaveLayout layout() const { return *LayoutFor(kind()); }
};

TEST_P(RecordIoTest, ReadsAPlayerFromItsBlock)
{
    const SaveLayout l = layout();
    Bytes bytes = Pattern(l.RequiredSize());
    const std::size_t block = PlayerAt(kind(), 3);
    const std::array<std::uint8_t, 8> heroes = {7, 12, 255, 255, 255, 255, 255, 255};
    std::memcpy(&bytes[block], heroes.data(), 8);
    // Entries 0 to 2 become 40, 41 and 42 and the other 69 become 255, which is why CastleCount is
    // expected to be 3.
    for (std::size_t i = 0; i < 72; ++i)
        bytes[block + 67 + i] = i < 3 ? static_cast<std::uint8_t>(40 + i) : 255;
    // Seven 4-byte values from 1000 to 7000. The last one, at 139 + 24, is replaced by the
    // negative gold below.
    for (std::size_t r = 0; r < 7; ++r)
        PutLe(bytes, block + 139 + 4 * r, static_cast<std::uint32_t>(1000 * (r + 1)), 4);
    PutLe(bytes, block + 139 + 24, static_cast<std::uint32_t>(-5), 4); // gold, negative

    PlayerRecord player;
    player.Index = 3;
    // The record's offset comes from the layout, while the bytes above were placed with the tests'
    // own PlayerAt, so the test also fails if the two disagree.
    player.FileOffset = static_cast<std::uint32_t>(l.PlayerOffset(3));
    ReadPlayer(bytes, l, player);
    EXPECT_EQ(player.Heroes, heroes);
    EXPECT_EQ(player.HeroCount, 2);
    EXPECT_EQ(player.CastleCount, 3);
    EXPECT_EQ(player.Castles[0], 40);
    EXPECT_EQ(player.Castles[2], 42);
    EXPECT_EQ(player.Castles[3], 255);
    EXPECT_EQ(player.Resources.Wood, 1000);
    EXPECT_EQ(player.Resources.Mercury, 2000);
    EXPECT_EQ(player.Resources.Ore, 3000);
    EXPECT_EQ(player.Resources.Sulfur, 4000);
    EXPECT_EQ(player.Resources.Crystal, 5000);
    EXPECT_EQ(player.Resources.Gems, 6000);
    EXPECT_EQ(player.Resources.Gold, -5);
    EXPECT_EQ(player.HeroPositions(), (std::vector<std::size_t>{7, 12}));
}

TEST_P(RecordIoTest, ReadsAHeroFromItsBlock)
{
    const SaveLayout l = layout();
    Bytes bytes = Pattern(l.RequiredSize());
    const std::size_t block = HeroAt(kind(), 1);
    // -3 is stored as 0xFFFD, so a reader that took the field as unsigned would give 65533.
    PutLe(bytes, block + 0, static_cast<std::uint16_t>(-3), 2);
    PutField(bytes, block + 10, 13, "Lord Kilburn");
    PutLe(bytes, block + 49, 1234, 2);
    PutLe(bytes, block + 53, 0x8001, 2); // negative land movement
    // Four different bytes, so reading them in the wrong order gives another number.
    PutLe(bytes, block + 57, 0x01020304, 4);
    bytes[block + 63] = 1;
    bytes[block + 64] = 2;
    bytes[block + 65] = 3;
    // Above 127, so a reader that went through a signed byte would give -56.
    bytes[block + 66] = 200;
    // Slot 2 gets type 255 but still a count of 102, so counts must be read as they stand,
    // whatever the type beside them.
    for (std::size_t s = 0; s < 5; ++s) {
        bytes[block + 101 + s] = static_cast<std::uint8_t>(s == 2 ? 255 : 10 + s);
        PutLe(bytes, block + 106 + 2 * s, 100 + s, 2);
    }
    for (std::size_t k = 0; k < 14; ++k) {
        bytes[block + 116 + k] = static_cast<std::uint8_t>(k % 4);
        bytes[block + 130 + k] = static_cast<std::uint8_t>(20 + k);
    }
    // Ten of the 14 levels above are not zero, so 9 can only come from this byte and not from
    // counting the levels.
    bytes[block + 144] = 9;
    // The 65 spell bytes run from 148 to 212, right up to the artifacts at 213, so a list read one
    // byte too long or too short shows in its neighbour.
    for (std::size_t s = 0; s < 65; ++s)
        bytes[block + 148 + s] = static_cast<std::uint8_t>(s % 2);
    for (std::size_t a = 0; a < 14; ++a)
        bytes[block + 213 + a] = static_cast<std::uint8_t>(a < 4 ? 50 + a : 255);

    HeroRecord hero;
    hero.Index = 1;
    hero.FileOffset = static_cast<std::uint32_t>(l.HeroOffset(1));
    ReadHero(bytes, l, hero);
    EXPECT_EQ(hero.SpellPoints, -3);
    EXPECT_EQ(TextOf(hero.Name), "Lord Kilburn");
    EXPECT_EQ(hero.SeaMovement, 1234);
    // 0x8001 is 32769 unsigned, but -32767 in the signed 16-bit field.
    EXPECT_EQ(hero.LandMovement, static_cast<std::int16_t>(0x8001));
    EXPECT_EQ(hero.Experience, 0x01020304);
    EXPECT_EQ(hero.Attack, 1);
    EXPECT_EQ(hero.Defense, 2);
    EXPECT_EQ(hero.SpellPower, 3);
    EXPECT_EQ(hero.Knowledge, 200);
    for (std::size_t s = 0; s < 5; ++s) {
        EXPECT_EQ(hero.ArmyTypes[s], s == 2 ? 255 : 10 + s);
        EXPECT_EQ(hero.ArmyCounts[s], static_cast<std::int16_t>(100 + s));
    }
    for (std::size_t k = 0; k < 14; ++k) {
        EXPECT_EQ(hero.SkillLevels[k], k % 4);
        EXPECT_EQ(hero.SkillOrder[k], 20 + k);
    }
    EXPECT_EQ(hero.SkillCount, 9);
    for (std::size_t s = 0; s < 65; ++s)
        EXPECT_EQ(hero.Spells[s], s % 2);
    EXPECT_EQ(hero.Artifacts[0], 50);
    EXPECT_EQ(hero.Artifacts[3], 53);
    EXPECT_EQ(hero.Artifacts[4], 255);
}

TEST_P(RecordIoTest, ReadsACastleFromItsBlock)
{
    const SaveLayout l = layout();
    Bytes bytes = Pattern(l.RequiredSize());
    // Castle 71 is the last of 72, where an error in the block size or the start offset would be
    // at its largest.
    const std::size_t block = CastleAt(kind(), 71);
    bytes[block] = 4;
    for (std::size_t s = 0; s < 5; ++s) {
        bytes[block + 5 + s] = static_cast<std::uint8_t>(60 + s);
        // Stores -1 to -5 as 16-bit values, from 0xFFFF down to 0xFFFB, to check that the counts
        // are read as signed.
        PutLe(bytes, block + 10 + 2 * s, static_cast<std::uint16_t>(-(static_cast<int>(s) + 1)), 2);
    }
    // The top bit is set, so the building bits must pass through as an unsigned value.
    PutLe(bytes, block + 21, 0xA1B2C3D4, 4);
    bytes[block + 25] = 5;
    for (std::size_t i = 0; i < 6; ++i)
        bytes[block + 77 + i] = static_cast<std::uint8_t>(i + 1);
    PutField(bytes, block + 84, 13, "Stonemere");

    CastleRecord castle;
    castle.Index = 71;
    castle.FileOffset = static_cast<std::uint32_t>(l.CastleOffset(71));
    ReadCastle(bytes, l, castle);
    EXPECT_EQ(castle.Type, CastleType::Wizard);
    for (std::size_t s = 0; s < 5; ++s) {
        EXPECT_EQ(castle.ArmyTypes[s], 60 + s);
        EXPECT_EQ(castle.ArmyCounts[s], -(static_cast<int>(s) + 1));
    }
    EXPECT_EQ(castle.Buildings, 0xA1B2C3D4u);
    EXPECT_EQ(castle.MageGuildLevel, 5);
    EXPECT_EQ(castle.GuildSlots, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(TextOf(castle.Name), "Stonemere");
}

// Writing a record changes its pieces and nothing else; reading it back gives the record.
TEST_P(RecordIoTest, WritesOnlyTheRecordsPieces)
{
    const SaveLayout l = layout();
    // The 100 extra bytes behind the layout let the comparison catch a write that runs past its
    // end.
    const Bytes before = Pattern(l.RequiredSize() + 100);
    Bytes bytes = before;

    PlayerRecord player;
    player.Index = 5;
    player.FileOffset = static_cast<std::uint32_t>(l.PlayerOffset(5));
    // 0xAB is 171, which is no hero position. The writer must store the raw entries without
    // checking or dropping them.
    player.Heroes.fill(0xAB);
    player.Castles.fill(0xCD);
    player.Resources = {1, 2, 3, 4, 5, 6, 7};
    WritePlayer(bytes, l, player);

    HeroRecord hero;
    // Player 5 and hero 53 are the last of their tables and castle 0 is the first, so both ends of
    // the tables are covered.
    hero.Index = 53;
    hero.FileOffset = static_cast<std::uint32_t>(l.HeroOffset(53));
    hero.SpellPoints = 0x1122;
    std::memcpy(hero.Name.data(), "ABCDEFGHIJKLM", 13); // no NUL: kept byte for byte
    hero.SeaMovement = -2;
    hero.LandMovement = 0x3344;
    hero.Experience = -100000;
    hero.Attack = 9;
    hero.Defense = 8;
    hero.SpellPower = 7;
    hero.Knowledge = 6;
    hero.ArmyTypes = {1, 2, 3, 4, 5};
    hero.ArmyCounts = {10, 20, 30, 40, -50};
    hero.SkillLevels.fill(3);
    hero.SkillOrder.fill(4);
    hero.SkillCount = 14;
    hero.Spells.fill(1);
    hero.Artifacts.fill(77);
    WriteHero(bytes, l, hero);

    CastleRecord castle;
    castle.Index = 0;
    castle.FileOffset = static_cast<std::uint32_t>(l.CastleOffset(0));
    castle.Type = CastleType::Necromancer;
    castle.ArmyTypes = {65, 0, 255, 1, 2};
    castle.ArmyCounts = {1, 2, 3, 4, 32767};
    castle.Buildings = 0x01020304;
    castle.MageGuildLevel = 3;
    castle.GuildSlots = {3, 3, 2, 0, 0, 4};
    // The literal has eight letters, four written NULs and its own closing NUL, which makes
    // exactly the 13 bytes copied.
    std::memcpy(castle.Name.data(), "Westhold\0\0\0\0", 13);
    WriteCastle(bytes, l, castle);

    // Expected: before, with the fields put at the documented offsets.
    Bytes expected = before;
    const std::size_t p = PlayerAt(kind(), 5);
    for (std::size_t i = 0; i < 8; ++i)
        expected[p + i] = 0xAB;
    for (std::size_t i = 0; i < 72; ++i)
        expected[p + 67 + i] = 0xCD;
    for (std::size_t r = 0; r < 7; ++r)
        PutLe(expected, p + 139 + 4 * r, r + 1, 4);
    const std::size_t h = HeroAt(kind(), 53);
    PutLe(expected, h, 0x1122, 2);
    PutField(expected, h + 10, 13, "ABCDEFGHIJKLM");
    // 0xFFFE is the 16-bit form of the -2 put into SeaMovement.
    PutLe(expected, h + 49, 0xFFFE, 2);
    PutLe(expected, h + 53, 0x3344, 2);
    PutLe(expected, h + 57, static_cast<std::uint32_t>(-100000), 4);
    expected[h + 63] = 9;
    expected[h + 64] = 8;
    expected[h + 65] = 7;
    expected[h + 66] = 6;
    for (std::size_t s = 0; s < 5; ++s) {
        expected[h + 101 + s] = static_cast<std::uint8_t>(s + 1);
        PutLe(expected, h + 106 + 2 * s, static_cast<std::uint16_t>(hero.ArmyCounts[s]), 2);
    }
    for (std::size_t k = 0; k < 14; ++k) {
        expected[h + 116 + k] = 3;
        expected[h + 130 + k] = 4;
    }
    expected[h + 144] = 14;
    for (std::size_t s = 0; s < 65; ++s)
        expected[h + 148 + s] = 1;
    for (std::size_t a = 0; a < 14; ++a)
        expected[h + 213 + a] = 77;
    const std::size_t c = CastleAt(kind(), 0);
    // The stored number of CastleType::Necromancer.
    expected[c] = 5;
    for (std::size_t s = 0; s < 5; ++s) {
        expected[c + 5 + s] = castle.ArmyTypes[s];
        PutLe(expected, c + 10 + 2 * s, static_cast<std::uint16_t>(castle.ArmyCounts[s]), 2);
    }
    PutLe(expected, c + 21, 0x01020304, 4);
    expected[c + 25] = 3;
    for (std::size_t i = 0; i < 6; ++i)
        expected[c + 77 + i] = castle.GuildSlots[i];
    PutField(expected, c + 84, 13, "Westhold");

    EXPECT_EQ(FirstDifference(bytes, expected), std::string::npos);

    PlayerRecord player2;
    player2.Index = 5;
    player2.FileOffset = player.FileOffset;
    ReadPlayer(bytes, l, player2);
    // Compared field by field because reading also fills in the counts: the entries 171 and 205
    // are all below 255 and so count, while the player that was written never had its counts set.
    EXPECT_EQ(player2.Heroes, player.Heroes);
    EXPECT_EQ(player2.Castles, player.Castles);
    EXPECT_EQ(player2.Resources, player.Resources);
    HeroRecord hero2;
    hero2.Index = hero.Index;
    hero2.FileOffset = hero.FileOffset;
    ReadHero(bytes, l, hero2);
    EXPECT_EQ(hero2, hero);
    CastleRecord castle2;
    castle2.Index = castle.Index;
    castle2.FileOffset = castle.FileOffset;
    ReadCastle(bytes, l, castle2);
    EXPECT_EQ(castle2, castle);
}

// GoogleTest needs a distinct name of letters, digits and underscores for each parameter.
INSTANTIATE_TEST_SUITE_P(AllKinds, RecordIoTest, ::testing::ValuesIn(AllKinds),
                         [](const auto& info) { return KindParamName(info.param); });

TEST(Records, PositionsSkipEmptyAndOutOfRangeEntriesWherever)
{
    PlayerRecord player;
    // 54 and 200 lie past the last hero, 53 is the last valid one, and 0 is a real position, not
    // an empty entry.
    player.Heroes = {255, 7, 54, 12, 255, 200, 53, 0};
    player.Castles.fill(255);
    player.Castles[1] = 3;
    // 72 is the first value past the castles and 71 below is the last valid one, so the limit is
    // tested from both sides.
    player.Castles[5] = 72;
    player.Castles[70] = 71;
    player.Castles[71] = 0;
    EXPECT_EQ(player.HeroPositions(), (std::vector<std::size_t>{7, 12, 53, 0}));
    EXPECT_EQ(player.CastlePositions(), (std::vector<std::size_t>{3, 71, 0}));
}

TEST(Records, SameAsIgnoresOnlyTheName)
{
    PlayerRecord a;
    a.Name = "Blue";
    a.Heroes.fill(255);
    PlayerRecord b = a;
    b.Name = "Red";
    EXPECT_TRUE(a.SameAs(b));
    b.Resources.Gold = 1;
    EXPECT_FALSE(a.SameAs(b));
    // Copying again undoes the previous change, so each check differs from a in one field only.
    b = a;
    b.Castles[71] = 1;
    EXPECT_FALSE(a.SameAs(b));
    b = a;
    // The list itself is unchanged here, so the count must be compared in its own right.
    b.HeroCount = 3;
    EXPECT_FALSE(a.SameAs(b));
    b = a;
    b.FileOffset = 1;
    EXPECT_FALSE(a.SameAs(b));
}

TEST(Records, TextOfStopsAtTheFirstNulOrTheFieldsEnd)
{
    NameField field{};
    // Copies the bytes behind the NUL too, to show that "def" does not leak into the text.
    std::memcpy(field.data(), "Abc\0def", 7);
    EXPECT_EQ(TextOf(field), "Abc");
    // With no NUL in the field, the text must end after 13 characters and not run on into other
    // memory.
    field.fill('x');
    EXPECT_EQ(TextOf(field), std::string(13, 'x'));
    field.fill('\0');
    EXPECT_EQ(TextOf(field), "");
}

TEST(Records, ResourceSetIndexesInFileOrder)
{
    ResourceSet set{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(set[Resource::Wood], 1);
    EXPECT_EQ(set[Resource::Mercury], 2);
    EXPECT_EQ(set[Resource::Ore], 3);
    EXPECT_EQ(set[Resource::Sulfur], 4);
    EXPECT_EQ(set[Resource::Crystal], 5);
    EXPECT_EQ(set[Resource::Gems], 6);
    EXPECT_EQ(set[Resource::Gold], 7);
    // Assigning through the index must change the named member itself, not a copy.
    set[Resource::Gems] = 60;
    EXPECT_EQ(set.Gems, 60);
}

} // namespace
} // namespace kesh::test
