/*
 * Checks how the program starts: which file it takes from the command line, what it prints and
 * with which status it ends. The first tests call the command line functions directly in the test
 * process. The ProgramTest cases run a copy of the built program as a process of its own, and
 * judge it by its exit code, its output and the settings file it leaves. Their environment is set
 * up so that no real display or user configuration is needed.
 */
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SampleGame.h"
#include "app/CommandLine.h"
#include "dialogs/MessageBox.h"
#include "savegame/ProgramWords.h"

namespace kesh {
namespace {

TEST(CommandLine, TakesTheFirstArgumentWithoutItsQuotes)
{
    // No argument gives an empty path, which means starting without a file. After "--" a name may
    // begin with a dash and is still taken as a file.
    const std::pair<QStringList, QString> cases[] = {
        {{"kesh"}, QString()},
        {{"kesh", "/saves/MY GAME.GM2"}, "/saves/MY GAME.GM2"},
        {{"kesh", "\"/saves/MY GAME.GM2\""}, "/saves/MY GAME.GM2"},
        {{"kesh", "--", "-MY GAME.GM2"}, "-MY GAME.GM2"},
    };
    for (const auto& [arguments, path] : cases)
        EXPECT_EQ(CommandLinePath(arguments), path) << arguments.join(' ').toStdString();
}

TEST(CommandLine, AMissingFileIsRefusedWithTheSystemsMessage)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("NONE.GM1"));
    MessageBox::clearHistory();
    // The message box needs its answer in advance, as there is no user to close it.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    EXPECT_FALSE(CheckCommandLineFile(missing));
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text,
              missing + QStringLiteral("\nCannot find this file.\nPlease verify that the correct path and file name are given."));
    // An empty path passes, since there is no file to look for.
    EXPECT_TRUE(CheckCommandLineFile(QString()));
    MessageBox::clearHistory();
}

// The variable that names the user's folder for settings.
#ifdef _WIN32
constexpr const char* UserConfigVariable = "APPDATA";
#else
constexpr const char* UserConfigVariable = "XDG_CONFIG_HOME";
#endif

// The real program, copied into a temporary folder, with the user's configuration folder there too.
class ProgramTest : public ::testing::Test {
protected:
    // The program is copied so that a settings file written beside it would land in the temporary
    // folder, where the tests can look for it. The copy keeps its file name, extension included.
    // The asserts end the set-up early, because without the program the rest means nothing.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        program_ = folder_.filePath(QFileInfo(QStringLiteral(KESH_PROGRAM)).fileName());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KESH_PROGRAM), program_));
        // The blank in the name makes the tests cover a path that users would often put in quotes.
        game_ = folder_.filePath(QStringLiteral("MY GAME.GM1"));
        sample::WriteBytes(game_.toStdString(), sample::MakeSampleGame(FileKind::StandardGame));
    }

    // Runs the program until its window shows; returns its exit status, or -1 when it crashed
    // or hung.
    int Run(const QString& argument) const
    {
        QProcess process;
        // Starts from the test's own environment, so the program still finds what it needs from
        // there, and then replaces single variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Makes the program end by itself once its window is up. Without it a good start would run
        // into the timeout below and look like a hang.
        environment.insert(QStringLiteral("KESH_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
        environment.insert(QLatin1String(UserConfigVariable), folder_.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(program_, {argument});
        if (!process.waitForFinished(30000)) {
            // The second wait lets the killed process really end before its QProcess object is
            // destroyed.
            process.kill();
            process.waitForFinished();
            return -1;
        }
        // The exit code has no meaning after a crash, so that case gets -1, which sets it apart
        // from the 1 of a refused start.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString settingsFile() const { return folder_.filePath(QStringLiteral("config/kesh/kesh.INI")); }

    QTemporaryDir folder_;
    QString program_;
    QString game_;
};

TEST_F(ProgramTest, OpensTheNamedGameAndEndsCleanly)
{
    // The second round passes the quotes as part of the argument itself, since QProcess hands it
    // over without a shell to remove them.
    for (const QString& argument : {game_, QLatin1Char('"') + game_ + QLatin1Char('"')}) {
        SCOPED_TRACE(argument.toStdString());
        // Removed before each run, so the second round cannot pass on the file the first one left.
        QFile::remove(settingsFile());
        EXPECT_EQ(Run(argument), 0);
        EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("kesh.INI")))) << "none beside the program";
        QFile settings(settingsFile());
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        EXPECT_TRUE(settings.readAll().contains("GameDir="));
    }
}

TEST_F(ProgramTest, AnswersVersionAndHelpWithoutADisplay)
{
    struct Answer {
        const char* option;
        const char* begins;
    };
    const Answer answers[] = {
        {"--version", "kesh " KESH_VERSION "\n"},
        {"-v", "kesh " KESH_VERSION "\n"},
        {"--help", "Usage: "},
        {"-h", "Usage: "},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.option);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these gone there is no display to connect to, so the options must be answered
        // before anything graphical starts.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        process.setProcessEnvironment(environment);
        process.start(program_, {QLatin1String(answer.option)});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(QLatin1String(answer.begins))) << out.toStdString();
        // Just the help text is examined further. It is compared with its white space simplified,
        // so that a phrase broken over two lines still matches.
        if (out.startsWith(QLatin1String("Usage: "))) {
            EXPECT_TRUE(out.contains(QLatin1String("--version"))) << out.toStdString();
            // In the words kesh-cli uses for the same things.
            for (const char* words : {words::HelpOption, words::VersionOption, words::SavedGameFile})
                EXPECT_TRUE(out.simplified().contains(QLatin1String(words))) << words;
        }
    }
}

TEST_F(ProgramTest, AnUnknownOptionIsRefusedNotTakenForAFile)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    // Nothing tells the program to quit when shown here, so it has to end by itself. If it took
    // the option for a file name and stayed open, the wait would run out.
    process.start(program_, {QStringLiteral("--nonsense")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("Unknown option 'nonsense'"));
}

TEST_F(ProgramTest, AMissingGameEndsTheProgramBeforeItsWindowShows)
{
    // A status of 1 is a refusal by the program itself. A crash or a hang would give -1.
    EXPECT_EQ(Run(folder_.filePath(QStringLiteral("NONE.GM1"))), 1);
    // The program ends too early to save any settings, in either of the two places.
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("kesh.INI"))));
}

} // namespace
} // namespace kesh
