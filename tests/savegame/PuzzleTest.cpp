// Uncover Puzzle.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "savegame/GameData.h"

namespace kesh::test {
namespace {

// A game of the kind whose puzzle has exactly ten uncovered pieces.
Bytes TenPiecesUncovered(FileKind kind)
{
    Bytes bytes = sample::MakeSampleGame(kind, 12);
    // Sets pieces 0, 5, 10 and so on up to 45, which makes ten ones among the 48, and clears the
    // others whatever the sample held.
    for (std::size_t k = 0; k < 48; ++k)
        bytes[KnownOf(kind).Puzzle + k] = k % 5 == 0 && k < 50 ? 1 : 0;
    return bytes;
}

TEST(UncoverPuzzle, Writes48OnesAtThePuzzleOffsetAndNothingElse)
{
    for (const FileKind kind : AllKinds) {
        SCOPED_TRACE(KindName(kind));
        TempDir dir;
        const fs::path path = dir / NameFor(kind);
        const Bytes original = TenPiecesUncovered(kind);
        WriteFile(path, original);
        GameData doc;
        ASSERT_TRUE(doc.OpenPath(path.string()));
        // Ten before the call shows that the open read the pieces from the file, and that the call
        // below has 38 left to change.
        EXPECT_EQ(std::count(doc.Puzzle().begin(), doc.Puzzle().end(), 1), 10);
        doc.UncoverPuzzle();
        for (const std::uint8_t piece : doc.Puzzle())
            EXPECT_EQ(piece, 1);
        EXPECT_EQ(ReadFile(path), original) << "nothing is written before Save";

        ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
        // The expected file is the original with just the 48 puzzle bytes set, so a stray write
        // before, after or far from them would be reported.
        Bytes expected = original;
        std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(KnownOf(kind).Puzzle), 48, std::uint8_t{1});
        EXPECT_EQ(FirstDifference(ReadFile(path), expected), std::string::npos);
    }
}

TEST(UncoverPuzzle, TheEdgeCaseOffsets)
{
    // The first two lines pin the tests' own table and the next two the program's layout, so
    // neither can drift without the other.
    EXPECT_EQ(KnownOf(FileKind::StandardGame).Puzzle, 23693u);
    EXPECT_EQ(KnownOf(FileKind::ExpansionGame).Puzzle, 24475u);
    EXPECT_EQ(LayoutFor(FileKind::StandardGame)->PuzzleOffset, 23693);
    EXPECT_EQ(LayoutFor(FileKind::ExpansionGame)->PuzzleOffset, 24475);
}

TEST(UncoverPuzzle, TwiceIsTheSameAsOnce)
{
    const FileKind kind = FileKind::ExpansionGame;
    TempDir dir;
    const Bytes original = TenPiecesUncovered(kind);
    WriteFile(dir / "ONCE.GX1", original);
    WriteFile(dir / "TWICE.GX1", original);
    {
        // Each document lives in its own block, so both are destroyed before the two files are
        // compared.
        GameData doc;
        ASSERT_TRUE(doc.OpenPath((dir / "ONCE.GX1").string()));
        doc.UncoverPuzzle();
        ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
    }
    {
        GameData doc;
        ASSERT_TRUE(doc.OpenPath((dir / "TWICE.GX1").string()));
        doc.UncoverPuzzle();
        // This call finds all 48 pieces at 1 already and must leave them so, not switch them back.
        doc.UncoverPuzzle();
        ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
    }
    EXPECT_EQ(ReadFile(dir / "ONCE.GX1"), ReadFile(dir / "TWICE.GX1"));
}

TEST(UncoverPuzzle, ClosingWithoutSavingDiscardsIt)
{
    const FileKind kind = FileKind::StandardCampaign;
    TempDir dir;
    const fs::path path = dir / NameFor(kind);
    const Bytes original = TenPiecesUncovered(kind);
    WriteFile(path, original);
    GameData doc;
    ASSERT_TRUE(doc.OpenPath(path.string()));
    doc.UncoverPuzzle();
    doc.Close();
    EXPECT_EQ(ReadFile(path), original);
    // The same document object is opened again, so pieces left over from before the close would
    // give 48 here, not 10.
    ASSERT_TRUE(doc.OpenPath(path.string()));
    EXPECT_EQ(std::count(doc.Puzzle().begin(), doc.Puzzle().end(), 1), 10);
}

} // namespace
} // namespace kesh::test
