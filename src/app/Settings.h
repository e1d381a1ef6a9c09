#pragma once

#include <filesystem>
#include <string>

#include "app/SettingsText.h"

namespace kesh {

class GameData;

// Where the settings file lives: beside the program file, named after it with its extension
// replaced by ".INI" (appended when it has none), when that file already exists and the user may
// write it (a portable copy) or the program runs from its build folder; otherwise $XDG_CONFIG_HOME/kesh/kesh.INI (default
// ~/.config/kesh/kesh.INI). Empty when the user has no configuration folder.
std::filesystem::path SettingsPath(const std::filesystem::path& programFile);

// Reads the 13 keys into the frame's flags and the document's settings and game folder, and the
// recent files into the frame's list; every missing key (or a missing file) takes its default,
// and a recent file entry that names no path is left out. A file that cannot be read or is no
// settings file gives the defaults too, and a message for the user; empty otherwise.
std::string LoadSettings(const std::filesystem::path& file, FrameSettings& frame, GameData& game);

// Whether the settings were saved, and when not, why, in words for the user. A file that
// LoadSettings did not use is left alone without a problem: its reading reported it already.
struct SettingsSaved {
    bool Saved = false;
    std::string Problem;

    explicit operator bool() const { return Saved; }
};

// Writes every key and the recent files, keeping the file's other sections, keys and comments.
SettingsSaved SaveSettings(const std::filesystem::path& file, const FrameSettings& frame, const GameData& game);

} // namespace kesh
