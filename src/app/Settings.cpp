#include "app/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <string>

// Debian's SimpleIni is a compiled library; the plain char instantiation needs no converter.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "app/ProfileNumber.h"
#include "app/SettingsLocation.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

constexpr char General[] = "General";
constexpr char Values[] = "Values";

// Resource values are read as texts of at most this many characters.
constexpr std::size_t ResourceTextLength = 19;

QString QtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str());
}

// The file's text; an empty text when there is no file; nullopt when it exists but cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file)
{
    QFile in(QtPath(file));
    if (!in.exists())
        return std::string();
    if (!QFileInfo(in).isFile() || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return std::nullopt;
    return data.toStdString();
}

// Section and key names match without regard to case, as in the profile files of Windows.
using Profile = CSimpleIniA;

// Whether a text is a settings file at all: every line blank, a comment, a [section] or a
// key=value. Anything else (a binary file, some other kind of text) is not read as settings
// and never overwritten.
bool IsProfileText(const std::string& text)
{
    if (text.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        const bool fine = line.empty() || line.front() == ';' || line.front() == '#'
            || (line.front() == '[' && line.back() == ']') || (line.find('=') != std::string_view::npos && line.front() != '=');
        if (!fine)
            return false;
    }
    return true;
}

// The settings file's text, or a reason why it cannot be used.
struct ProfileRead {
    std::string text;
    std::string problem;
};

ProfileRead ReadProfile(const std::filesystem::path& file)
{
    const auto text = ReadText(file);
    if (!text)
        return {{}, "it cannot be read"};
    if (!IsProfileText(*text))
        return {{}, "it is not a settings file"};
    return {*text, {}};
}

std::int32_t ReadInt(const Profile& profile, const char* section, const char* key, std::int32_t missing)
{
    const char* value = profile.GetValue(section, key, nullptr);
    return value != nullptr ? ReadProfileNumber(value) : missing;
}

std::int32_t ReadResource(const Profile& profile, const char* key, const char* missing)
{
    const std::string_view value = profile.GetValue(Values, key, missing);
    return ReadProfileNumber(value.substr(0, ResourceTextLength));
}

} // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& programFile)
{
    const std::filesystem::path beside = SettingsFileBeside(programFile);
    const bool usable = programFile.has_filename()
        && (QFileInfo::exists(QtPath(beside)) || QFileInfo(QtPath(beside.parent_path())).isWritable());
    return ChooseSettingsPath(programFile, usable, qgetenv("XDG_CONFIG_HOME").toStdString(),
                              qgetenv("HOME").toStdString());
}

std::string LoadSettings(const std::filesystem::path& file, FrameSettings& frame, GameData& game)
{
    const ProfileRead read = ReadProfile(file);
    Profile profile;
    profile.LoadData(read.text);
    EditorSettings& settings = game.Settings;
    const EditorSettings defaults;

    frame.ToolBar = ReadInt(profile, General, "ToolBar", 1);
    frame.StatBar = ReadInt(profile, General, "StatBar", 1);
    settings.MakeBackups = ReadInt(profile, General, "MakeBackups", defaults.MakeBackups);
    settings.ExitWithoutSaving = ReadInt(profile, General, "SaveOnExit", defaults.ExitWithoutSaving);
    // Only the low bits of a number too wide for its field are kept.
    settings.MaxSkill = static_cast<std::uint8_t>(ReadInt(profile, Values, "MaxSkill", defaults.MaxSkill));
    settings.MinSkill = static_cast<std::uint8_t>(ReadInt(profile, Values, "MinSkill", defaults.MinSkill));
    settings.MaxAttribute = static_cast<std::int16_t>(ReadInt(profile, Values, "MaxAttribute", defaults.MaxAttribute));
    settings.MinAttribute = static_cast<std::int16_t>(ReadInt(profile, Values, "MinAttribute", defaults.MinAttribute));
    settings.MaxArmy = static_cast<std::int16_t>(ReadInt(profile, Values, "MaxArmy", defaults.MaxArmy));
    settings.MinArmy = static_cast<std::int16_t>(ReadInt(profile, Values, "MinArmy", defaults.MinArmy));
    settings.MaxResource = ReadResource(profile, "MaxResource", "2100000000");
    settings.MinResource = ReadResource(profile, "MinResource", "0");

    if (std::string folder = profile.GetValue(General, "GameDir", ""); !folder.empty())
        game.SetGameFolder(std::move(folder));

    if (read.problem.empty())
        return {};
    return "The settings file " + file.string() + " is not used: " + read.problem
        + ". Kesh starts with its default settings and leaves the file as it is.";
}

bool SaveSettings(const std::filesystem::path& file, const FrameSettings& frame, const GameData& game)
{
    // A file that exists but cannot be read is left alone: rewriting it would lose its other lines.
    // A read-only one is left alone too, although the folder would let it be replaced.
    const ProfileRead read = ReadProfile(file);
    const QFileInfo existing(QtPath(file));
    if (!read.problem.empty() || (existing.exists() && !existing.isWritable()))
        return false;

    Profile profile;
    profile.SetSpaces(false);
    if (profile.LoadData(read.text) < 0)
        return false;
    const EditorSettings& settings = game.Settings;
    const auto set = [&profile](const char* section, const char* key, auto value) {
        profile.SetValue(section, key, std::to_string(value).c_str());
    };
    set(General, "ToolBar", frame.ToolBar);
    set(General, "StatBar", frame.StatBar);
    set(General, "MakeBackups", settings.MakeBackups);
    set(General, "SaveOnExit", settings.ExitWithoutSaving);
    // A line break in a folder's name would end the line and start a key of its own.
    if (game.GameFolder().find_first_of("\r\n") == std::string::npos)
        profile.SetValue(General, "GameDir", game.GameFolder().c_str());
    set(Values, "MaxArmy", settings.MaxArmy);
    set(Values, "MinArmy", settings.MinArmy);
    set(Values, "MaxSkill", unsigned{settings.MaxSkill});
    set(Values, "MinSkill", unsigned{settings.MinSkill});
    set(Values, "MaxAttribute", settings.MaxAttribute);
    set(Values, "MinAttribute", settings.MinAttribute);
    set(Values, "MaxResource", settings.MaxResource);
    set(Values, "MinResource", settings.MinResource);

    std::string result;
    if (profile.Save(result) < 0)
        return false;
    // A file that already holds every value as it stands needs no new copy on disk.
    if (existing.exists() && result == read.text)
        return true;

    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // Written whole to a temporary file and then moved over the old one, so a failed write keeps it.
    QSaveFile out(QtPath(file));
    out.setDirectWriteFallback(true);
    return out.open(QIODevice::WriteOnly)
        && out.write(result.data(), static_cast<qint64>(result.size())) == static_cast<qint64>(result.size())
        && out.commit();
}

} // namespace kesh
