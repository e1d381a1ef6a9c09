#include "app/settings/SettingsText.h"

#include <string_view>
#include <type_traits>

// Debian's SimpleIni is a compiled library; the plain char instantiation needs no converter.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "app/settings/ProfileNumber.h"
#include "app/settings/RecentFiles.h"
#include "app/settings/SettingRules.h"
#include "game/NumberText.h"

namespace kesh {

namespace {

constexpr char General[] = "General";
constexpr char Values[] = "Values";
constexpr char RecentFiles[] = "RecentFiles";
constexpr char Windows[] = "Windows";

// The largest window a screen holds, and the farthest place a desktop of screens reaches.
constexpr NumberRule WindowSizeRule{NumberKind::Signed32, 1, 32767};
constexpr NumberRule WindowPlaceRule{NumberKind::Signed32, -32768, 32767};

// The keys of one window in [Windows]: its name, then "Left", "Top", "Width", "Height".
struct WindowKeys {
    const char* Name;
    WindowRect WindowPlaces::*Rect;
    bool Place; // whether the place is kept beside the size
};

constexpr WindowKeys WindowKeyList[] = {
    {"ReviewChanges", &WindowPlaces::ReviewChanges, false},
    {"Overview", &WindowPlaces::Overview, true},
};

struct RectField {
    const char* Key;
    std::int32_t WindowRect::*Member;
    bool Size;
};

constexpr RectField RectFields[] = {
    {"Left", &WindowRect::Left, false},
    {"Top", &WindowRect::Top, false},
    {"Width", &WindowRect::Width, true},
    {"Height", &WindowRect::Height, true},
};

// The key of the n-th recent file, counting from 1.
std::string RecentFileKey(std::size_t n)
{
    return "File" + std::to_string(n);
}

// Section and key names match without regard to case, as in the profile files of Windows.
using Profile = CSimpleIniA;

std::int32_t ReadInt(const Profile& profile, const char* section, const char* key, std::int32_t missing)
{
    const char* value = profile.GetValue(section, key, nullptr);
    return value != nullptr ? ReadProfileNumber(value) : missing;
}

// A value read by the Options dialog's rule for it; a missing one, or one the dialog would
// refuse, takes the default.
template <auto Member>
void ReadValue(const Profile& profile, const char* key, const NumberRule& rule, EditorSettings& settings)
{
    using Field = std::remove_cvref_t<decltype(settings.*Member)>;
    const char* value = profile.GetValue(Values, key, nullptr);
    const NumberReading reading = value != nullptr ? ReadNumber(rule, value) : NumberReading{};
    settings.*Member = reading.Value ? static_cast<Field>(*reading.Value) : EditorSettings{}.*Member;
}

// A minimum above its maximum is refused as a pair: both take their defaults.
template <auto Minimum, auto Maximum>
void KeepInOrder(EditorSettings& settings)
{
    if (settings.*Minimum <= settings.*Maximum)
        return;
    settings.*Minimum = EditorSettings{}.*Minimum;
    settings.*Maximum = EditorSettings{}.*Maximum;
}

// Newest first; an entry that names no path, or names one again, is left out.
std::vector<std::string> ReadRecentFiles(const Profile& profile)
{
    std::vector<std::string> files;
    // The oldest is put in first.
    for (std::size_t n = MaxRecentFiles; n >= 1; --n) {
        if (const char* path = profile.GetValue(RecentFiles, RecentFileKey(n).c_str(), nullptr))
            AddRecentFile(files, path);
    }
    return files;
}

// A window's rect as the file holds it; any key missing or out of its range gives none.
WindowRect ReadWindow(const Profile& profile, const WindowKeys& window)
{
    WindowRect rect;
    for (const RectField& field : RectFields) {
        if (!field.Size && !window.Place)
            continue;
        const std::string key = std::string(window.Name) + field.Key;
        const char* value = profile.GetValue(Windows, key.c_str(), nullptr);
        const NumberReading reading = value != nullptr ? ReadNumber(field.Size ? WindowSizeRule : WindowPlaceRule, value) : NumberReading{};
        if (!reading.Value)
            return {};
        rect.*field.Member = *reading.Value;
    }
    return rect;
}

// A window's keys, when it has a size to remember and it changed or the file lacks it.
void WriteWindow(Profile& profile, const WindowKeys& window, const WindowRect& now, const WindowRect& before, bool all)
{
    if (!now.Remembered())
        return;
    for (const RectField& field : RectFields) {
        if (!field.Size && !window.Place)
            continue;
        const std::string key = std::string(window.Name) + field.Key;
        if (all || now.*field.Member != before.*field.Member || profile.GetValue(Windows, key.c_str(), nullptr) == nullptr)
            profile.SetValue(Windows, key.c_str(), std::to_string(now.*field.Member).c_str());
    }
}

} // namespace

bool IsSettingsText(const std::string& text)
{
    if (text.find('\0') != std::string::npos)
        return false;
    // The reader ends a line at a carriage return as well as at a line feed.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        // A '[' opens a section whose name the reader would take on past the line's end.
        const bool fine = line.empty() || line.front() == ';' || line.front() == '#'
            || (line.front() == '[' ? line.back() == ']' : line.find('=') != std::string_view::npos && line.front() != '=');
        if (!fine)
            return false;
    }
    return true;
}

