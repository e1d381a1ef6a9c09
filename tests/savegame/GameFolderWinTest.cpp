// Finding the game's saved-game folder through the registry, on Windows.

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "TestSupport.h"
#include "savegame/GameFolder.h"
#include "savegame/WinText.h"

namespace kesh::test {
namespace {

// The local machine's hive, pointed at a key of the test's own below the current user's: no
// administrator's rights are needed, and nothing of the machine's registry changes.
class MachineHive {
public:
    MachineHive()
        : name_(L"Software\\Kesh tests\\" + std::to_wstring(ProcessId()))
    {
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root_, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, root_), ERROR_SUCCESS);
    }
    ~MachineHive()
    {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(root_);
        RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
    }
    MachineHive(const MachineHive&) = delete;
    MachineHive& operator=(const MachineHive&) = delete;

    void SetAppPath(const std::wstring& value)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\New World Computing\\Heroes of Might and Magic 2\\1.0", 0,
                                  nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(key, L"AppPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }

private:
    std::wstring name_;
    HKEY root_ = nullptr;
};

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
