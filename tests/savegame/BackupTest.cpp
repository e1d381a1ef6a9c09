// The backup copy made when a game is opened with backups on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>

#include "TestSupport.h"
#include "savegame/GameData.h"
#include "Words.h"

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
        GameData doc;
        const Result result = doc.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true});
        ASSERT_TRUE(result.Ok()) << Text(result);
        EXPECT_EQ(WarningText(result), "");
        ASSERT_TRUE(fs::exists(dir / "MY.bak"));
        EXPECT_EQ(ReadFile(dir / "MY.bak"), bytes);
    }
}

TEST(Backup, NoBackupWhenBackupsAreOff)
{
    TempDir dir;
    const fs::path path = dir / "MY.GM1";
    WriteFile(path, sample::MakeSampleGame(FileKind::StandardGame, 8));
    GameData doc;
    ASSERT_TRUE(doc.OpenPath(path.string()));
    EXPECT_FALSE(fs::exists(dir / "MY.bak"));
}

TEST(Backup, AFileOf30000BytesGivesABackupOf30000Bytes)
{
    TempDir dir;
    const fs::path path = dir / "BIG.GM2";
    Bytes bytes = sample::MakeSampleGame(FileKind::StandardGame, 8);
    bytes.resize(30000, 0x5A);
    WriteFile(path, bytes);
    GameData doc;
    ASSERT_TRUE(doc.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true}));
    EXPECT_EQ(fs::file_size(dir / "BIG.bak"), 30000u);
    EXPECT_EQ(ReadFile(dir / "BIG.bak"), bytes);
}

TEST(Backup, IsTheFileBeforeThisOpenAndNotAfterTheSave)
{
    TempDir dir;
    const fs::path path = dir / "MY.GX4";
    const Bytes bytes = sample::MakeSampleGame(FileKind::ExpansionGame, 8);
    WriteFile(path, bytes);
    GameData doc;
    ASSERT_TRUE(doc.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true}));
    doc.UncoverPuzzle();
    ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
    EXPECT_EQ(ReadFile(dir / "MY.bak"), bytes);
    EXPECT_NE(ReadFile(path), bytes);
}

// Games that differ only in their extension never replace each other's backup: MY.bak stays
// the backup of whichever game had it while alone, and each of them backs up to its whole name.
TEST(Backup, GamesOfOneTitleKeepEachOthersBackup)
{
    TempDir dir;
    const Bytes game = sample::MakeSampleGame(FileKind::StandardGame, 1);
    const Bytes campaign = sample::MakeSampleGame(FileKind::StandardCampaign, 2);
    const Bytes expansion = sample::MakeSampleGame(FileKind::ExpansionGame, 3);
    WriteFile(dir / "MY.GM1", game);
    GameData doc;
    ASSERT_TRUE(doc.OpenPath((dir / "MY.GM1").string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true}));
    doc.Close();
    EXPECT_EQ(ReadFile(dir / "MY.bak"), game) << "a game alone backs up to MY.bak";

    WriteFile(dir / "MY.GMC", campaign);
    WriteFile(dir / "my.gx1", expansion);
    for (const auto& [name, bytes] : {std::pair{"MY.GMC", campaign}, std::pair{"my.gx1", expansion}, std::pair{"MY.GM1", game}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc.OpenPath((dir / name).string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true}));
        doc.Close();
        EXPECT_EQ(ReadFile(dir / (std::string(name) + ".bak")), bytes);
        EXPECT_EQ(ReadFile(dir / "MY.bak"), game);
    }
}

TEST(Backup, ADotInTheFolderNameIsKept)
{
    TempDir dir;
    fs::create_directory(dir / "saves.old");
    const fs::path path = dir / "saves.old" / "MY.GXC";
    const Bytes bytes = sample::MakeSampleGame(FileKind::ExpansionCampaign, 1);
    WriteFile(path, bytes);
    GameData doc;
    ASSERT_TRUE(doc.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true}));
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
    GameData doc;
    const Result result = doc.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true});
    ASSERT_TRUE(result.Ok()) << Text(result);
    EXPECT_EQ(Text(result), "");
    const std::string backup = (dir / "MY.bak").string();
    EXPECT_EQ(WarningText(result), "Error [" + std::to_string(EISDIR) + "]: Cannot create [" + backup
                                      + "] for backup: " + std::strerror(EISDIR));
    EXPECT_TRUE(doc.IsParsed());
    EXPECT_EQ(doc.NamedPlayerCount(), 4);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_TRUE(fs::is_empty(dir / "MY.bak")) << "the new backup went nowhere";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

