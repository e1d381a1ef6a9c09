/*
 * Works out the folder in which the game keeps its saved games. A Windows build reads "AppPath"
 * from the registry and adds "Games"; other builds read the same value from a Wine prefix's
 * system.reg, walk its Windows path through the prefix's drives and look for "Games" there. Each
 * step of the Wine lookup returns nothing when it fails, which ends the lookup. FindGameFolder
 * then falls back to the current folder, so its caller gets a string and not an error.
 */
#include "savegame/GameFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include "savegame/WinText.h"
#endif

namespace kesh {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view GameKey = "Software\\New World Computing\\Heroes of Might and Magic 2\\1.0";
// Where a 64-bit Wine prefix keeps the keys of 32-bit programs.
constexpr std::string_view GameKey32 = "Software\\Wow6432Node\\New World Computing\\Heroes of Might and Magic 2\\1.0";

bool SameText(std::string_view a, std::string_view b)
{
    // With both ends given, texts of different length are unequal. The casts are needed because
    // tolower is undefined for negative characters, which bytes above 127 can be.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Registry files escape backslashes and quotes with a backslash.
std::string Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the backslash and takes the next character as it is, so C:\\GAMES becomes
        // C:\GAMES. A backslash at the very end has nothing to escape and is kept.
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// The quoted value of "AppPath" below the game's key in a Wine registry file.
std::optional<std::string> AppPathFromRegistryFile(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    bool inGameKey = false;
    while (std::getline(in, line)) {
        // A carriage return left at the end would hide the closing quote from the test below.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('[')) {
            const std::size_t close = line.find(']');
            // The key starts at position 1, so its length is close - 1: in "[ab] 12" the bracket
            // is at 3 and the key is the 2 characters "ab". Whatever follows the bracket is
            // ignored.
            const std::string key = Unescape(std::string_view(line).substr(1, close == std::string::npos ? std::string::npos : close - 1));
            // Each section header sets the flag anew, so an "AppPath" under another program's key
            // is passed over.
            inGameKey = SameText(key, GameKey) || SameText(key, GameKey32);
            continue;
        }
        constexpr std::string_view name = "\"AppPath\"=";
        if (!inGameKey || line.size() < name.size() || !SameText(std::string_view(line).substr(0, name.size()), name))
            continue;
        std::string_view value = std::string_view(line).substr(name.size());
        if (value.starts_with("str(2):"))
            value.remove_prefix(7);
        // The length test comes first: a lone quote would pass as both front and back, and size()
        // - 2 would wrap around.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            return std::nullopt;
        return Unescape(value.substr(1, value.size() - 2));
    }
    return std::nullopt;
}

// The entry of a folder whose name matches, ignoring case as Windows programs expect.
std::optional<fs::path> FindEntry(const fs::path& folder, std::string_view name)
{
    std::error_code error;
    // An exact match saves reading the folder. The search below is for file systems that tell
    // upper from lower case.
    if (fs::exists(folder / name, error))
        return folder / name;
    // The error is tested on each round, so a folder that can't be opened or read on ends the
    // search without an exception.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (SameText(it->path().filename().string(), name))
            return it->path();
    }
    return std::nullopt;
}

// A Windows path such as C:\GAMES\ONE as a path of this system, through the prefix's drives.
std::optional<fs::path> MapWindowsPath(const fs::path& prefix, std::string_view windowsPath)
{
    if (windowsPath.size() < 2 || windowsPath[1] != ':' || !std::isalpha(static_cast<unsigned char>(windowsPath[0])))
        return std::nullopt;
    // Wine names the drive links in dosdevices in lower case, as "c:".
    const char drive[] = {static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0]))), ':', '\0'};
    fs::path current = prefix / "dosdevices" / drive;
    std::string_view rest = windowsPath.substr(2);
    while (!rest.empty()) {
        const std::size_t cut = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        // The separator after the colon gives an empty first part: "\GAMES\ONE" splits into "",
        // "GAMES" and "ONE". Doubled separators are skipped in the same way.
        if (part.empty())
            continue;
        const auto next = FindEntry(current, part);
        if (!next)
            return std::nullopt;
        current = *next;
    }
    return current;
}

#ifdef _WIN32
// "AppPath" of the game's key. The game is a 32-bit program, so its installer wrote the key into
// the registry's 32-bit view; a 64-bit Kesh asks that view first, then its own.
std::optional<std::wstring> AppPathFromRegistry()
{
    const std::wstring keyName = win::Wide(GameKey);
    for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS)
            continue;
        // The value holds at most 255 bytes; room for that many characters and a terminator.
        wchar_t buffer[256] = {};
        // The last character is kept out of the size given, so it stays zero and ends the text
        // even if the value was stored without a terminator.
        DWORD size = sizeof(buffer) - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result = RegQueryValueExW(key, L"AppPath", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
        RegCloseKey(key);
        if (result == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ))
            return std::wstring(buffer);
    }
    return std::nullopt;
}

std::string CurrentFolder()
{
    std::wstring folder(MAX_PATH, L'\0');
    DWORD size = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
    // If the buffer is too small, the call returns the size it needs, terminator included; on
    // success it returns the length without it. Hence the second call after growing.
    if (size > folder.size()) {
        folder.resize(size);
        size = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
    }
    // Cuts off the unused rest. A failed call returns 0, and a size still too large also counts as
    // 0, so both give an empty text.
    folder.resize(size <= folder.size() ? size : 0);
    return win::Utf8(folder);
}
#endif

} // namespace

std::optional<fs::path> GameFolderInWinePrefix(const fs::path& prefix)
{
    const auto appPath = AppPathFromRegistryFile(prefix / "system.reg");
    if (!appPath)
        return std::nullopt;
    const auto installFolder = MapWindowsPath(prefix, *appPath);
    if (!installFolder)
        return std::nullopt;
    return FindEntry(*installFolder, "Games");
}

std::string FindGameFolder()
{
#ifdef _WIN32
    if (const auto appPath = AppPathFromRegistry()) {
        const std::wstring candidate = *appPath + L"\\Games";
        if (GetFileAttributesW(candidate.c_str()) != INVALID_FILE_ATTRIBUTES)
            return win::Utf8(candidate);
    }
    return CurrentFolder();
#else
    // With an error code, current_path doesn't throw; on failure the fallback is an empty path.
    std::error_code error;
    const fs::path fallback = fs::current_path(error);
    fs::path prefix;
    // A variable that is set but empty counts as not set.
    if (const char* wine = std::getenv("WINEPREFIX"); wine != nullptr && *wine != '\0')
        prefix = wine;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        prefix = fs::path(home) / ".wine";
    if (!prefix.empty()) {
        if (const auto folder = GameFolderInWinePrefix(prefix))
            return folder->string();
    }
    return fallback.string();
#endif
}

} // namespace kesh
