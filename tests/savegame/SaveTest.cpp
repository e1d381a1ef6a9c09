// Saving. The resources of the shown player, saves that fail, and a file that another
// program changed after it was read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "HeldLock.h"
#include "TestSupport.h"
#include "savegame/GameData.h"
#include "Words.h"

namespace kesh::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class SavedGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir / NameFor(kind, "MY");
        original = sample::MakeSampleGame(kind, 17);
        WriteFile(path, original);
        const Result result = doc.OpenPath(path.string());
        ASSERT_TRUE(result.Ok()) << Text(result);
    }

    // The puzzle bytes of the file on disk.
    Bytes PuzzleOnDisk() const
    {
        const Bytes bytes = ReadFile(path);
        return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(KnownOf(kind).Puzzle),
                     bytes.begin() + static_cast<std::ptrdiff_t>(KnownOf(kind).Puzzle + 48));
    }
    // The original with the puzzle uncovered: the file after UncoverPuzzle and Save.
    Bytes Uncovered(Bytes bytes) const
    {
        for (std::size_t k = 0; k < 48; ++k)
            bytes[KnownOf(kind).Puzzle + k] = 1;
        return bytes;
    }

    FileKind kind = FileKind::StandardGame;
    TempDir dir;
    fs::path path;
    Bytes original;
    GameData doc;
};

// --- A player's resources ---------------------------------------------------------------------

TEST_F(SavedGame, TheSevenAmountsLandInTheirOwnFields)
{
    doc.Players()[1].Resources = ResourceSet{11, 22, 33, 44, 55, 66, 77};
    ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);

    Bytes expected = original;
    const std::size_t set = PlayerAt(kind, 1) + 139;
    for (std::size_t r = 0; r < 7; ++r)
        PutLe(expected, set + 4 * r, 11 * (r + 1), 4);
    const Bytes actual = ReadFile(path);
    EXPECT_EQ(FirstDifference(actual, expected), std::string::npos);
}

// --- Saves that fail --------------------------------------------------------------------------

TEST_F(SavedGame, AFailingWriteIsReportedAndTheSameDocumentSavesOnceWritingWorks)
{
    doc.UncoverPuzzle();
    Result result;
    {
        WriteLimit limit(100); // below every piece
        result = doc.WriteAll();
    }
    EXPECT_EQ(result.What(), Result::Outcome::Failed);
    EXPECT_FALSE(Text(result).empty());
    EXPECT_THAT(Text(result), Not(HasSubstr("successfully saved")));
    EXPECT_THAT(Text(result), HasSubstr(std::strerror(EFBIG)));
    EXPECT_EQ(ReadFile(path), original);

    // Once writing works again the same document saves.
    const Result retry = doc.WriteAll();
    ASSERT_EQ(retry.What(), Result::Outcome::Done) << Text(retry);
    EXPECT_EQ(ReadFile(path), Uncovered(original));
}

// A write that fails half-way leaves some of the document's own bytes on disk. That is not a
// change by another program: the next save must not call it one, and must complete the file.
TEST_F(SavedGame, ARetryAfterAWriteThatFailedHalfWaySaves)
{
    doc.Heroes()[0].Experience = 123456;
    doc.UncoverPuzzle();
    Result result;
    {
        // Inside the hero region: the first records are written, the rest and the puzzle not.
        WriteLimit limit(KnownOf(kind).HeroBase + 2000);
        result = doc.WriteAll();
    }
    EXPECT_EQ(result.What(), Result::Outcome::Failed);
    EXPECT_THAT(Text(result), Not(HasSubstr("successfully saved")));

    const Result retry = doc.WriteAll();
    EXPECT_EQ(retry.What(), Result::Outcome::Done) << Text(retry);
    Bytes expected = Uncovered(original);
    PutLe(expected, HeroAt(kind, 0) + 57, 123456, 4);
    EXPECT_EQ(FirstDifference(ReadFile(path), expected), std::string::npos);
}

// A file with holes needs new blocks even where a save does not extend it. When the disk has
// none left, the save fails before it writes anything.
TEST_F(SavedGame, AFullDiskFailsTheSaveBeforeAnyByteChanges)
{
    doc.Heroes()[2].Experience = 7777;
    doc.UncoverPuzzle();
    Result result;
    {
        FullDisk full;
        result = doc.WriteAll();
    }
    EXPECT_EQ(result.What(), Result::Outcome::Failed);
    EXPECT_THAT(Text(result), HasSubstr(path.string()));
    EXPECT_THAT(Text(result), HasSubstr(std::strerror(ENOSPC)));
    EXPECT_EQ(ReadFile(path), original);

    ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
    Bytes expected = Uncovered(original);
    PutLe(expected, HeroAt(kind, 2) + 57, 7777, 4);
    EXPECT_EQ(FirstDifference(ReadFile(path), expected), std::string::npos);
}

