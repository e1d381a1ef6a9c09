#include "app/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string>
#include <type_traits>

// Debian's SimpleIni is a compiled library; the plain char instantiation needs no converter.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "app/ProfileNumber.h"
#include "app/RecentFiles.h"
#include "app/SettingRules.h"
#include "app/SettingsLocation.h"
#include "game/NumberText.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

constexpr char General[] = "General";
constexpr char Values[] = "Values";
constexpr char RecentFiles[] = "RecentFiles";

// The key of the n-th recent file, counting from 1.
std::string RecentFileKey(std::size_t n)
{
    return "File" + std::to_string(n);
}

// A settings file is a few hundred bytes. A far larger one is none of Kesh's, and reading it
// whole would cost much time and memory.
constexpr qint64 MaxProfileSize = 64 * 1024;

QString QtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str());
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

// The settings file's text (empty when there is no file), or a reason why it cannot be used.
struct ProfileRead {
    std::string text;
    std::string problem;
};

ProfileRead ReadProfile(const std::filesystem::path& file)
{
    QFile in(QtPath(file));
    if (!in.exists())
        return {};
    if (!QFileInfo(in).isFile() || !in.open(QIODevice::ReadOnly))
        return {{}, "it cannot be read"};
    if (in.size() > MaxProfileSize)
        return {{}, "it is larger than 64 KiB"};
    // As much as the file holds, and one byte more to tell a file that grew since its size was
    // taken; no buffer of the largest size allowed for the usual file of a few hundred bytes.
    QByteArray data = in.read(in.size() + 1);
    if (data.size() > in.size() && in.error() == QFileDevice::NoError)
        data += in.read(MaxProfileSize + 1 - data.size());
    if (in.error() != QFileDevice::NoError)
        return {{}, "it cannot be read"};
    if (data.size() > MaxProfileSize)
        return {{}, "it is larger than 64 KiB"};
    std::string text = data.toStdString();
    if (!IsProfileText(text))
        return {{}, "it is not a settings file"};
    return {std::move(text), {}};
}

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
    for (std::size_t n = MaxRecentFiles; n >= 1; --n) {
        if (const char* path = profile.GetValue(RecentFiles, RecentFileKey(n).c_str(), nullptr))
            AddRecentFile(files, path);
    }
    return files;
}

} // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& programFile)
{
    // A file beside the program that this user cannot write (one an older Kesh left in /usr/bin
    // when root ran it) is no portable copy of theirs.
    const QFileInfo file(QtPath(SettingsFileBeside(programFile)));
    const bool beside = programFile.has_filename()
        && ((file.isFile() && file.isWritable()) || IsBuildFolder(programFile.parent_path()));
    return ChooseSettingsPath(programFile, beside, qgetenv("XDG_CONFIG_HOME").toStdString(),
                              qgetenv("HOME").toStdString());
}

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file))
{
}

std::string SettingsStore::Load(FrameSettings& frame, GameData& game)
{
    const ProfileRead read = ReadProfile(file_);
    Profile profile;
    profile.LoadData(read.text);
    EditorSettings& settings = game.Settings;
    const EditorSettings defaults;

    frame.ToolBar = ReadInt(profile, General, "ToolBar", 1);
    frame.StatBar = ReadInt(profile, General, "StatBar", 1);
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

    std::string folder = profile.GetValue(General, "GameDir", "");
    if (!folder.empty())
        game.SetGameFolder(folder);
    frame.RecentFiles = ReadRecentFiles(profile);
    known_ = Known{frame, settings, std::move(folder)};

    if (read.problem.empty())
        return {};
    return "The settings file " + file_.string() + " is not used: " + read.problem
        + ". Kesh starts with its default settings and leaves the file as it is.";
}

