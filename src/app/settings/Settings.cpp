#include "app/settings/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>
#include <string>

#include "app/settings/SettingsLocation.h"
#include "app/settings/SettingsText.h"
#include "app/settings/UserSettings.h"
#include "dialogs/Utf8.h"

namespace kesh {

namespace {

// A settings file is a few hundred bytes. A far larger one is none of Kesh's, and reading it
// whole would cost much time and memory.
constexpr qint64 MaxProfileSize = 64 * 1024;

QString QtPath(const std::filesystem::path& path)
{
    return FromPath(path);
}

// The settings file's text (empty when there is no file), or why it cannot be used.
ResultOf<std::string> ReadProfile(const std::filesystem::path& file)
{
    const auto notUsed = [&file](Failure code) {
        Fault fault{code};
        fault.Limit = code == Failure::SettingsTooLarge ? MaxProfileSize : 0;
        return std::move(fault).During(FileStep::Read, ToUtf8(QtPath(file)));
    };
    QFile in(QtPath(file));
    if (!in.exists())
        return std::string();
    if (!QFileInfo(in).isFile() || !in.open(QIODevice::ReadOnly))
        return notUsed(Failure::SettingsUnreadable);
    if (in.size() > MaxProfileSize)
        return notUsed(Failure::SettingsTooLarge);
    // As much as the file holds, and one byte more to tell a file that grew since its size was
    // taken; no buffer of the largest size allowed for the usual file of a few hundred bytes.
    QByteArray data = in.read(in.size() + 1);
    if (data.size() > in.size() && in.error() == QFileDevice::NoError)
        data += in.read(MaxProfileSize + 1 - data.size());
    if (in.error() != QFileDevice::NoError)
        return notUsed(Failure::SettingsUnreadable);
    if (data.size() > MaxProfileSize)
        return notUsed(Failure::SettingsTooLarge);
    std::string text = data.toStdString();
    if (!IsSettingsText(text))
        return notUsed(Failure::NotSettingsFile);
    return text;
}

// Where users look for a program's settings: %APPDATA% (their roaming application data) on
// Windows, the XDG configuration folder elsewhere.
QString UserConfigFolder()
{
#ifdef _WIN32
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return appData;
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& programFile)
{
    // A file beside the program that this user cannot write (one an older Kesh left in /usr/bin
    // when root ran it) is no portable copy of theirs.
    const QFileInfo file(QtPath(SettingsFileBeside(programFile)));
    const bool beside = programFile.has_filename()
        && ((file.isFile() && file.isWritable()) || IsBuildFolder(programFile.parent_path()));
    return ChooseSettingsPath(programFile, beside, ToPath(UserConfigFolder()), ToPath(qEnvironmentVariable("HOME")));
}

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file))
{
}

std::string ChosenLanguage(const std::filesystem::path& file)
{
    const ResultOf<std::string> read = ReadProfile(file);
    return read ? ReadSettingsText(read.Value()).Display.Language : std::string();
}

bool ReportedWhenRead(const Fault& fault)
{
    return fault.Doing == FileStep::Read;
}

Result SettingsStore::Load(FrameSettings& frame, UserSettings& user)
{
    ResultOf<std::string> read = ReadProfile(file_);
    StoredSettings stored = ReadSettingsText(read ? read.Value() : std::string());
    frame = stored.Frame;
    user.Editor = stored.Editor;
    user.Windows = stored.Windows;
    user.Display = stored.Display;
    if (!stored.GameFolder.empty())
        user.SetGameFolder(stored.GameFolder);
    known_ = std::move(stored);

    return read;
}

Result SettingsStore::Save(FrameSettings& frame, const UserSettings& user)
{
    const auto failed = [this](Failure code, std::string systemText = {}) {
        Fault fault{code};
        fault.SystemText = std::move(systemText);
        return std::move(fault).During(FileStep::Write, ToUtf8(QtPath(file_)));
    };
    if (file_.empty())
        return Fault{Failure::NoSettingsFolder};
    // A file that exists but cannot be read is left alone: rewriting it would lose its other lines.
    // Reading it at start-up said so already, and the failure is that reading's (ReportedWhenRead).
    ResultOf<std::string> read = ReadProfile(file_);
    if (!read)
        return read;
    // A read-only one is left alone too, although the folder would let it be replaced.
    const QFileInfo existing(QtPath(file_));
    if (existing.exists() && !existing.isWritable())
        return failed(Failure::SettingsReadOnly);

    StoredSettings stored{frame, user.Editor, user.GameFolder(), user.Windows, user.Display};
    const std::optional<std::string> result = WriteSettingsText(read.Value(), stored, known_);
    if (!result)
        return failed(Failure::SettingsTextUnusable);
    // A file that already holds every value as it stands needs no new copy on disk.
    if (!existing.exists() || *result != read.Value()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);

        // Written whole to a temporary file and then moved over the old one, so a failed write keeps it.
        QSaveFile out(QtPath(file_));
        out.setDirectWriteFallback(true);
        const bool saved = out.open(QIODevice::WriteOnly)
            && out.write(result->data(), static_cast<qint64>(result->size())) == static_cast<qint64>(result->size())
            && out.commit();
        if (!saved)
            return failed(Failure::SettingsNotWritten, error ? error.message() : ToUtf8(out.errorString()));
    }
    frame.RecentFiles = stored.Frame.RecentFiles;
    known_ = std::move(stored);
    return {};
}

} // namespace kesh
