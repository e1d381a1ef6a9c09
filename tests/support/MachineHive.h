#pragma once

// Windows only: the local machine's registry hive, pointed at a key of the test's own below the
// current user's, so that a test sets the game's installation folder as its installer would
// without an administrator's rights, and nothing of the machine's registry changes.

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace kesh::test {

class MachineHive {
public:
    MachineHive()
        : name_(L"Software\\Kesh tests\\" + std::to_wstring(GetCurrentProcessId()))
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

    // The folder the game's installer names.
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

} // namespace kesh::test
