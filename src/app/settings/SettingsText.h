#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/CodePage.h"
#include "savegame/EditorSettings.h"

namespace kesh {

// The frame's own settings: whether the toolbar and the status bar are shown, and the games
// opened last, newest first.
struct FrameSettings {
    std::int32_t ToolBar = 1;
    std::int32_t StatBar = 1;
    std::vector<std::string> RecentFiles;

    bool operator==(const FrameSettings&) const = default;
};

// A window's place and size as the user left it, in screen pixels; none is remembered while
// Width is 0.
struct WindowRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    bool Remembered() const { return Width > 0 && Height > 0; }
    bool operator==(const WindowRect&) const = default;
};

// The windows whose size Kesh remembers, in the section [Windows] that an older Kesh does not
// read: Review Changes by its size alone, the overview by its place as well.
struct WindowPlaces {
    WindowRect ReviewChanges;
    WindowRect Overview;

    bool operator==(const WindowPlaces&) const = default;
};

// How Kesh speaks and reads names, in keys of [General] that an older Kesh does not read: the
// code page of the saved games' names, and the language of the window (empty for the system's;
// it takes effect at the next start).
struct DisplaySettings {
    CodePage GameText = CodePage::Western;
    std::string Language;

    bool operator==(const DisplaySettings&) const = default;
};

// The languages the window speaks besides English ("en"), by their codes.
inline constexpr const char* WindowLanguages[] = {"en", "de", "fr", "pl", "ru", "cs"};

// Everything a settings file holds for Kesh.
struct StoredSettings {
    FrameSettings Frame;
    EditorSettings Editor;
    std::string GameFolder; // empty when the file names none
    WindowPlaces Windows;
    DisplaySettings Display;

    bool operator==(const StoredSettings&) const = default;
};

// Whether a text is a settings file at all: every line blank, a comment, a [section] or a
// key=value. Anything else (a binary file, some other kind of text) is not read as settings
// and never overwritten.
bool IsSettingsText(const std::string& text);

// The settings a settings file's text gives, each checked as read: a missing key, or a value
// the Options dialog would refuse, takes its default, a minimum above its maximum gives both
// their defaults, and a recent file entry that names no path, or names one again, is left out.
// A window's size that is not a number from 1 to 32767, or a place beyond -32768 to 32767,
// leaves that window with none remembered. A game text or language that Kesh does not know
// takes the default.
StoredSettings ReadSettingsText(const std::string& text);

// The text of the settings file once the settings are written into it, keeping its other
// sections, keys and comments; nothing when the text cannot be taken apart or put together.
// Other copies of Kesh may have written the file since this one read it: with known, the values
// as this copy last read or wrote them, only the keys it changed since are written, and those
// that the text lacks, so that another copy's changes stay. The recent files are merged the same
// way (see MergeRecentFiles), and settings.Frame.RecentFiles becomes the list written.
std::optional<std::string> WriteSettingsText(const std::string& text, StoredSettings& settings,
                                             const std::optional<StoredSettings>& known = std::nullopt);

} // namespace kesh
