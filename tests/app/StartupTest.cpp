#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SampleGame.h"
#include "app/CommandLine.h"
#include "dialogs/MessageBox.h"

namespace kesh {
namespace {

TEST(CommandLine, TakesTheFirstArgumentWithoutItsQuotes)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"kesh"}, QString()},
        {{"kesh", "/saves/MY GAME.GM2"}, "/saves/MY GAME.GM2"},
        {{"kesh", "\"/saves/MY GAME.GM2\""}, "/saves/MY GAME.GM2"},
    };
    for (const auto& [arguments, path] : cases)
        EXPECT_EQ(CommandLinePath(arguments), path) << arguments.join(' ').toStdString();
}

TEST(CommandLine, AMissingFileIsRefusedWithTheSystemsMessage)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("NONE.GM1"));
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    EXPECT_FALSE(CheckCommandLineFile(missing));
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text,
              missing + QStringLiteral("\nCannot find this file.\nPlease verify that the correct path and file name are given."));
    EXPECT_TRUE(CheckCommandLineFile(QString()));
    MessageBox::clearHistory();
}

// The real program, copied into a temporary folder so that its settings file is written there.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        program_ = folder_.filePath(QStringLiteral("kesh"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KESH_PROGRAM), program_));
        game_ = folder_.filePath(QStringLiteral("MY GAME.GM1"));
        sample::WriteBytes(game_.toStdString(), sample::MakeSampleGame(FileKind::StandardGame));
    }

    // Runs the program until its window shows; returns its exit status, or -1 when it crashed
    // or hung.
    int Run(const QString& argument) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KESH_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.start(program_, {argument});
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir folder_;
    QString program_;
    QString game_;
};

TEST_F(ProgramTest, OpensTheNamedGameAndEndsCleanly)
{
    for (const QString& argument : {game_, QLatin1Char('"') + game_ + QLatin1Char('"')}) {
        SCOPED_TRACE(argument.toStdString());
        QFile::remove(folder_.filePath(QStringLiteral("kesh.INI")));
        EXPECT_EQ(Run(argument), 0);
        QFile settings(folder_.filePath(QStringLiteral("kesh.INI")));
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        EXPECT_TRUE(settings.readAll().contains("GameDir="));
    }
}

TEST_F(ProgramTest, AMissingGameEndsTheProgramBeforeItsWindowShows)
{
    EXPECT_EQ(Run(folder_.filePath(QStringLiteral("NONE.GM1"))), 1);
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("kesh.INI"))));
}

} // namespace
} // namespace kesh
