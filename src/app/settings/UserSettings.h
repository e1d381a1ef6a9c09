#pragma once

#include <functional>
#include <string>

#include "app/settings/SettingsText.h"
#include "savegame/EditorSettings.h"
#include "savegame/GameData.h"

namespace kesh {

// The user's settings that the window keeps beside its own: the editors' limits and flags, the
// folder that the open dialog starts in, and the other windows' sizes.
class UserSettings {
public:
    // The folder is found by findGameFolder the first time it is asked for, unless one was set
    // before: the search may read a large registry file, which a game named on the command line
    // and a folder kept in the settings file make needless.
    explicit UserSettings(std::function<std::string()> findGameFolder);

    EditorSettings Editor;
    // The sizes and places of the windows that the user left them at.
    WindowPlaces Windows;
    // The code page of the games' names and the window's language.
    DisplaySettings Display;

    const std::string& GameFolder() const;
    void SetGameFolder(std::string folder);

    // How the document treats the file when the window opens, reloads or saves it.
    FileHandling Handling() const { return {.MakeBackups = Editor.MakeBackups != 0}; }

private:
    mutable std::string gameFolder_;
    // Set until the folder was found or set.
    mutable std::function<std::string()> findGameFolder_;
};

} // namespace kesh
