// tools/samplegen: the made-up games are what the other tests take them for.

#include <gtest/gtest.h>

#include <set>

#include "TestSupport.h"
#include "savegame/GameData.h"
#include "Words.h"

namespace kesh::test {
namespace {

// Checks the generated games that other tests build on, for each kind in AllKinds. One test
// compares the raw bytes: the same seed must give the same game, with spare bytes behind the
// layout. The other writes a game to disk, opens it through GameData and checks that players,
// heroes, castles and puzzle obey the rules of a believable save. The last two cover the errors: a
// kind without a layout, and a file that cannot be created.
class SampleGames : public ::testing::TestWithParam<FileKind> {};

TEST_P(SampleGames, AreDeterministicAndLongerThanTheLayout)
{
    const FileKind kind = GetParam();
    const Bytes a = sample::MakeSampleGame(kind, 5);
    EXPECT_EQ(a, sample::MakeSampleGame(kind, 5));
    EXPECT_NE(a, sample::MakeSampleGame(kind, 6));
    EXPECT_GE(a.size(), KnownOf(kind).Puzzle + 48 + 1000);

    // Two generators with the same seed, so that both calls start from the same state. One
    // generator used twice would have moved on after the first game.
    std::mt19937 one(3), two(3);
    const Bytes r = sample::MakeRandomGame(kind, one);
    EXPECT_EQ(r, sample::MakeRandomGame(kind, two));
    EXPECT_GE(r.size(), KnownOf(kind).Puzzle + 48);
    EXPECT_LE(r.size(), KnownOf(kind).Puzzle + 48 + 2000);
}

TEST_P(SampleGames, ArePlausible)
{
    const FileKind kind = GetParam();
    TempDir dir;
    const fs::path path = dir / NameFor(kind);
    WriteFile(path, sample::MakeSampleGame(kind, 1));
    GameData doc;
    const Result result = doc.OpenPath(path.string());
    ASSERT_TRUE(result.Ok()) << Text(result);

    EXPECT_FALSE(doc.ScenarioName().empty());
    EXPECT_FALSE(doc.ScenarioText().empty());
    EXPECT_EQ(doc.NamedPlayerCount(), 4);
    for (std::size_t p = 0; p < 4; ++p) {
        const PlayerRecord& player = doc.Players()[p];
        EXPECT_FALSE(player.Name.empty());
        // Packed lists of valid positions.
        ASSERT_GE(player.HeroCount, 1);
        ASSERT_GE(player.CastleCount, 1);
        // HeroCount takes in entries from 54 to 254 as well, which HeroPositions drops, so equal
        // numbers mean that each counted entry is valid.
        EXPECT_EQ(player.HeroPositions().size(), static_cast<std::size_t>(player.HeroCount));
        EXPECT_EQ(player.CastlePositions().size(), static_cast<std::size_t>(player.CastleCount));
        // With a count of 2, for example, entries 2 to 7 must all be 255, which leaves no hole
        // among the first two.
        for (std::size_t i = static_cast<std::size_t>(player.HeroCount); i < 8; ++i)
            EXPECT_EQ(player.Heroes[i], 255);
        for (std::size_t i = static_cast<std::size_t>(player.CastleCount); i < 72; ++i)
            EXPECT_EQ(player.Castles[i], 255);
        EXPECT_GE(player.Resources.Gold, 0);
    }
    for (std::size_t p = 4; p < 6; ++p) {
        EXPECT_EQ(doc.Players()[p].HeroCount, 0);
        EXPECT_EQ(doc.Players()[p].CastleCount, 0);
    }

    // The set drops duplicates, so it reaches 54 names only if no two heroes share one.
    std::set<std::string> heroNames;
    for (const HeroRecord& hero : doc.Heroes()) {
        const std::string name = TextOf(hero.Name);
        EXPECT_FALSE(name.empty());
        // At most 12 characters, which leaves room for a NUL in the 13-byte field.
        EXPECT_LT(name.size(), 13u);
        heroNames.insert(name);
        int skills = 0;
        int order = 0;
        for (std::size_t id = 0; id < 14; ++id) {
            EXPECT_LE(hero.SkillLevels[id], 3);
            if (hero.SkillLevels[id] != 0) {
                ++skills;
                // Known skills are numbered from 1 in order of their id: with levels only at ids 2
                // and 5, the expected orders are 1 and 2. Unknown skills keep 0.
                EXPECT_EQ(hero.SkillOrder[id], ++order);
            } else {
                EXPECT_EQ(hero.SkillOrder[id], 0);
            }
        }
        EXPECT_EQ(hero.SkillCount, skills);
        EXPECT_LE(skills, 8);
        for (std::size_t s = 0; s < 5; ++s)
            EXPECT_TRUE(hero.ArmyTypes[s] <= 65 || (hero.ArmyTypes[s] == 255 && hero.ArmyCounts[s] == 0));
        for (const std::uint8_t spell : hero.Spells)
            EXPECT_LE(spell, 1);
    }
    EXPECT_EQ(heroNames.size(), 54u) << "hero names are distinct";

    int named = 0;
    for (const CastleRecord& castle : doc.Castles()) {
        EXPECT_TRUE(IsKnownType(castle.Type));
        EXPECT_LE(castle.MageGuildLevel, 5);
        // Bit 0 of the buildings and the guild level must agree: the bit is set exactly when the
        // level is above 0.
        EXPECT_EQ((castle.Buildings & 1u) != 0, castle.MageGuildLevel > 0);
        named += TextOf(castle.Name).empty() ? 0 : 1;
        // Only castles without an owner may lack a name.
        if (!castle.Owner.empty()) {
            EXPECT_FALSE(TextOf(castle.Name).empty());
        }
    }
    EXPECT_GT(named, 0);
    EXPECT_LT(named, 72) << "some castles have no name";

    const auto uncovered = std::count(doc.Puzzle().begin(), doc.Puzzle().end(), 1);
    // Some pieces are uncovered and some are not, so a test that uncovers the puzzle has something
    // to change.
    EXPECT_GT(uncovered, 0);
    EXPECT_LT(uncovered, 48);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SampleGames, ::testing::ValuesIn(AllKinds),
                         [](const auto& info) { return KindParamName(info.param); });

TEST(SampleGames, NoLayoutNoGame)
{
    EXPECT_THROW(sample::MakeSampleGame(FileKind::None), std::invalid_argument);
    std::mt19937 rng(1);
    EXPECT_THROW(sample::MakeRandomGame(FileKind::None, rng), std::invalid_argument);
}

TEST(SampleGames, WriteBytesThrowsWhenItCannotCreateTheFile)
{
    TempDir dir;
    EXPECT_THROW(sample::WriteBytes(dir / "no-such-folder" / "X.GM1", {1, 2}), std::runtime_error);
    // A write into the folder that does exist succeeds, which shows that the missing folder caused
    // the exception above.
    sample::WriteBytes(dir / "X.GM1", {1, 2, 3});
    EXPECT_EQ(ReadFile(dir / "X.GM1"), (Bytes{1, 2, 3}));
}

} // namespace
} // namespace kesh::test
