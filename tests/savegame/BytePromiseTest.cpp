// The byte promise. Over many files whose every byte is random, of all four
// kinds: open, edit records at random, save; then every byte outside the listed pieces is as
// it was, edited fields hold their new values, the listed pieces of unedited records hold the
// bytes they held, and the file's length is unchanged.

#include <gtest/gtest.h>

#include <chrono>

#include "TestSupport.h"
#include "savegame/GameData.h"
#include "savegame/RecordIo.h"
#include "Words.h"

namespace kesh::test {
namespace {

// Keep this at 1000 or below: the seeds are 1000 times the kind plus the file's number, and a
// larger count would run into the seeds of the next kind.
constexpr int FilesPerKind = 50;

// The file format's encoding of each record, written out again, independent of RecordIo.
void PutPlayer(Bytes& bytes, FileKind kind, std::size_t i, const PlayerRecord& player)
{
    // The record covers bytes 0 to 7 and 67 to 166 of the block. The bytes from 8 to 66 are not
    // touched, so they keep what the original file had.
    const std::size_t block = PlayerAt(kind, i);
    for (std::size_t k = 0; k < 8; ++k)
        bytes[block + k] = player.Heroes[k];
    for (std::size_t k = 0; k < 72; ++k)
        bytes[block + 67 + k] = player.Castles[k];
    // The cast keeps the bits of a negative amount: -1 is written as four FF bytes. The last
    // resource starts at 139 + 24 = 163.
    for (std::size_t r = 0; r < 7; ++r)
        PutLe(bytes, block + 139 + 4 * r, static_cast<std::uint32_t>(player.Resources[static_cast<Resource>(r)]), 4);
}

// Writes all the fields, edited or not. An unedited one holds what was read from the file, so
// putting it back changes nothing unless reading lost something, and then the comparison fails.
// The gaps between the fields, such as bytes 2 to 9, stay as they were.
void PutHero(Bytes& bytes, FileKind kind, std::size_t i, const HeroRecord& hero)
{
    const std::size_t block = HeroAt(kind, i);
    PutLe(bytes, block, static_cast<std::uint16_t>(hero.SpellPoints), 2);
    for (std::size_t k = 0; k < 13; ++k)
        bytes[block + 10 + k] = static_cast<std::uint8_t>(hero.Name[k]);
    PutLe(bytes, block + 49, static_cast<std::uint16_t>(hero.SeaMovement), 2);
    PutLe(bytes, block + 53, static_cast<std::uint16_t>(hero.LandMovement), 2);
    PutLe(bytes, block + 57, static_cast<std::uint32_t>(hero.Experience), 4);
    bytes[block + 63] = hero.Attack;
    bytes[block + 64] = hero.Defense;
    bytes[block + 65] = hero.SpellPower;
    bytes[block + 66] = hero.Knowledge;
    // Five type bytes come first, at 101 to 105, then five counts of two bytes each: the count of
    // slot 4 is at 106 + 8 = 114.
    for (std::size_t s = 0; s < 5; ++s) {
        bytes[block + 101 + s] = hero.ArmyTypes[s];
        PutLe(bytes, block + 106 + 2 * s, static_cast<std::uint16_t>(hero.ArmyCounts[s]), 2);
    }
    // Two lists of 14 bytes, one after the other: the levels at 116 to 129 and the order at 130 to
    // 143.
    for (std::size_t k = 0; k < 14; ++k) {
        bytes[block + 116 + k] = hero.SkillLevels[k];
        bytes[block + 130 + k] = hero.SkillOrder[k];
    }
    bytes[block + 144] = hero.SkillCount;
    for (std::size_t k = 0; k < 65; ++k)
        bytes[block + 148 + k] = hero.Spells[k];
    for (std::size_t k = 0; k < 14; ++k)
        bytes[block + 213 + k] = hero.Artifacts[k];
}

void PutCastle(Bytes& bytes, FileKind kind, std::size_t i, const CastleRecord& castle)
{
    const std::size_t block = CastleAt(kind, i);
    // The type may be a random byte, so TypeNumber has to give back numbers that match no named
    // type as well.
    bytes[block] = TypeNumber(castle.Type);
    for (std::size_t s = 0; s < 5; ++s) {
        bytes[block + 5 + s] = castle.ArmyTypes[s];
        PutLe(bytes, block + 10 + 2 * s, static_cast<std::uint16_t>(castle.ArmyCounts[s]), 2);
    }
    PutLe(bytes, block + 21, castle.Buildings, 4);
    bytes[block + 25] = castle.MageGuildLevel;
    // The slots end at byte 82 and the name begins at 84; byte 83 belongs to neither and must
    // survive the save.
    for (std::size_t k = 0; k < 6; ++k)
        bytes[block + 77 + k] = castle.GuildSlots[k];
    for (std::size_t k = 0; k < 13; ++k)
        bytes[block + 84 + k] = static_cast<std::uint8_t>(castle.Name[k]);
}

// All choices and values come from one generator, so a seed repeats the same edits as long as the
// draws keep their order. One more draw changes all that follow it.
class Edits {
public:
    explicit Edits(std::uint32_t seed) : rng_(seed) {}
    // Draws from 0 to 99 inclusive: Chance(30) is true for 0 to 29, Chance(0) never and
    // Chance(100) always.
    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(rng_) < percent; }
    // Keeps the low bits of a 32-bit draw, so signed types get negative values too: 0x0001FFFF as
    // std::int16_t is -1.
    template <class T> T Any() { return static_cast<T>(rng_()); }
    template <class T, std::size_t N> void Any(std::array<T, N>& values)
    {
        for (auto& v : values)
            v = Any<T>();
    }