StoredSettings ReadSettingsText(const std::string& text)
{
    Profile profile;
    profile.LoadData(text);
    StoredSettings stored;
    EditorSettings& settings = stored.Editor;
    const EditorSettings defaults;

    stored.Frame.ToolBar = ReadInt(profile, General, "ToolBar", 1);
    stored.Frame.StatBar = ReadInt(profile, General, "StatBar", 1);
    settings.MakeBackups = ReadInt(profile, General, "MakeBackups", defaults.MakeBackups);
    settings.ExitWithoutSaving = ReadInt(profile, General, "SaveOnExit", defaults.ExitWithoutSaving);
    ReadValue<&EditorSettings::MaxSkill>(profile, "MaxSkill", SkillRule, settings);
    ReadValue<&EditorSettings::MinSkill>(profile, "MinSkill", SkillRule, settings);
    ReadValue<&EditorSettings::MaxAttribute>(profile, "MaxAttribute", Maximum16Rule, settings);
    ReadValue<&EditorSettings::MinAttribute>(profile, "MinAttribute", Minimum16Rule, settings);
    ReadValue<&EditorSettings::MaxArmy>(profile, "MaxArmy", Maximum16Rule, settings);
    ReadValue<&EditorSettings::MinArmy>(profile, "MinArmy", Minimum16Rule, settings);
    ReadValue<&EditorSettings::MaxResource>(profile, "MaxResource", ResourceRule, settings);
    ReadValue<&EditorSettings::MinResource>(profile, "MinResource", ResourceRule, settings);
    KeepInOrder<&EditorSettings::MinSkill, &EditorSettings::MaxSkill>(settings);
    KeepInOrder<&EditorSettings::MinAttribute, &EditorSettings::MaxAttribute>(settings);
    KeepInOrder<&EditorSettings::MinArmy, &EditorSettings::MaxArmy>(settings);
    KeepInOrder<&EditorSettings::MinResource, &EditorSettings::MaxResource>(settings);

    stored.GameFolder = profile.GetValue(General, "GameDir", "");
    stored.Display.GameText = CodePageFromWord(profile.GetValue(General, "GameText", "")).value_or(CodePage::Western);
    const std::string_view language = profile.GetValue(General, "Language", "");
    for (const char* code : WindowLanguages) {
        if (language == code)
            stored.Display.Language = code;
    }
    stored.Frame.RecentFiles = ReadRecentFiles(profile);
    for (const WindowKeys& window : WindowKeyList)
        stored.Windows.*window.Rect = ReadWindow(profile, window);
    return stored;
}

