#include "app/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>
#include <string>

#include "app/SettingsLocation.h"
#include "app/SettingsText.h"
#include "dialogs/Utf8.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

// A settings file is a few hundred bytes. A far larger one is none of Kesh's, and reading it
// whole would cost much time and memory.
constexpr qint64 MaxProfileSize = 64 * 1024;

QString QtPath(const std::filesystem::path& path)
{
    return FromPath(path);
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
    if (!IsSettingsText(text))
        return {{}, "it is not a settings file"};
    return {std::move(text), {}};
}

} // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& programFile)
{
    // A file beside the program that this user cannot write (one an older Kesh left in /usr/bin
    // when root ran it) is no portable copy of theirs.
    const QFileInfo file(QtPath(SettingsFileBeside(programFile)));
    const bool beside = programFile.has_filename()
        && ((file.isFile() && file.isWritable()) || IsBuildFolder(programFile.parent_path()));
    return ChooseSettingsPath(programFile, beside, ToPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
                              ToPath(qEnvironmentVariable("HOME")));
}

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file))
{
}

std::string SettingsStore::Load(FrameSettings& frame, GameData& game)
{
    const ProfileRead read = ReadProfile(file_);
    StoredSettings stored = ReadSettingsText(read.text);
    frame = stored.Frame;
    game.Settings = stored.Editor;
    if (!stored.GameFolder.empty())
        game.SetGameFolder(stored.GameFolder);
    known_ = std::move(stored);

    if (read.problem.empty())
        return {};
    return "The settings file " + ToUtf8(QtPath(file_)) + " is not used: " + read.problem
        + ". Kesh starts with its default settings and leaves the file as it is.";
}

SettingsSaved SettingsStore::Save(FrameSettings& frame, const GameData& game)
{
    const auto failed = [this](const QString& reason) {
        return SettingsSaved{false, "The settings could not be saved in " + ToUtf8(QtPath(file_)) + ": "
                                        + ToUtf8(reason) + "."};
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

    StoredSettings stored{frame, game.Settings, game.GameFolder()};
    const std::optional<std::string> result = WriteSettingsText(read.text, stored, known_);
    if (!result)
        return failed(QStringLiteral("the file cannot be read"));
    // A file that already holds every value as it stands needs no new copy on disk.
    if (!existing.exists() || *result != read.text) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);

        // Written whole to a temporary file and then moved over the old one, so a failed write keeps it.
        QSaveFile out(QtPath(file_));
        out.setDirectWriteFallback(true);
        const bool saved = out.open(QIODevice::WriteOnly)
            && out.write(result->data(), static_cast<qint64>(result->size())) == static_cast<qint64>(result->size())
            && out.commit();
        if (!saved)
            return failed(error ? FromUtf8(error.message()) : out.errorString());
    }
    frame.RecentFiles = stored.Frame.RecentFiles;
    known_ = std::move(stored);
    return {true, {}};
}

} // namespace kesh
