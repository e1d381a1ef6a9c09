#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kesh {

// The game's own saved-game folder, from its installation record: on Linux the registry file of
// the Wine prefix ($WINEPREFIX, else ~/.wine) with its drive mapping, on Windows the registry.
// Falls back to the current folder.
std::string FindGameFolder();

// The Linux lookup on its own, for a given Wine prefix: the "Games" folder below the game's
// "AppPath", or nothing when any step fails.
std::optional<std::filesystem::path> GameFolderInWinePrefix(const std::filesystem::path& prefix);

} // namespace kesh