std::optional<std::string> WriteSettingsText(const std::string& text, StoredSettings& stored,
                                             const std::optional<StoredSettings>& known)
{
    Profile profile;
    profile.SetSpaces(false);
    if (profile.LoadData(text) < 0)
        return std::nullopt;
    const bool all = !known;
    const StoredSettings was = known.value_or(StoredSettings{});
    const EditorSettings& settings = stored.Editor;
    const auto set = [&profile, all](const char* section, const char* key, auto now, auto before) {
        if (all || now != before || profile.GetValue(section, key, nullptr) == nullptr)
            profile.SetValue(section, key, std::to_string(now).c_str());
    };
    set(General, "ToolBar", stored.Frame.ToolBar, was.Frame.ToolBar);
    set(General, "StatBar", stored.Frame.StatBar, was.Frame.StatBar);
    set(General, "MakeBackups", settings.MakeBackups, was.Editor.MakeBackups);
    set(General, "SaveOnExit", settings.ExitWithoutSaving, was.Editor.ExitWithoutSaving);
    // A line break in a folder's name would end the line and start a key of its own.
    const std::string& folder = stored.GameFolder;
    if (folder.find_first_of("\r\n") == std::string::npos
        && (all || folder != was.GameFolder || profile.GetValue(General, "GameDir", nullptr) == nullptr))
        profile.SetValue(General, "GameDir", folder.c_str());
    // The display keys are newer than the file's others: a file stays without them while they
    // hold their defaults, as an older Kesh wrote it.
    const auto setDisplay = [&profile, all](const char* key, const std::string& now, const std::string& before, const std::string& standard) {
        const bool present = profile.GetValue(General, key, nullptr) != nullptr;
        if (now != before || (all && present) || (!present && now != standard))
            profile.SetValue(General, key, now.c_str());
    };
    const DisplaySettings standard;
    setDisplay("GameText", std::string(CodePageWord(stored.Display.GameText)), std::string(CodePageWord(was.Display.GameText)),
               std::string(CodePageWord(standard.GameText)));
    setDisplay("Language", stored.Display.Language, was.Display.Language, standard.Language);
    set(Values, "MaxArmy", settings.MaxArmy, was.Editor.MaxArmy);
    set(Values, "MinArmy", settings.MinArmy, was.Editor.MinArmy);
    set(Values, "MaxSkill", unsigned{settings.MaxSkill}, unsigned{was.Editor.MaxSkill});
    set(Values, "MinSkill", unsigned{settings.MinSkill}, unsigned{was.Editor.MinSkill});
    set(Values, "MaxAttribute", settings.MaxAttribute, was.Editor.MaxAttribute);
    set(Values, "MinAttribute", settings.MinAttribute, was.Editor.MinAttribute);
    set(Values, "MaxResource", settings.MaxResource, was.Editor.MaxResource);
    set(Values, "MinResource", settings.MinResource, was.Editor.MinResource);

    for (const WindowKeys& window : WindowKeyList)
        WriteWindow(profile, window, stored.Windows.*window.Rect, was.Windows.*window.Rect, all);

    const std::vector<std::string> onDisk = ReadRecentFiles(profile);
    std::vector<std::string> recent =
        all ? stored.Frame.RecentFiles : MergeRecentFiles(onDisk, was.Frame.RecentFiles, stored.Frame.RecentFiles);
    if (all || recent != onDisk) {
        // The list is written whole: entries that left it leave the file too.
        profile.Delete(RecentFiles, nullptr);
        for (std::size_t n = 1; n <= recent.size() && n <= MaxRecentFiles; ++n) {
            if (IsRecentFileEntry(recent[n - 1]))
                profile.SetValue(RecentFiles, RecentFileKey(n).c_str(), recent[n - 1].c_str());
        }
    }
    stored.Frame.RecentFiles = std::move(recent);

    std::string result;
    if (profile.Save(result) < 0)
        return std::nullopt;
    return result;
}

} // namespace kesh