TEST_F(SavedGame, AGameOpenedForReadingOnlyIsNotSaved)
{
    doc.Close();
    ASSERT_TRUE(doc.OpenPath(path.string(), OpenMode::ReadOnly));
    doc.UncoverPuzzle();
    doc.Players()[0].Resources.Gold = 999;
    const Result result = doc.WriteAll();
    EXPECT_EQ(result.What(), Result::Outcome::Failed);
    EXPECT_FALSE(Text(result).empty());
    EXPECT_THAT(Text(result), HasSubstr(path.string()));
    EXPECT_THAT(Text(result), Not(HasSubstr("successfully saved")));
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(SavedGame, NothingIsSavedWithoutAnOpenGame)
{
    doc.Close();
    const Result result = doc.WriteAll();
    EXPECT_EQ(result.What(), Result::Outcome::Failed);
    EXPECT_FALSE(Text(result).empty());
    doc.UncoverPuzzle(); // no effect without a game
    EXPECT_EQ(ReadFile(path), original);
}

// --- Another program changed the file ---------------------------------------------------------

TEST_F(SavedGame, AnotherWriteOutsideThePiecesIsNoticedAndKept)
{
    doc.UncoverPuzzle();
    // Byte 20 of the header and byte 5 of hero 3's block: no listed piece.
    PatchFile(path, 20, {0xEE});
    PatchFile(path, HeroAt(kind, 3) + 5, {0xDD});
    Bytes external = original;
    external[20] = 0xEE;
    external[HeroAt(kind, 3) + 5] = 0xDD;

    const Result first = doc.WriteAll();
    EXPECT_EQ(first.What(), Result::Outcome::ChangedOnDisk);
    EXPECT_FALSE(Text(first).empty());
    EXPECT_EQ(ReadFile(path), external) << "nothing may be written when the file changed";

    const Result second = doc.WriteAll(true);
    ASSERT_EQ(second.What(), Result::Outcome::Done) << Text(second);
    EXPECT_EQ(ReadFile(path), Uncovered(external));
}

TEST_F(SavedGame, AnotherWriteInsideAPieceIsNoticedAndReplacedOnRequest)
{
    doc.Players()[0].Resources.Gold = 4242;
    PatchFile(path, PlayerAt(kind, 0) + 139 + 24, {1, 2, 3, 4});
    Bytes external = original;
    PutLe(external, PlayerAt(kind, 0) + 139 + 24, 0x04030201, 4);

    EXPECT_EQ(doc.WriteAll().What(), Result::Outcome::ChangedOnDisk);
    EXPECT_EQ(ReadFile(path), external);
    ASSERT_EQ(doc.WriteAll(true).What(), Result::Outcome::Done);
    Bytes expected = original;
    PutLe(expected, PlayerAt(kind, 0) + 139 + 24, 4242, 4);
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(SavedGame, AnotherWriteThatRestoresTheBytesIsNoChange)
{
    doc.UncoverPuzzle();
    PatchFile(path, 20, {static_cast<std::uint8_t>(original[20] ^ 0xFF)});
    PatchFile(path, 20, {original[20]});
    const Result result = doc.WriteAll();
    EXPECT_EQ(result.What(), Result::Outcome::Done) << Text(result);
}

TEST_F(SavedGame, SavingTwiceInARowIsNoChangeOnDisk)
{
    doc.UncoverPuzzle();
    ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
    doc.Heroes()[5].Attack = 99;
    const Result second = doc.WriteAll();
    ASSERT_EQ(second.What(), Result::Outcome::Done) << Text(second);
    Bytes expected = Uncovered(original);
    expected[HeroAt(kind, 5) + 63] = 99;
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(SavedGame, AFileCutShortByAnotherProgramIsNeverExtended)
{
    doc.UncoverPuzzle();
    const std::size_t cut = KnownOf(kind).Puzzle - 10;
    fs::resize_file(path, cut);
    for (const bool overwrite : {false, true}) {
        const Result result = doc.WriteAll(overwrite);
        EXPECT_NE(result.What(), Result::Outcome::Done);
        EXPECT_FALSE(Text(result).empty());
        EXPECT_EQ(fs::file_size(path), cut);
    }
    const Bytes actual = ReadFile(path);
    EXPECT_TRUE(std::equal(actual.begin(), actual.end(), original.begin())) << "nothing may be written";
}

TEST_F(SavedGame, AFileGrownByAnotherProgramKeepsItsLength)
{
    doc.UncoverPuzzle();
    {
        std::ofstream append(path, std::ios::binary | std::ios::app);
        append << "MORE";
    }
    EXPECT_EQ(doc.WriteAll().What(), Result::Outcome::ChangedOnDisk);
    ASSERT_EQ(doc.WriteAll(true).What(), Result::Outcome::Done);
    Bytes expected = Uncovered(original);
    expected.insert(expected.end(), {'M', 'O', 'R', 'E'});
    EXPECT_EQ(ReadFile(path), expected);
}

// The user answers "overwrite": the fields the user changed are written, and every other byte
// keeps what the other program wrote, also in the records the user edited.
TEST_F(SavedGame, OverwritingWritesOnlyTheFieldsTheUserChanged)
{
    doc.Heroes()[3].Attack = 77;
    doc.Players()[1].Resources.Gold = 5555;
    doc.Castles()[2].ArmyCounts[1] = 321;
    Bytes external = original;
    external[HeroAt(kind, 3) + 64] = 12;               // the same hero's defense
    PutLe(external, PlayerAt(kind, 1) + 139, 999, 4);  // the same player's wood
    PutLe(external, CastleAt(kind, 2) + 10 + 6, 44, 2); // the same castle's fourth army slot
    PutLe(external, HeroAt(kind, 9) + 57, 424242, 4);   // another hero
    external[20] = 0xEE;                                // the header
    PatchFile(path, 0, external);

    ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::ChangedOnDisk);
    const Result result = doc.WriteAll(true);
    ASSERT_EQ(result.What(), Result::Outcome::Done) << Text(result);

    Bytes expected = external;
    expected[HeroAt(kind, 3) + 63] = 77;
    PutLe(expected, PlayerAt(kind, 1) + 139 + 24, 5555, 4);
    PutLe(expected, CastleAt(kind, 2) + 10 + 2, 321, 2);
    EXPECT_EQ(FirstDifference(ReadFile(path), expected), std::string::npos);

    // The document now holds the other program's values too, and a later save keeps them.
    EXPECT_EQ(doc.Heroes()[9].Experience, 424242);
    EXPECT_EQ(doc.Players()[1].Resources.Wood, 999);
    doc.Heroes()[0].Knowledge = 5;
    ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
    expected[HeroAt(kind, 0) + 66] = 5;
    EXPECT_EQ(FirstDifference(ReadFile(path), expected), std::string::npos);
}

// What another program (the game itself, which takes no lock) writes in the moment between a
// save's read and its write, and the room each save asked for.
struct InTheMoment {
    static inline fs::path Path;
    static inline std::vector<std::pair<std::size_t, Bytes>> Patches;
    static inline std::vector<std::pair<std::int64_t, std::int64_t>> Reserved;

    static int Reserve(int, std::int64_t offset, std::int64_t length)
    {
        for (const auto& [at, bytes] : Patches)
            PatchFile(Path, at, bytes);
        Patches.clear();
        Reserved.emplace_back(offset, length);
        return 0;
    }
};

TEST_F(SavedGame, ASaveWritesOnlyTheBytesThatDifferFromTheDisk)
{
    doc.Heroes()[3].Attack = 77;
    doc.Castles()[5].ArmyCounts[1] = 1234;
    InTheMoment::Path = path;
    InTheMoment::Patches = {
        {HeroAt(kind, 9) + 57, {0x11, 0x22, 0x33, 0x44}}, // another hero's experience
        {HeroAt(kind, 3) + 64, {9}},                      // the same hero's defense, next to attack
        {CastleAt(kind, 40) + 50, {0xAB}},                // between a castle's fields
    };
    InTheMoment::Reserved.clear();
    const SpaceReserver previous = SetSpaceReserver(InTheMoment::Reserve);
    const Result result = doc.WriteAll();
    SetSpaceReserver(previous);
    ASSERT_EQ(result.What(), Result::Outcome::Done) << Text(result);

    Bytes expected = original;
    PutLe(expected, HeroAt(kind, 9) + 57, 0x44332211, 4);
    expected[HeroAt(kind, 3) + 64] = 9;
    expected[CastleAt(kind, 40) + 50] = 0xAB;
    expected[HeroAt(kind, 3) + 63] = 77;
    PutLe(expected, CastleAt(kind, 5) + 5 + 5 + 2, 1234, 2);
    EXPECT_EQ(FirstDifference(ReadFile(path), expected), std::string::npos);

    // Room was asked for no more than the bytes that changed.
    std::int64_t reserved = 0;
    for (const auto& [offset, length] : InTheMoment::Reserved)
        reserved += length;
    EXPECT_GE(reserved, 1);
    EXPECT_LE(reserved, 3);
}

// --- Another program saving at the same time --------------------------------------------------

TEST_F(SavedGame, ASaveWaitsWhileAnotherProgramSavesAndReleasesTheLockAfterwards)
{
    doc.UncoverPuzzle();
    HeldLock other(path);
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.Release();
    });
    const auto start = std::chrono::steady_clock::now();
    const Result result = doc.WriteAll();
    const auto waited = std::chrono::steady_clock::now() - start;
    release.join();

    ASSERT_EQ(result.What(), Result::Outcome::Done) << Text(result);
    EXPECT_GE(waited, std::chrono::milliseconds(150));
    EXPECT_EQ(ReadFile(path), Uncovered(original));
    EXPECT_TRUE(IsLockFree(path));
}