    ResourceSet Resources()
    {
        ResourceSet set;
        for (std::size_t r = 0; r < 7; ++r)
            set[static_cast<Resource>(r)] = Any<std::int32_t>();
        return set;
    }

    // Changes each field of the hero with even odds.
    void Hero(HeroRecord& hero)
    {
        // The values go far beyond what a game would hold, because the promise is about bytes and
        // not about sensible heroes. A random name may have a zero in its middle, and the bytes
        // after it must be kept as well.
        if (Chance(50)) hero.SpellPoints = Any<std::int16_t>();
        if (Chance(50)) Any(hero.Name);
        if (Chance(50)) hero.SeaMovement = Any<std::int16_t>();
        if (Chance(50)) hero.LandMovement = Any<std::int16_t>();
        if (Chance(50)) hero.Experience = Any<std::int32_t>();
        if (Chance(50)) hero.Attack = Any<std::uint8_t>();
        if (Chance(50)) hero.Defense = Any<std::uint8_t>();
        if (Chance(50)) hero.SpellPower = Any<std::uint8_t>();
        if (Chance(50)) hero.Knowledge = Any<std::uint8_t>();
        if (Chance(50)) Any(hero.ArmyTypes);
        if (Chance(50)) Any(hero.ArmyCounts);
        if (Chance(50)) Any(hero.SkillLevels);
        if (Chance(50)) Any(hero.SkillOrder);
        if (Chance(50)) hero.SkillCount = Any<std::uint8_t>();
        if (Chance(50)) Any(hero.Spells);
        if (Chance(50)) Any(hero.Artifacts);
    }

