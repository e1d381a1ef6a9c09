// Finding the game's saved-game folder through a Wine prefix's registry file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "TestSupport.h"
#include "savegame/GameFolder.h"

namespace kesh::test {
namespace {

// The registry file escapes each backslash by doubling it.
const std::string GameKeyLine = "[Software\\\\New World Computing\\\\Heroes of Might and Magic 2\\\\1.0] 1700000000";

// A fake Wine prefix: system.reg, dosdevices/c: pointing at drive_c.
class WinePrefix {
public:
    // The value goes into the file as it is, so callers double the backslashes themselves:
    // "C:\\\\GAMES" in the source is C:\\GAMES in the file and stands for C:\GAMES. Text in before
    // has to end with a newline, or the game's key would not start a line.
    explicit WinePrefix(const std::string& appPathValue, const std::string& before = "")
    {
        fs::create_directories(dir_ / "drive_c");
        fs::create_directories(dir_ / "dosdevices");
        // A relative link target is resolved from the link's own folder, dosdevices, hence the
        // step up.
        fs::create_directory_symlink("../drive_c", dir_ / "dosdevices" / "c:");
        // The stream closes when the constructor returns, so the file is complete before a test
        // reads it.
        std::ofstream reg(dir_ / "system.reg", std::ios::binary);
        reg << "WINE REGISTRY Version 2\n"
            << ";; All keys relative to \\\\Machine\n"
            << "\n#arch=win32\n\n"
            << before
            << GameKeyLine << "\n"
            << "#time=1d9c2b3a4f5e6d7\n"
            << "\"AppPath\"=\"" << appPathValue << "\"\n"
            << "\"CDPath\"=\"D:\\\\\"\n"
            << "\n[Software\\\\Wine] 1700000001\n"
            << "\"Version\"=\"win98\"\n";
    }
    const fs::path& Path() const { return dir_.Path(); }
    fs::path DriveC() const { return dir_.Path() / "drive_c"; }

private:
    TempDir dir_;
};

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        // Copied before setenv runs, since that call may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        // A variable that was unset is removed again rather than left as an empty string, which
        // programs can tell apart.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Compares the folders on disk, not their spelling, so a path through the dosdevices link equals
// one through drive_c. With the error code a missing folder gives false instead of an exception.
bool SameFolder(const std::optional<fs::path>& found, const fs::path& expected)
{
    std::error_code error;
    return found && fs::equivalent(*found, expected, error);
}

TEST(GameFolder, FoundBelowTheAppPathThroughTheDriveMapping)
{
    WinePrefix prefix("C:\\\\GAMES\\\\ONE");
    fs::create_directories(prefix.DriveC() / "GAMES" / "ONE" / "games");
    const auto found = GameFolderInWinePrefix(prefix.Path());
    // Has to stop the test when nothing was found, as the next line's message dereferences the
    // result.
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(SameFolder(found, prefix.DriveC() / "GAMES" / "ONE" / "games")) << *found;
}

TEST(GameFolder, NothingWithoutTheGamesFolder)
{
    WinePrefix prefix("C:\\\\GAMES\\\\ONE");
    fs::create_directories(prefix.DriveC() / "GAMES" / "ONE");
    EXPECT_FALSE(GameFolderInWinePrefix(prefix.Path()).has_value());
}

TEST(GameFolder, NothingWithoutTheInstallationFolder)
{
    WinePrefix prefix("C:\\\\GAMES\\\\ONE");
    EXPECT_FALSE(GameFolderInWinePrefix(prefix.Path()).has_value());
}

TEST(GameFolder, NothingWithoutARegistryFile)
{
    TempDir dir;
    // The folder is in place, so only the absent system.reg can make the search fail.
    fs::create_directories(dir / "drive_c" / "GAMES" / "ONE" / "Games");
    EXPECT_FALSE(GameFolderInWinePrefix(dir.Path()).has_value());
    EXPECT_FALSE(GameFolderInWinePrefix(dir / "no-such-prefix").has_value());
}

TEST(GameFolder, WindowsNamesMatchInAnyCase)
{
    WinePrefix prefix("c:\\\\Games\\\\One");
    fs::create_directories(prefix.DriveC() / "GAMES" / "ONE" / "GAMES");
    const auto found = GameFolderInWinePrefix(prefix.Path());
    EXPECT_TRUE(SameFolder(found, prefix.DriveC() / "GAMES" / "ONE" / "GAMES"));
}

TEST(GameFolder, OnlyTheGamesKeyIsRead)
{
    // Another program's AppPath comes first in the file; it must not be taken.
    WinePrefix prefix("C:\\\\GAMES\\\\ONE",
                      "[Software\\\\Other Company\\\\Other Game\\\\1.0] 1700000000\n\"AppPath\"=\"C:\\\\OTHER\"\n\n");
    // Were the other program's AppPath taken, this folder would be found and the next check would
    // fail.
    fs::create_directories(prefix.DriveC() / "OTHER" / "Games");
    EXPECT_FALSE(GameFolderInWinePrefix(prefix.Path()).has_value());
    fs::create_directories(prefix.DriveC() / "GAMES" / "ONE" / "Games");
    EXPECT_TRUE(SameFolder(GameFolderInWinePrefix(prefix.Path()), prefix.DriveC() / "GAMES" / "ONE" / "Games"));
}

TEST(GameFolder, FindGameFolderUsesWinePrefix)
{
    WinePrefix prefix("C:\\\\GAMES\\\\ONE");
    fs::create_directories(prefix.DriveC() / "GAMES" / "ONE" / "Games");
    // Declared after the prefix and so destroyed first: the variable is restored while the folder
    // it names still exists.
    ScopedEnv env("WINEPREFIX", prefix.Path().string());
    EXPECT_TRUE(SameFolder(fs::path(FindGameFolder()), prefix.DriveC() / "GAMES" / "ONE" / "Games"));
}

TEST(GameFolder, FindGameFolderFallsBackToTheCurrentFolder)
{
    // The registry names an installation that is not on the disk, so the prefix yields nothing.
    WinePrefix prefix("C:\\\\GAMES\\\\ONE");
    ScopedEnv env("WINEPREFIX", prefix.Path().string());
    EXPECT_EQ(FindGameFolder(), fs::current_path().string());
}

} // namespace
} // namespace kesh::test