SettingsSaved SettingsStore::Save(FrameSettings& frame, const GameData& game)
{
    const auto failed = [this](const QString& reason) {
        return SettingsSaved{false, "The settings could not be saved in " + file_.string() + ": "
                                        + reason.toLocal8Bit().toStdString() + "."};
    };
    if (file_.empty())
        return {false, "The settings could not be saved: there is no configuration folder (neither "
                       "XDG_CONFIG_HOME nor HOME names one)."};
    // A file that exists but cannot be read is left alone: rewriting it would lose its other lines.
    // Reading it at start-up said so already.
    const ProfileRead read = ReadProfile(file_);
    if (!read.problem.empty())
        return {};
    // A read-only one is left alone too, although the folder would let it be replaced.
    const QFileInfo existing(QtPath(file_));
    if (existing.exists() && !existing.isWritable())
        return failed(QStringLiteral("the file is read-only"));

    Profile profile;
    profile.SetSpaces(false);
    if (profile.LoadData(read.text) < 0)
        return failed(QStringLiteral("the file cannot be read"));
    // What another copy wrote since stays, unless this copy changed the same key.
    const bool all = !known_;
    const Known was = known_.value_or(Known{});
    const auto set = [&profile, all](const char* section, const char* key, auto now, auto before) {
        if (all || now != before || profile.GetValue(section, key, nullptr) == nullptr)
            profile.SetValue(section, key, std::to_string(now).c_str());
    };
    const EditorSettings& settings = game.Settings;
    set(General, "ToolBar", frame.ToolBar, was.Frame.ToolBar);
    set(General, "StatBar", frame.StatBar, was.Frame.StatBar);
    set(General, "MakeBackups", settings.MakeBackups, was.Editor.MakeBackups);
    set(General, "SaveOnExit", settings.ExitWithoutSaving, was.Editor.ExitWithoutSaving);
    // A line break in a folder's name would end the line and start a key of its own.
    const std::string& folder = game.GameFolder();
    if (folder.find_first_of("\r\n") == std::string::npos
        && (all || folder != was.GameDir || profile.GetValue(General, "GameDir", nullptr) == nullptr))
        profile.SetValue(General, "GameDir", folder.c_str());
    set(Values, "MaxArmy", settings.MaxArmy, was.Editor.MaxArmy);
    set(Values, "MinArmy", settings.MinArmy, was.Editor.MinArmy);
    set(Values, "MaxSkill", unsigned{settings.MaxSkill}, unsigned{was.Editor.MaxSkill});
    set(Values, "MinSkill", unsigned{settings.MinSkill}, unsigned{was.Editor.MinSkill});
    set(Values, "MaxAttribute", settings.MaxAttribute, was.Editor.MaxAttribute);
    set(Values, "MinAttribute", settings.MinAttribute, was.Editor.MinAttribute);
    set(Values, "MaxResource", settings.MaxResource, was.Editor.MaxResource);
    set(Values, "MinResource", settings.MinResource, was.Editor.MinResource);

    const std::vector<std::string> onDisk = ReadRecentFiles(profile);
    std::vector<std::string> recent = all ? frame.RecentFiles : MergeRecentFiles(onDisk, was.Frame.RecentFiles, frame.RecentFiles);
    if (all || recent != onDisk) {
        // The list is written whole: entries that left it leave the file too.
        profile.Delete(RecentFiles, nullptr);
        for (std::size_t n = 1; n <= recent.size() && n <= MaxRecentFiles; ++n) {
            if (IsRecentFileEntry(recent[n - 1]))
                profile.SetValue(RecentFiles, RecentFileKey(n).c_str(), recent[n - 1].c_str());
        }
    }

    std::string result;
    if (profile.Save(result) < 0)
        return failed(QStringLiteral("the settings cannot be put into words"));
    // A file that already holds every value as it stands needs no new copy on disk.
    if (!existing.exists() || result != read.text) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);

        // Written whole to a temporary file and then moved over the old one, so a failed write keeps it.
        QSaveFile out(QtPath(file_));
        out.setDirectWriteFallback(true);
        const bool saved = out.open(QIODevice::WriteOnly)
            && out.write(result.data(), static_cast<qint64>(result.size())) == static_cast<qint64>(result.size())
            && out.commit();
        if (!saved)
            return failed(error ? QString::fromStdString(error.message()) : out.errorString());
    }
    frame.RecentFiles = std::move(recent);
    known_ = Known{frame, settings, folder};
    return {true, {}};
}

} // namespace kesh
