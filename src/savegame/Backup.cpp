#include "savegame/Backup.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "savegame/FileKind.h"
#include "savegame/NewFile.h"
#include "savegame/PathRules.h"

namespace kesh {

namespace {

namespace fs = std::filesystem;

// Paths are UTF-8 on every system; a plain string is not on Windows.
fs::path PathOf(std::string_view utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Whether another saved game whose name differs from the game's only in its extension lies
// beside it (MY.GX1 beside MY.GM1): MY.bak may then be that game's backup. Names are compared
// without case, as Windows does.
bool SharesItsTitle(const std::string& gamePath)
{
    const fs::path game = PathOf(gamePath);
    const std::string title = TitleOf(gamePath);
    std::error_code error;
    const fs::path folder = game.has_parent_path() ? game.parent_path() : fs::path(".");
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::u8string wide = entry->path().filename().u8string();
        const std::string name(wide.begin(), wide.end());
        if (KindFromName(name) == FileKind::None || !SameIgnoringCase(TitleOf(name), title))
            continue;
        std::error_code same;
        if (!fs::equivalent(entry->path(), game, same))
            return true;
    }
    return false;
}

} // namespace

std::string BackupPathFor(const std::string& gamePath)
{
    return SharesItsTitle(gamePath) ? gamePath + ".bak" : BackupPathOf(gamePath);
}

Result MakeBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes)
{
    const std::string backupPath = BackupPathFor(gamePath);
    Result written = WriteNewFile(backupPath, bytes, gamePath);
    if (written)
        return written;
    Fault failure = written.Why();
    failure.Code = Failure::BackupFailed;
    return failure;
}

} // namespace kesh