TEST_F(SavedGame, ASaveThatCannotGetTheLockWritesNothing)
{
    doc.UncoverPuzzle();
    {
        // Held by a raw lock, and by a document opened for an edit of its own.
        HeldLock other(path);
        const Result result = doc.WriteAll(false, {.LockPatience = std::chrono::milliseconds(50)});
        EXPECT_EQ(result.What(), Result::Outcome::Failed);
        EXPECT_THAT(Text(result), HasSubstr(path.string()));
        EXPECT_THAT(Text(result), HasSubstr("another program is saving it"));
    }
    {
        GameData editor;
        ASSERT_TRUE(editor.OpenPath(path.string(), OpenMode::ReadWriteLocked));
        EXPECT_EQ(doc.WriteAll(false, {.LockPatience = std::chrono::milliseconds(50)}).What(), Result::Outcome::Failed);
        EXPECT_EQ(ReadFile(path), original);
    }
    ASSERT_EQ(doc.WriteAll(false, {.LockPatience = std::chrono::milliseconds(50)}).What(), Result::Outcome::Done);
    EXPECT_EQ(ReadFile(path), Uncovered(original));
}

// Another program (the game itself, say) replaces the file by a new one of the same name, or
// deletes it. A save must not then report success while the file at the path lacks the edits.
TEST_F(SavedGame, AReplacedFileIsAskedAboutAndThenOverwrittenAtItsPath)
{
    KESH_SKIP_ON_WINDOWS("Windows lets no program put another file in the place of one that is open");
    doc.UncoverPuzzle();
    const Bytes replacement = sample::MakeSampleGame(kind, 99);
    WriteFile(dir / "NEW.tmp", replacement);
    fs::rename(dir / "NEW.tmp", path);

    EXPECT_EQ(doc.WriteAll().What(), Result::Outcome::ChangedOnDisk);
    EXPECT_EQ(ReadFile(path), replacement);
    const Result overwrite = doc.WriteAll(true);
    ASSERT_EQ(overwrite.What(), Result::Outcome::Done) << Text(overwrite);
    // The records Kesh holds, written into the new file; its other bytes kept.
    const Bytes after = ReadFile(path);
    EXPECT_EQ(after.size(), replacement.size());
    EXPECT_EQ(Bytes(after.begin() + KnownOf(kind).Puzzle, after.begin() + KnownOf(kind).Puzzle + 48), Bytes(48, 1));
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 600, replacement.begin()));
}

TEST_F(SavedGame, ADeletedFileIsNotReportedSaved)
{
    // Windows takes the name away or refuses to open it again; Wine keeps it, as the same file,
    // until the last program closes it, and does not tell that it is to be deleted.
    if (UnderWine())
        GTEST_SKIP() << "Wine keeps a deleted file's name while it is open and does not report the deletion";
    doc.UncoverPuzzle();
    fs::remove(path);
    const Result result = doc.WriteAll();
    EXPECT_NE(result.What(), Result::Outcome::Done) << "the file at " << path << " no longer exists";
}

} // namespace
} // namespace kesh::test
