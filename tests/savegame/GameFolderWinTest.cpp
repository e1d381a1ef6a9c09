// Finding the game's saved-game folder through the registry, on Windows.

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "TestSupport.h"
#include "support/MachineHive.h"
#include "savegame/GameFolder.h"
#include "savegame/WinText.h"

namespace kesh::test {
namespace {

std::string CurrentFolder()
{
    return win::Utf8(fs::current_path().wstring());
}

// The installation folder's name holds accents and non-Latin letters: the registry's text
// reaches the file calls unchanged.
const wchar_t* const InstallName = L"Heroes II \u00C9dition \u82F1\u96C4";

TEST(GameFolder, FoundBelowTheAppPath)
{
    TempDir dir;
    const std::wstring install = dir.Path().wstring() + L"\\" + InstallName;
    fs::create_directories(fs::path(install) / L"Games");
    MachineHive hive;
    hive.SetAppPath(install);
    EXPECT_EQ(FindGameFolder(), win::Utf8(install + L"\\Games"));
}

// "Games" need only exist: a file of that name counts as well.
TEST(GameFolder, AGamesFileCountsAsWell)
{
    TempDir dir;
    fs::create_directories(dir.Path() / L"ONE");
    WriteFile(dir.Path() / L"ONE" / L"Games", {1});
    MachineHive hive;
    hive.SetAppPath(dir.Path().wstring() + L"\\ONE");
    EXPECT_EQ(FindGameFolder(), win::Utf8(dir.Path().wstring() + L"\\ONE\\Games"));
}

TEST(GameFolder, TheCurrentFolderWithoutTheGamesFolder)
{
    TempDir dir;
    MachineHive hive;
    hive.SetAppPath(dir.Path().wstring());
    EXPECT_EQ(FindGameFolder(), CurrentFolder());
}

TEST(GameFolder, TheCurrentFolderWithoutTheKey)
{
    MachineHive hive;
    EXPECT_EQ(FindGameFolder(), CurrentFolder());
}

} // namespace
} // namespace kesh::test