    void Castle(CastleRecord& castle)
    {
        if (Chance(50)) castle.Type = static_cast<CastleType>(Any<std::uint8_t>());
        if (Chance(50)) Any(castle.ArmyTypes);
        if (Chance(50)) Any(castle.ArmyCounts);
        if (Chance(50)) castle.Buildings = Any<std::uint32_t>();
        if (Chance(50)) castle.MageGuildLevel = Any<std::uint8_t>();
        if (Chance(50)) Any(castle.GuildSlots);
        if (Chance(50)) Any(castle.Name);
    }

private:
    std::mt19937 rng_;
};

class BytePromise : public ::testing::TestWithParam<FileKind> {};

TEST_P(BytePromise, RandomFilesWithRandomEdits)
{
    const FileKind kind = GetParam();
    // The layout gives the pieces that a save may write; the test cannot go on without it.
    const auto layout = LayoutFor(kind);
    ASSERT_TRUE(layout);
    TempDir dir;
    const auto started = std::chrono::steady_clock::now();

    for (int n = 0; n < FilesPerKind; ++n) {
        // File 7 of a kind numbered 2 has seed 2007. The trace prints the seed on failure, which
        // is enough to build the same file and edits again.
        const std::uint32_t seed = 1000u * static_cast<std::uint32_t>(kind) + static_cast<std::uint32_t>(n);
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        const Bytes original = sample::MakeRandomGame(kind, rng);
        // (Built by appending: GCC 12 at -O3 warns falsely about "P" + std::to_string(n).)
        std::string base = "P";
        base += std::to_string(n);
        const fs::path path = dir / NameFor(kind, base);
        WriteFile(path, original);

        GameData doc;
        const Result opened = doc.OpenPath(path.string());
        ASSERT_TRUE(opened.Ok()) << Text(opened);

        // A different seed from the file's own, so that the edits do not replay the numbers that
        // filled the file.
        Edits edits(seed ^ 0x5A5A5A5Au);
        // Starts as the original and receives each edit through the Put functions, so it ends as
        // the file that the save should produce.
        Bytes expected = original;
        if (edits.Chance(30)) {
            doc.UncoverPuzzle();
            for (std::size_t k = 0; k < 48; ++k)
                expected[KnownOf(kind).Puzzle + k] = 1;
        }
        for (std::size_t p = 0; p < doc.Players().size(); ++p) {
            if (!edits.Chance(30))
                continue;
            // Only the resources of a player are edited; the lists of heroes and castles go back
            // as they were read.
            const ResourceSet amounts = edits.Resources();
            doc.Players()[p].Resources = amounts;
            PutPlayer(expected, kind, p, doc.Players()[p]);
        }
        for (std::size_t h = 0; h < doc.Heroes().size(); ++h) {
            if (!edits.Chance(15))
                continue;
            edits.Hero(doc.Heroes()[h]);
            PutHero(expected, kind, h, doc.Heroes()[h]);
        }
        for (std::size_t c = 0; c < doc.Castles().size(); ++c) {
            if (!edits.Chance(15))
                continue;
            edits.Castle(doc.Castles()[c]);
            PutCastle(expected, kind, c, doc.Castles()[c]);
        }
        // Taken before the save and the close, to be compared with what a second GameData reads.
        const auto players = doc.Players();
        const auto heroes = doc.Heroes();
        const auto castles = doc.Castles();

        const Result saved = doc.WriteAll();
        ASSERT_EQ(saved.What(), Result::Outcome::Done) << Text(saved);
        EXPECT_EQ(Text(saved), "");
        doc.Close();

        const Bytes actual = ReadFile(path);
        // Has to stop the test on a difference, since the loops below use the new file's size to
        // index the original.
        ASSERT_EQ(actual.size(), original.size()) << "the file's length changed";
        // Every byte outside the listed pieces is unchanged.
        std::vector<bool> listed(actual.size(), false);
        // Marks each byte that a save may write. at() throws if a piece reaches past the end of
        // the file.
        for (const Piece& piece : WrittenPieces(*layout))
            for (std::size_t k = 0; k < piece.Size; ++k)
                listed.at(piece.Offset + k) = true;
        for (std::size_t k = 0; k < actual.size(); ++k)
            ASSERT_TRUE(listed[k] || actual[k] == original[k]) << "byte " << k << " outside the pieces changed";
        // Edited fields hold their new values, everything else its old bytes.
        const std::size_t diff = FirstDifference(actual, expected);
        ASSERT_EQ(diff, std::string::npos) << "first wrong byte at " << diff;

        // Reading the saved file again gives the edited records.
        GameData again;
        ASSERT_TRUE(again.OpenPath(path.string()));
        for (std::size_t p = 0; p < players.size(); ++p)
            ASSERT_TRUE(again.Players()[p].SameAs(players[p])) << "player " << p;
        ASSERT_EQ(again.Heroes(), heroes);
        ASSERT_EQ(again.Castles(), castles);
        // Keeps one game at a time in the folder.
        fs::remove(path);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Goes into the test report only; no time limit is enforced.
    RecordProperty("seconds", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, BytePromise, ::testing::ValuesIn(AllKinds),
                         [](const auto& info) { return KindParamName(info.param); });

// A sample game saved without edits is the same file, byte for byte.
TEST(BytePromiseSample, SavingAnUneditedGameChangesNothing)
{
    for (const FileKind kind : AllKinds) {
        SCOPED_TRACE(KindName(kind));
        TempDir dir;
        const fs::path path = dir / NameFor(kind);
        const Bytes original = sample::MakeSampleGame(kind, 21);
        WriteFile(path, original);
        GameData doc;
        ASSERT_TRUE(doc.OpenPath(path.string()));
        // The save must report Done though nothing was edited, so the comparison is of a file that
        // went through a save.
        ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
        EXPECT_EQ(ReadFile(path), original);
    }
}

} // namespace
} // namespace kesh::test