// The names in a folder, to see that a failed backup leaves no partial file behind.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

#ifndef _WIN32
// Modes, owners and groups are POSIX's; on Windows the backup inherits its folder's rights.
struct SaveMode {
    const char* Name;
    friend void PrintTo(const SaveMode& c, std::ostream* out) { *out << c.Name; }
    fs::perms Mode;
};

class BackupMode : public ::testing::TestWithParam<SaveMode> {};

// A private save leaves no backup that others can read, and a shared one a backup that they
// still can: the backup, new or replacing an earlier one, takes the save's mode, and (where
// the user may give them; root may) its owner and group.
TEST_P(BackupMode, IsTheSavesModeOwnerAndGroup)
{
    TempDir dir;
    const fs::path path = dir / "MY.GM1";
    const Bytes bytes = sample::MakeSampleGame(FileKind::StandardGame, 2);
    WriteFile(path, bytes);
    WriteFile(dir / "MY.bak", {1, 2, 3});
    fs::permissions(dir / "MY.bak", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(path, GetParam().Mode);
    constexpr uid_t nobody = 65534;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), nobody, nobody), 0);
    }
    struct stat game {};
    ASSERT_EQ(::stat(path.c_str(), &game), 0);

    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open == 0 ? "replacing a backup" : "again");
        GameData doc;
        const Result result = doc.OpenPath(path.string(), OpenMode::ReadOnly, FileKind::None, {.MakeBackups = true});
        ASSERT_TRUE(result) << Text(result);
        EXPECT_EQ(WarningText(result), "");
        struct stat backup {};
        ASSERT_EQ(::stat((dir / "MY.bak").c_str(), &backup), 0);
        EXPECT_EQ(backup.st_mode & 07777, game.st_mode & 07777);
        EXPECT_EQ(backup.st_uid, game.st_uid);
        EXPECT_EQ(backup.st_gid, game.st_gid);
        EXPECT_EQ(ReadFile(dir / "MY.bak"), bytes);
    }
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"MY.GM1", "MY.bak"}));
}

INSTANTIATE_TEST_SUITE_P(Backup, BackupMode,
                         ::testing::Values(SaveMode{"Private", fs::perms::owner_read | fs::perms::owner_write},
                                           SaveMode{"GroupReadable", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
                                           SaveMode{"SharedWithTheGroup", fs::perms::owner_read | fs::perms::owner_write
                                                                                | fs::perms::group_read | fs::perms::group_write},
                                           SaveMode{"ReadableByAll", fs::perms::owner_read | fs::perms::owner_write
                                                                           | fs::perms::group_read | fs::perms::others_read}),
                         [](const ::testing::TestParamInfo<SaveMode>& info) { return std::string(info.param.Name); });

// A user who may not give the backup the save's owner (another user's save, opened by nobody)
// keeps a backup of their own that they can read and replace at the next open.
TEST(Backup, OfAnotherUsersSaveStaysTheUsersToReplace)
{
    TempDir dir;
    const fs::path path = dir / "MY.GM1";
    const Bytes bytes = sample::MakeSampleGame(FileKind::StandardGame, 3);
    WriteFile(path, bytes);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string outcome = AsUnprivileged({dir.Path()}, [&] {
        std::string seen;
        for (int open = 0; open < 2; ++open) {
            GameData doc;
            const Result result = doc.OpenPath(path.string(), OpenMode::ReadOnly, FileKind::None, {.MakeBackups = true});
            struct stat backup {};
            if (!result || ::stat((dir / "MY.bak").c_str(), &backup) != 0)
                return std::string("refused: ") + Text(result);
            const bool mine = backup.st_uid == ::geteuid();
            const std::string warning = WarningText(result);
            seen += "[" + warning + "] " + (mine ? "mine " : "not mine ") + std::to_string(backup.st_mode & 0777) + "\n";
        }
        return seen;
    });
    struct stat game {};
    ASSERT_EQ(::stat(path.c_str(), &game), 0);
    // As root the backup is nobody's, with the save's bits and nobody's right to write it; as
    // anyone else the save is their own, and so are its bits.
    const mode_t expected = (game.st_mode & 0777) | (::geteuid() == 0 ? (S_IRUSR | S_IWUSR) : 0);
    const std::string line = "[] mine " + std::to_string(expected) + "\n";
    EXPECT_EQ(outcome, line + line);
    EXPECT_EQ(ReadFile(dir / "MY.bak"), bytes);
}

#endif

// Root may replace any file, so the open runs without root's rights.
TEST(Backup, AReadOnlyBackupIsReportedAndTheFileStillOpens)
{
    TempDir dir;
    const fs::path path = dir / "MY.GM1";
    WriteFile(path, sample::MakeSampleGame(FileKind::StandardGame, 1));
    WriteFile(dir / "MY.bak", {1, 2, 3});
    fs::permissions(dir / "MY.bak", fs::perms::owner_read);
    const std::string outcome = AsUnprivileged({dir.Path(), path, dir / "MY.bak"}, [&] {
        GameData doc;
        const Result result = doc.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true});
        return (result.Ok() && doc.IsParsed() ? "opened: " : "refused: ") + WarningText(result);
    });
    EXPECT_EQ(outcome, "opened: Error [" + std::to_string(EACCES) + "]: Cannot create [" + (dir / "MY.bak").string()
                           + "] for backup: " + std::strerror(EACCES));
    EXPECT_EQ(ReadFile(dir / "MY.bak"), (Bytes{1, 2, 3}));
}

