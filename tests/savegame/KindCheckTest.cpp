// Telling a saved game named as one kind whose content belongs to another.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "TestSupport.h"
#include "savegame/GameData.h"
#include "savegame/KindCheck.h"
#include "Words.h"
#include "cli/FailureText.h"

namespace kesh::test {
namespace {

using ::testing::HasSubstr;

// Changes count bytes at random places anywhere in the file, as damage or another tool might.
void Scatter(Bytes& bytes, std::size_t count, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::size_t> where(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (std::size_t i = 0; i < count; ++i)
        bytes[where(rng)] = static_cast<std::uint8_t>(value(rng));
}

// Ruins the first count castles of a file of its kind: a type no game has and a name without end.
void RuinCastles(Bytes& bytes, FileKind kind, std::size_t count)
{
    for (std::size_t c = 0; c < count; ++c) {
        bytes[CastleAt(kind, c)] = 200;
        PutField(bytes, CastleAt(kind, c) + 84, 13, "", 0x01);
    }
}

using KindPair = std::tuple<FileKind, FileKind>; // the content's kind, the kind the name gives

class KindPairs : public ::testing::TestWithParam<KindPair> {};

TEST_P(KindPairs, TheContentsKindIsFoundAndTheRightNameNeverDoubted)
{
    const auto [actual, named] = GetParam();
    const FileKind expected = actual == named ? FileKind::None : actual;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Bytes bytes = sample::MakeSampleGame(actual, seed);
        EXPECT_EQ(BetterFittingKind(bytes, named), expected) << "seed " << seed;
        // A few hundred damaged bytes change neither answer.
        Scatter(bytes, 300, seed);
        EXPECT_EQ(BetterFittingKind(bytes, named), expected) << "seed " << seed << ", scattered";
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindPairs, ::testing::Combine(::testing::ValuesIn(AllKinds), ::testing::ValuesIn(AllKinds)),
                         [](const auto& info) {
                             return KindParamName(std::get<0>(info.param)) + "NamedAs" + KindParamName(std::get<1>(info.param));
                         });

class KindsNamed : public ::testing::TestWithParam<FileKind> {};

TEST_P(KindsNamed, ContentThatFitsNoKindBetterRaisesNoDoubt)
{
    const FileKind named = GetParam();
    std::mt19937 rng(static_cast<std::uint32_t>(named) + 11);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(BetterFittingKind(sample::MakeRandomGame(named, rng), named), FileKind::None) << "random file " << i;
    const Bytes zeros(sample::MakeSampleGame(FileKind::ExpansionCampaign).size(), 0);
    EXPECT_EQ(BetterFittingKind(zeros, named), FileKind::None);
}

TEST_P(KindsNamed, AGameWithManyOddRecordsKeepsItsName)
{
    // Forty castles make no sense in the named kind; the others do, so the name holds.
    const FileKind kind = GetParam();
    Bytes bytes = sample::MakeSampleGame(kind, 3);
    RuinCastles(bytes, kind, 40);
    EXPECT_EQ(BetterFittingKind(bytes, kind), FileKind::None);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindsNamed, ::testing::ValuesIn(AllKinds),
                         [](const auto& info) { return KindParamName(info.param); });

TEST(KindCheck, ImplausibleRecordsCountsEachFault)
{
    Bytes bytes = sample::MakeSampleGame(FileKind::StandardGame, 2);
    EXPECT_EQ(ImplausibleRecords(bytes, FileKind::StandardGame), 0U);
    bytes[CastleAt(FileKind::StandardGame, 0)] = 6;                          // type out of range
    bytes[CastleAt(FileKind::StandardGame, 1) + 25] = 6;                     // guild level out of range
    PutField(bytes, CastleAt(FileKind::StandardGame, 2) + 84, 13, "ABCDEFGHIJKLM"); // no NUL
    PutField(bytes, HeroAt(FileKind::StandardGame, 0) + 10, 13, "Lord\x07");        // a control character
    PutField(bytes, HeroAt(FileKind::StandardGame, 1) + 10, 13, "Caf\xe9");        // Latin-1 is text
    EXPECT_EQ(ImplausibleRecords(bytes, FileKind::StandardGame), 4U);
    bytes.resize(100);
    EXPECT_EQ(ImplausibleRecords(bytes, FileKind::StandardGame), 54U + 72U);
}

TEST(KindCheck, AFileTooShortForEveryOtherKindKeepsItsName)
{
    Bytes bytes = sample::MakeSampleGame(FileKind::StandardGame, 5);
    bytes.resize(LayoutFor(FileKind::StandardGame)->RequiredSize());
    RuinCastles(bytes, FileKind::StandardGame, 72);
    EXPECT_EQ(BetterFittingKind(bytes, FileKind::StandardGame), FileKind::None);
}

TEST(KindCheck, MessageNamesBothKinds)
{
    Fault mismatch{Failure::KindMismatch};
    mismatch.Path = "/s/A.GX3";
    mismatch.Kind = FileKind::ExpansionGame;
    mismatch.OtherKind = FileKind::StandardGame;
    EXPECT_EQ(cli::FailureText(mismatch),
              "[/s/A.GX3] looks like a Standard Game (.GM1 to .GM6), not an Expansion Game (.GX1 to .GX6) as its "
              "name says: read as that, its heroes and castles make no sense.");
}

// The document: a standard game renamed .GX3 opens, says what it is, and is never written.
TEST(KindCheck, TheDocumentOpensARenamedGameButDoesNotSaveIt)
{
    TempDir dir;
    const fs::path path = dir / "RENAMED.GX3";
    const Bytes original = sample::MakeSampleGame(FileKind::StandardGame, 4);
    WriteFile(path, original);

    GameData game;
    const Result opened = game.OpenPath(path.string());
    ASSERT_TRUE(opened) << Text(opened);
    EXPECT_THAT(WarningText(game.KindWarning()), HasSubstr("looks like a Standard Game"));
    game.Players()[0].Resources.Gold = 77;
    game.UncoverPuzzle();
    const Result saved = game.WriteAll(true);
    EXPECT_EQ(saved.What(), Result::Outcome::Failed);
    EXPECT_THAT(Text(saved), HasSubstr("looks like a Standard Game"));
    EXPECT_EQ(ReadFile(path), original);
    game.Close();

    // Named explicitly, the kind is taken as given.
    ASSERT_TRUE(game.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::ExpansionGame));
    EXPECT_EQ(WarningText(game.KindWarning()), "");
    EXPECT_EQ(game.Kind(), FileKind::ExpansionGame);
    game.Close();
    ASSERT_TRUE(game.OpenPath(path.string(), OpenMode::ReadOnly, FileKind::StandardGame));
    EXPECT_EQ(WarningText(game.KindWarning()), "");
    EXPECT_EQ(game.Kind(), FileKind::StandardGame);
}

} // namespace
} // namespace kesh::test
