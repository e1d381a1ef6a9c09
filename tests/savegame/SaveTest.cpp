// Saving. The resources of the shown player, saves that fail, and a file that another
// program changed after it was read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

#include "TestSupport.h"
#include "savegame/GameData.h"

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
        const OpenResult result = doc.OpenPath(path.string());
        ASSERT_TRUE(result.Opened) << result.Error;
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
    GameData doc{dir.Path().string()};
};

// --- The shown player's resources -------------------------------------------------------------

TEST_F(SavedGame, TheSevenAmountsLandInTheirOwnFields)
{
    doc.SelectPlayer(1);
    const ResourceSet shown{11, 22, 33, 44, 55, 66, 77};
    EXPECT_TRUE(doc.CheckResources(shown));
    doc.CommitResources(shown);
    ASSERT_EQ(doc.WriteAll().Status, SaveStatus::Saved);
    EXPECT_FALSE(doc.Dirty());

    Bytes expected = original;
    const std::size_t set = PlayerAt(kind, 1) + 139;
    for (std::size_t r = 0; r < 7; ++r)
        PutLe(expected, set + 4 * r, 11 * (r + 1), 4);
    const Bytes actual = ReadFile(path);
    EXPECT_EQ(FirstDifference(actual, expected), std::string::npos);
}

TEST_F(SavedGame, UnchangedAmountsDoNotMakeTheGameDirty)
{
    doc.SelectPlayer(2);
    ASSERT_NE(doc.CurrentPlayer(), nullptr);
    EXPECT_FALSE(doc.CheckResources(doc.CurrentPlayer()->Resources));
    EXPECT_FALSE(doc.Dirty());
    ResourceSet changed = doc.CurrentPlayer()->Resources;
    changed.Gold += 1;
    EXPECT_TRUE(doc.CheckResources(changed));
    EXPECT_TRUE(doc.Dirty());
    // Dirty is only ever set by the check, never cleared.
    EXPECT_TRUE(doc.CheckResources(doc.CurrentPlayer()->Resources));
}

TEST_F(SavedGame, AmountsOfAnotherPlayerAreNotKeptWhenAPlayerIsChosen)
{
    doc.SelectPlayer(0);
    const ResourceSet before = doc.Players()[0].Resources;
    ResourceSet typed = before;
    typed.Wood += 5;
    doc.CheckResources(typed);
    doc.SelectPlayer(3);
    ASSERT_NE(doc.PlayerScratch(), nullptr);
    EXPECT_TRUE(doc.PlayerScratch()->SameAs(doc.Players()[3]));
    EXPECT_EQ(doc.Players()[0].Resources, before);
}

// --- Saves that fail --------------------------------------------------------------------------

// Lowers the process's file size limit for the time of a test: a write at or beyond the limit
// fails with EFBIG, for root as for anyone, and SIGXFSZ is ignored so that it only fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = limit;
        active_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { Lift(); }
    void Lift()
    {
        if (active_)
            ::setrlimit(RLIMIT_FSIZE, &previous_);
        active_ = false;
        if (previousHandler_ != SIG_ERR) {
            std::signal(SIGXFSZ, previousHandler_);
            previousHandler_ = SIG_ERR;
        }
    }
    bool Active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_ERR;
    bool active_ = false;
};

TEST_F(SavedGame, AFailingWriteIsReportedAndKeepsTheGameDirty)
{
    doc.UncoverPuzzle();
    SaveResult result;
    {
        FileSizeLimit limit(100); // below every piece
        ASSERT_TRUE(limit.Active());
        result = doc.WriteAll();
    }
    EXPECT_EQ(result.Status, SaveStatus::Failed);
    EXPECT_FALSE(result.Message.empty());
    EXPECT_THAT(result.Message, Not(HasSubstr("successfully saved")));
    EXPECT_THAT(result.Message, HasSubstr(std::strerror(EFBIG)));
    EXPECT_TRUE(doc.Dirty());
    EXPECT_EQ(ReadFile(path), original);

    // Once writing works again the same document saves.
    const SaveResult retry = doc.WriteAll();
    ASSERT_EQ(retry.Status, SaveStatus::Saved) << retry.Message;
    EXPECT_FALSE(doc.Dirty());
    EXPECT_EQ(ReadFile(path), Uncovered(original));
}

