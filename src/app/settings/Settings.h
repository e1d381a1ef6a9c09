#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/settings/SettingsText.h"

#include "savegame/EditorSettings.h"
#include "savegame/Result.h"

namespace kesh {

class UserSettings;

// Where the settings file lives: beside the program file, named after it with its extension
// replaced by ".INI" (appended when it has none), when that file already exists and the user may
// write it (a portable copy) or the program runs from its build folder; otherwise $XDG_CONFIG_HOME/kesh/kesh.INI (default
// ~/.config/kesh/kesh.INI). Empty when the user has no configuration folder.
std::filesystem::path SettingsPath(const std::filesystem::path& programFile);

// The language chosen in Options, read before any window is made: empty (the system's) when the
// file names none, or cannot be used (Load reports why).
std::string ChosenLanguage(const std::filesystem::path& file);

// Whether a failed Save is one that reading the file gave: Save leaves a file that it cannot use
// alone, and Load reported why already.
bool ReportedWhenRead(const Fault& fault);

// The settings file of one copy of Kesh. Other copies may write it while this one runs, so it
// writes only what this copy changed since it last read or wrote the file, over what the file
// holds then.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);

    // Reads the 13 keys into the frame's flags and the user's settings and game folder, and
    // the recent files into the frame's list; every missing key (or a missing file) takes its
    // default, and a recent file entry that names no path is left out. A file that cannot be read
    // or is no settings file gives the defaults too, and fails with why, for the user.
    Result Load(FrameSettings& frame, UserSettings& user);

    // Writes the keys that this copy changed since Load or the last Save, and those that the file
    // lacks (every key, before any Load), keeping the file's other sections, keys and comments.
    // The games this copy opened since go to the top of the file's recent files and those it
    // removed leave them; the frame's list becomes the file's.
    Result Save(FrameSettings& frame, const UserSettings& user);

private:
    std::filesystem::path file_;
    // The values as this copy last read or wrote them.
    std::optional<StoredSettings> known_;
};

} // namespace kesh
