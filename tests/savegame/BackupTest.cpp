// The backup copy made when a game is opened with backups on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include <unistd.h>

#include "TestSupport.h"
#include "savegame/GameData.h"

namespace kesh::test {
namespace {

using ::testing::HasSubstr;

TEST(Backup, IsAByteForByteCopyBesideTheFile)
{
    for (const FileKind kind : AllKinds) {
        SCOPED_TRACE(KindName(kind));
        TempDir dir;
        const fs::path path = dir / NameFor(kind, "MY");
        const Bytes bytes = sample::MakeSampleGame(kind, 8);
        WriteFile(path, bytes);
        GameData doc(dir.Path().string());
        doc.Settings.MakeBackups = 1;
        const OpenResult result = doc.OpenPath(path.string());
        ASSERT_TRUE(result.Opened) << result.Error;
        EXPECT_EQ(result.BackupError, "");
        ASSERT_TRUE(fs::exists(dir / "MY.bak"));
        EXPECT_EQ(ReadFile(dir / "MY.bak"), bytes);
    }
}

TEST(Backup, NoBackupWhenBackupsAreOff)
{
    TempDir dir;
    const fs::path path = dir / "MY.GM1";
    WriteFile(path, sample::MakeSampleGame(FileKind::StandardGame, 8));
    GameData doc(dir.Path().string());
    doc.Settings.MakeBackups = 0;
    ASSERT_TRUE(doc.OpenPath(path.string()).Opened);
    EXPECT_FALSE(fs::exists(dir / "MY.bak"));
}

TEST(Backup, AFileOf30000BytesGivesABackupOf30000Bytes)
{
    TempDir dir;
    const fs::path path = dir / "BIG.GM2";
    Bytes bytes = sample::MakeSampleGame(FileKind::StandardGame, 8);
    bytes.resize(30000, 0x5A);
    WriteFile(path, bytes);
    GameData doc(dir.Path().string());
    doc.Settings.MakeBackups = 1;
    ASSERT_TRUE(doc.OpenPath(path.string()).Opened);
    EXPECT_EQ(fs::file_size(dir / "BIG.bak"), 30000u);
    EXPECT_EQ(ReadFile(dir / "BIG.bak"), bytes);
}

TEST(Backup, IsTheFileBeforeThisOpenAndNotAfterTheSave)
{
    TempDir dir;
    const fs::path path = dir / "MY.GX4";
    const Bytes bytes = sample::MakeSampleGame(FileKind::ExpansionGame, 8);
    WriteFile(path, bytes);
    GameData doc(dir.Path().string());
    doc.Settings.MakeBackups = 1;
    ASSERT_TRUE(doc.OpenPath(path.string()).Opened);
    doc.UncoverPuzzle();
    ASSERT_EQ(doc.WriteAll().Status, SaveStatus::Saved);
    EXPECT_EQ(ReadFile(dir / "MY.bak"), bytes);
    EXPECT_NE(ReadFile(path), bytes);
}

TEST(Backup, OpeningMyGmcReplacesTheBackupOfMyGm1)
{
    TempDir dir;
    const Bytes game = sample::MakeSampleGame(FileKind::StandardGame, 1);
    const Bytes campaign = sample::MakeSampleGame(FileKind::StandardCampaign, 2);
    WriteFile(dir / "MY.GM1", game);
    WriteFile(dir / "MY.GMC", campaign);
    GameData doc(dir.Path().string());
    doc.Settings.MakeBackups = 1;
    ASSERT_TRUE(doc.OpenPath((dir / "MY.GM1").string()).Opened);
    EXPECT_EQ(ReadFile(dir / "MY.bak"), game);
    doc.Close();
    ASSERT_TRUE(doc.OpenPath((dir / "MY.GMC").string()).Opened);
    EXPECT_EQ(ReadFile(dir / "MY.bak"), campaign);
}

TEST(Backup, ADotInTheFolderNameIsKept)
{
    TempDir dir;
    fs::create_directory(dir / "saves.old");
    const fs::path path = dir / "saves.old" / "MY.GXC";
    const Bytes bytes = sample::MakeSampleGame(FileKind::ExpansionCampaign, 1);
    WriteFile(path, bytes);
    GameData doc(dir.Path().string());
    doc.Settings.MakeBackups = 1;
    ASSERT_TRUE(doc.OpenPath(path.string()).Opened);
    EXPECT_EQ(ReadFile(dir / "saves.old" / "MY.bak"), bytes);
    EXPECT_FALSE(fs::exists(dir / "saves.bak"));
}

// The backup cannot be created: its name is taken by a folder, which no one can open as a file,
// root included.
TEST(Backup, ABackupThatCannotBeCreatedIsReportedAndTheFileStillOpens)
{
    TempDir dir;
    const fs::path path = dir / "MY.GM1";
    const Bytes bytes = sample::MakeSampleGame(FileKind::StandardGame, 1);
    WriteFile(path, bytes);
    fs::create_directory(dir / "MY.bak");
    GameData doc(dir.Path().string());
    doc.Settings.MakeBackups = 1;
    const OpenResult result = doc.OpenPath(path.string());
    ASSERT_TRUE(result.Opened) << result.Error;
    EXPECT_EQ(result.Error, "");
    const std::string backup = (dir / "MY.bak").string();
    EXPECT_EQ(result.BackupError, "Error [" + std::to_string(EISDIR) + "]: Cannot create [" + backup + "] for backup");
    EXPECT_TRUE(doc.IsParsed());
    EXPECT_EQ(doc.NamedPlayerCount(), 4);
    EXPECT_EQ(ReadFile(path), bytes);
}

TEST(Backup, AReadOnlyBackupIsReportedAndTheFileStillOpens)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, which may replace a read-only file; the folder variant covers root";
    TempDir dir;
    const fs::path path = dir / "MY.GM1";
    WriteFile(path, sample::MakeSampleGame(FileKind::StandardGame, 1));
    WriteFile(dir / "MY.bak", {1, 2, 3});
    fs::permissions(dir / "MY.bak", fs::perms::owner_read);
    GameData doc(dir.Path().string());
    doc.Settings.MakeBackups = 1;
    const OpenResult result = doc.OpenPath(path.string());
    ASSERT_TRUE(result.Opened) << result.Error;
    EXPECT_EQ(result.BackupError,
              "Error [" + std::to_string(EACCES) + "]: Cannot create [" + (dir / "MY.bak").string() + "] for backup");
    EXPECT_EQ(ReadFile(dir / "MY.bak"), (Bytes{1, 2, 3}));
}

} // namespace
} // namespace kesh::test
