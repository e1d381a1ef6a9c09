#include "app/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <string>

#include "app/ProfileText.h"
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

std::int32_t ReadInt(const ProfileText& profile, const char* section, const char* key, std::int32_t missing)
{
    const auto value = profile.Value(section, key);
    return value ? ReadProfileNumber(*value) : missing;
}

std::int32_t ReadResource(const ProfileText& profile, const char* key, std::string_view missing)
{
    const std::string value = profile.Value(Values, key).value_or(std::string(missing));
    return ReadProfileNumber(std::string_view(value).substr(0, ResourceTextLength));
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

void LoadSettings(const std::filesystem::path& file, FrameSettings& frame, GameData& game)
{
    const ProfileText profile(ReadText(file).value_or(std::string()));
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

    if (std::string folder = profile.Value(General, "GameDir").value_or(std::string()); !folder.empty())
        game.SetGameFolder(std::move(folder));
}

bool SaveSettings(const std::filesystem::path& file, const FrameSettings& frame, const GameData& game)
{
    // A file that exists but cannot be read is left alone: rewriting it would lose its other lines.
    // A read-only one is left alone too, although the folder would let it be replaced.
    const auto text = ReadText(file);
    const QFileInfo existing(QtPath(file));
    if (!text || (existing.exists() && !existing.isWritable()))
        return false;

    ProfileText profile(*text);
    const EditorSettings& settings = game.Settings;
    const auto set = [&profile](const char* section, const char* key, auto value) {
        profile.SetValue(section, key, std::to_string(value));
    };
    set(General, "ToolBar", frame.ToolBar);
    set(General, "StatBar", frame.StatBar);
    set(General, "MakeBackups", settings.MakeBackups);
    set(General, "SaveOnExit", settings.ExitWithoutSaving);
    // A line break in a folder's name would end the line and start a key of its own.
    if (game.GameFolder().find_first_of("\r\n") == std::string::npos)
        profile.SetValue(General, "GameDir", game.GameFolder());
    set(Values, "MaxArmy", settings.MaxArmy);
    set(Values, "MinArmy", settings.MinArmy);
    set(Values, "MaxSkill", unsigned{settings.MaxSkill});
    set(Values, "MinSkill", unsigned{settings.MinSkill});
    set(Values, "MaxAttribute", settings.MaxAttribute);
    set(Values, "MinAttribute", settings.MinAttribute);
    set(Values, "MaxResource", settings.MaxResource);
    set(Values, "MinResource", settings.MinResource);

    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // Written whole to a temporary file and then moved over the old one, so a failed write keeps it.
    QSaveFile out(QtPath(file));
    out.setDirectWriteFallback(true);
    const std::string result = profile.Text();
    return out.open(QIODevice::WriteOnly)
        && out.write(result.data(), static_cast<qint64>(result.size())) == static_cast<qint64>(result.size())
        && out.commit();
}

} // namespace kesh
