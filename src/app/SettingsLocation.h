#pragma once

#include <filesystem>
#include <string_view>

namespace kesh {

// The settings file beside the program: the program file's name with its extension replaced by
// ".INI", or ".INI" appended when the name has none.
std::filesystem::path SettingsFileBeside(const std::filesystem::path& programFile);

// Where the settings live: beside the program when `besideUsable` (the file there exists or its
// folder is writable), otherwise in the user's configuration folder: `configHome`
// ($XDG_CONFIG_HOME) when it is an absolute path, else `home`/.config, then kesh/kesh.INI.
std::filesystem::path ChooseSettingsPath(const std::filesystem::path& programFile, bool besideUsable,
                                         std::string_view configHome, std::string_view home);

} // namespace kesh
