// Reading a saved game waits for another program of Kesh that is half-way through a save of it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "HeldLock.h"
#include "TestSupport.h"
#include "savegame/GameData.h"
#include "Words.h"

namespace kesh {
// Test output names the mode (defined beside the open tests).
void PrintTo(OpenMode mode, std::ostream* out);
} // namespace kesh

namespace kesh::test {
namespace {

using ::testing::HasSubstr;

constexpr FileKind Kind = FileKind::StandardGame;
constexpr std::size_t GoldAt = 139 + 24;

class ReadLock : public ::testing::TestWithParam<OpenMode> {
protected:
    void SetUp() override
    {
        path = dir / NameFor(Kind, "LOCKED");
        original = sample::MakeSampleGame(Kind, 9);
        WriteFile(path, original);
    }

    TempDir dir;
    fs::path path;
    Bytes original;
    GameData doc;
    // Backups on: the backup too must hold the save's whole result.
    const FileHandling backups{.MakeBackups = true};
};

TEST_P(ReadLock, AnOpenWaitsForASaveInProgressAndReadsItsResult)
{
    Bytes saved = original;
    PutLe(saved, PlayerAt(Kind, 0) + GoldAt, 424242, 4);
    PutLe(saved, HeroAt(Kind, 53) + 57, 777, 4);
    HeldLock writer(path, SaveFile::LockKind::Exclusive);
    // The other program writes the first half of its save, then the rest, then lets go.
    PatchFile(path, 0, Bytes(saved.begin(), saved.begin() + 5000));
    std::thread finish([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        PatchFile(path, 0, saved);
        writer.Release();
    });
    const auto start = std::chrono::steady_clock::now();
    const Result result = doc.OpenPath(path.string(), GetParam(), FileKind::None, backups);
    const auto waited = std::chrono::steady_clock::now() - start;
    finish.join();

    ASSERT_TRUE(result.Ok()) << Text(result);
    EXPECT_GE(waited, std::chrono::milliseconds(150));
    EXPECT_EQ(doc.Players()[0].Resources.Gold, 424242);
    EXPECT_EQ(doc.Heroes()[53].Experience, 777);
    EXPECT_EQ(ReadFile(dir / "LOCKED.bak"), saved);
    // Only an open for an edit keeps the lock.
    EXPECT_EQ(IsLockFree(path), GetParam() != OpenMode::ReadWriteLocked);
}

TEST_P(ReadLock, AnOpenGivesUpAfterItsPatience)
{
    HeldLock writer(path, SaveFile::LockKind::Exclusive);
    const Result result = doc.OpenPath(path.string(), GetParam(), FileKind::None, {.MakeBackups = true, .LockPatience = std::chrono::milliseconds(50)});

    EXPECT_FALSE(result.Ok());
    EXPECT_THAT(Text(result), HasSubstr(path.string()));
    EXPECT_THAT(Text(result), HasSubstr("another program is saving it"));
    EXPECT_FALSE(doc.IsOpen());
    EXPECT_FALSE(fs::exists(dir / "LOCKED.bak"));
}

// Readers do not wait for each other; an open for an edit waits for a reader, as a save does.
TEST_P(ReadLock, OnlyAnEditWaitsForAReader)
{
    HeldLock reader(path, SaveFile::LockKind::Shared);
    const Result result = doc.OpenPath(path.string(), GetParam(), FileKind::None, {.MakeBackups = true, .LockPatience = std::chrono::milliseconds(50)});
    EXPECT_EQ(result.Ok(), GetParam() != OpenMode::ReadWriteLocked) << Text(result);
}

std::string ModeName(const ::testing::TestParamInfo<OpenMode>& info)
{
    switch (info.param) {
    case OpenMode::ReadOnly: return "ReadOnly";
    case OpenMode::ReadWrite: return "ReadWrite";
    case OpenMode::ReadWriteLocked: return "ReadWriteLocked";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadLock, ::testing::Values(OpenMode::ReadOnly, OpenMode::ReadWrite, OpenMode::ReadWriteLocked),
                         ModeName);

} // namespace
} // namespace kesh::test