struct BackupFailure {
    const char* Name;
    friend void PrintTo(const BackupFailure& c, std::ostream* out) { *out << c.Name; }
    int Error;
    std::function<Result(GameData&, const fs::path&)> Open;
};

class FailingBackup : public ::testing::TestWithParam<BackupFailure> {};

// The disk fills while the backup is written: the previous backup stays as it was.
TEST_P(FailingBackup, LeavesThePreviousBackupAndNoPartialFile)
{
    TempDir dir;
    const fs::path path = dir / "MY.GM1";
    const Bytes bytes = sample::MakeSampleGame(FileKind::StandardGame, 4);
    const Bytes previous(1000, 0x42);
    WriteFile(path, bytes);
    WriteFile(dir / "MY.bak", previous);
    GameData doc;

    const Result result = GetParam().Open(doc, path);

    ASSERT_TRUE(result.Ok()) << Text(result);
    EXPECT_EQ(WarningText(result),
              "Error [" + std::to_string(GetParam().Error) + "]: Cannot write [" + (dir / "MY.bak").string()
                  + "] for backup: " + std::strerror(GetParam().Error));
    EXPECT_EQ(ReadFile(dir / "MY.bak"), previous);
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"MY.GM1", "MY.bak"}));
    EXPECT_EQ(doc.NamedPlayerCount(), 4);
    EXPECT_EQ(ReadFile(path), bytes);
}

const BackupFailure BackupFailures[] = {
#ifndef _WIN32
    // Past the limit a write fails part-way, after some bytes went to the disk. Windows has
    // no such limit.
    BackupFailure{"AWriteThatStopsHalfWay", EFBIG,
                  [](GameData& doc, const fs::path& path) {
                      const SpaceReserver previous = SetSpaceReserver([](int, std::int64_t, std::int64_t) { return 0; });
                      FileSizeLimit limit(10000);
                      Result result = doc.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true});
                      limit.Lift();
                      SetSpaceReserver(previous);
                      return result;
                  }},
#endif
    BackupFailure{"NoRoomOnTheDisk", ENOSPC,
                  [](GameData& doc, const fs::path& path) {
                      FullDisk full;
                      return doc.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true});
                  }},
};

INSTANTIATE_TEST_SUITE_P(
    Backup, FailingBackup, ::testing::ValuesIn(BackupFailures),
    [](const ::testing::TestParamInfo<BackupFailure>& info) { return std::string(info.param.Name); });

// A backup name that is a symbolic link gets a backup of its own; the file it points to, which
// may be anything of the user's, is left alone.
TEST(Backup, ASymbolicLinkIsReplacedNotFollowed)
{
    KESH_SKIP_ON_WINDOWS("symbolic links on Windows need a privilege that a user seldom has");
    TempDir dir;
    const fs::path path = dir / "MY.GM1";
    const Bytes bytes = sample::MakeSampleGame(FileKind::StandardGame, 5);
    const Bytes precious = {'k', 'e', 'e', 'p'};
    WriteFile(path, bytes);
    WriteFile(dir / "precious.txt", precious);
    fs::create_symlink(dir / "precious.txt", dir / "MY.bak");
    GameData doc;

    const Result result = doc.OpenPath(path.string(), OpenMode::ReadWrite, FileKind::None, {.MakeBackups = true});

    ASSERT_TRUE(result.Ok()) << Text(result);
    EXPECT_EQ(WarningText(result), "");
    EXPECT_FALSE(fs::is_symlink(dir / "MY.bak"));
    EXPECT_EQ(ReadFile(dir / "MY.bak"), bytes);
    EXPECT_EQ(ReadFile(dir / "precious.txt"), precious);
}

} // namespace
} // namespace kesh::test