// A write that fails half-way leaves some of the document's own bytes on disk. That is not a
// change by another program: the next save must not call it one, and must complete the file.
TEST_F(SavedGame, ARetryAfterAWriteThatFailedHalfWaySaves)
{
    doc.Heroes()[0].Experience = 123456;
    doc.UncoverPuzzle();
    SaveResult result;
    {
        // Inside the hero region: the first records are written, the rest and the puzzle not.
        FileSizeLimit limit(KnownOf(kind).HeroBase + 2000);
        ASSERT_TRUE(limit.Active());
        result = doc.WriteAll();
    }
    EXPECT_EQ(result.Status, SaveStatus::Failed);
    EXPECT_THAT(result.Message, Not(HasSubstr("successfully saved")));
    EXPECT_TRUE(doc.Dirty());

    const SaveResult retry = doc.WriteAll();
    EXPECT_EQ(retry.Status, SaveStatus::Saved) << retry.Message;
    EXPECT_FALSE(doc.Dirty());
    Bytes expected = Uncovered(original);
    PutLe(expected, HeroAt(kind, 0) + 57, 123456, 4);
    EXPECT_EQ(FirstDifference(ReadFile(path), expected), std::string::npos);
}

TEST_F(SavedGame, AGameOpenedForReadingOnlyIsNotSaved)
{
    doc.Close();
    ASSERT_TRUE(doc.OpenPath(path.string(), OpenMode::ReadOnly).Opened);
    doc.UncoverPuzzle();
    doc.Players()[0].Resources.Gold = 999;
    const SaveResult result = doc.WriteAll();
    EXPECT_EQ(result.Status, SaveStatus::Failed);
    EXPECT_FALSE(result.Message.empty());
    EXPECT_THAT(result.Message, HasSubstr(path.string()));
    EXPECT_THAT(result.Message, Not(HasSubstr("successfully saved")));
    EXPECT_TRUE(doc.Dirty());
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(SavedGame, NothingIsSavedWithoutAnOpenGame)
{
    doc.Close();
    const SaveResult result = doc.WriteAll();
    EXPECT_EQ(result.Status, SaveStatus::Failed);
    EXPECT_FALSE(result.Message.empty());
    doc.UncoverPuzzle(); // no effect without a game
    EXPECT_FALSE(doc.Dirty());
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

    const SaveResult first = doc.WriteAll();
    EXPECT_EQ(first.Status, SaveStatus::ChangedOnDisk);
    EXPECT_FALSE(first.Message.empty());
    EXPECT_TRUE(doc.Dirty());
    EXPECT_EQ(ReadFile(path), external) << "nothing may be written when the file changed";

    const SaveResult second = doc.WriteAll(true);
    ASSERT_EQ(second.Status, SaveStatus::Saved) << second.Message;
    EXPECT_FALSE(doc.Dirty());
    EXPECT_EQ(ReadFile(path), Uncovered(external));
}

TEST_F(SavedGame, AnotherWriteInsideAPieceIsNoticedAndReplacedOnRequest)
{
    doc.Players()[0].Resources.Gold = 4242;
    doc.SetDirty();
    PatchFile(path, PlayerAt(kind, 0) + 139 + 24, {1, 2, 3, 4});
    Bytes external = original;
    PutLe(external, PlayerAt(kind, 0) + 139 + 24, 0x04030201, 4);

    EXPECT_EQ(doc.WriteAll().Status, SaveStatus::ChangedOnDisk);
    EXPECT_EQ(ReadFile(path), external);
    ASSERT_EQ(doc.WriteAll(true).Status, SaveStatus::Saved);
    Bytes expected = original;
    PutLe(expected, PlayerAt(kind, 0) + 139 + 24, 4242, 4);
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(SavedGame, AnotherWriteThatRestoresTheBytesIsNoChange)
{
    doc.UncoverPuzzle();
    PatchFile(path, 20, {static_cast<std::uint8_t>(original[20] ^ 0xFF)});
    PatchFile(path, 20, {original[20]});
    EXPECT_EQ(doc.WriteAll().Status, SaveStatus::Saved);
}

TEST_F(SavedGame, SavingTwiceInARowIsNoChangeOnDisk)
{
    doc.UncoverPuzzle();
    ASSERT_EQ(doc.WriteAll().Status, SaveStatus::Saved);
    doc.Heroes()[5].Attack = 99;
    doc.SetDirty();
    const SaveResult second = doc.WriteAll();
    ASSERT_EQ(second.Status, SaveStatus::Saved) << second.Message;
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
        const SaveResult result = doc.WriteAll(overwrite);
        EXPECT_NE(result.Status, SaveStatus::Saved);
        EXPECT_FALSE(result.Message.empty());
        EXPECT_TRUE(doc.Dirty());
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
    EXPECT_EQ(doc.WriteAll().Status, SaveStatus::ChangedOnDisk);
    ASSERT_EQ(doc.WriteAll(true).Status, SaveStatus::Saved);
    Bytes expected = Uncovered(original);
    expected.insert(expected.end(), {'M', 'O', 'R', 'E'});
    EXPECT_EQ(ReadFile(path), expected);
}

// Another program (the game itself, say) replaces the file by a new one of the same name, or
// deletes it. A save must not then report success while the file at the path lacks the edits.
TEST_F(SavedGame, AReplacedFileIsNotReportedSavedWithoutTheEdits)
{
    doc.UncoverPuzzle();
    const Bytes replacement = sample::MakeSampleGame(kind, 99);
    WriteFile(dir / "NEW.tmp", replacement);
    fs::rename(dir / "NEW.tmp", path);

    const SaveResult result = doc.WriteAll();
    if (result.Status == SaveStatus::Saved) {
        EXPECT_EQ(ReadFile(path), Uncovered(replacement)) << "reported saved, but the file at the path lacks the edits";
    } else {
        EXPECT_TRUE(doc.Dirty());
        EXPECT_EQ(ReadFile(path), replacement);
    }
}

TEST_F(SavedGame, AReplacedFileIsAskedAboutAndThenOverwrittenAtItsPath)
{
    doc.UncoverPuzzle();
    const Bytes replacement = sample::MakeSampleGame(kind, 99);
    WriteFile(dir / "NEW.tmp", replacement);
    fs::rename(dir / "NEW.tmp", path);

    EXPECT_EQ(doc.WriteAll().Status, SaveStatus::ChangedOnDisk);
    EXPECT_EQ(ReadFile(path), replacement);
    const SaveResult overwrite = doc.WriteAll(true);
    ASSERT_EQ(overwrite.Status, SaveStatus::Saved) << overwrite.Message;
    EXPECT_FALSE(doc.Dirty());
    // The records Kesh holds, written into the new file; its other bytes kept.
    const Bytes after = ReadFile(path);
    EXPECT_EQ(after.size(), replacement.size());
    EXPECT_EQ(Bytes(after.begin() + KnownOf(kind).Puzzle, after.begin() + KnownOf(kind).Puzzle + 48), Bytes(48, 1));
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 600, replacement.begin()));
}

TEST_F(SavedGame, ADeletedFileIsNotReportedSaved)
{
    doc.UncoverPuzzle();
    fs::remove(path);
    const SaveResult result = doc.WriteAll();
    EXPECT_NE(result.Status, SaveStatus::Saved) << "the file at " << path << " no longer exists";
    EXPECT_TRUE(doc.Dirty());
}

} // namespace
} // namespace kesh::test
