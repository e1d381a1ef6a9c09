#pragma once

#include <filesystem>
#include <string_view>

namespace kesh {

// The settings file beside the program: the program file's name with its extension replaced by
// ".INI", or ".INI" appended when the name has none.
std::filesystem::path SettingsFileBeside(const std::filesystem::path& programFile);

// Whether the program runs from the folder it was built in, which CMake marks with its cache.
bool IsBuildFolder(const std::filesystem::path& folder);

// Where the settings live: beside the program when `beside` (a portable copy that already has its
// file there, or a program in its build folder), otherwise kesh/kesh.INI in the user's
// configuration folder: `configFolder`, the one the platform names (on Linux $XDG_CONFIG_HOME,
// else ~/.config), when it is an absolute path, else `home`/.config. Empty when there is no such
// folder (a user without a home, for whom the platform names /.config): the settings are then
// neither read nor written, so that no file is ever made in a system folder.
std::filesystem::path ChooseSettingsPath(const std::filesystem::path& programFile, bool beside,
                                         const std::filesystem::path& configFolder, const std::filesystem::path& home);

} // namespace kesh
