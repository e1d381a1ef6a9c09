#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLocale>
#include <QTimer>

#include "app/CommandLine.h"
#include "app/language/Language.h"
#include "app/settings/Settings.h"
#include "app/settings/UserSettings.h"
#include "app/window/Frame.h"
#include "app/window/View.h"
#include "dialogs/MessageBox.h"
#include "dialogs/Utf8.h"
#include "savegame/GameData.h"
#include "savegame/GameFolder.h"

int main(int argc, char** argv)
{
    if (const auto status = kesh::AnswerWithoutWindow(argc, argv))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesh"));
    QApplication::setApplicationVersion(QStringLiteral(KESH_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(KESH_APP_ID));

    // For start-up measurements and tests: the program quits as soon as its window shows, with
    // status 0 only when the game was loaded; nobody is there to answer the box of a missing file.
    const bool quitWhenShown = qEnvironmentVariableIsSet("KESH_QUIT_WHEN_SHOWN");
    if (quitWhenShown)
        kesh::MessageBox::setNextAnswer(QMessageBox::Ok);

    // An unknown option is refused with the parser's message rather than taken for a file.
    QCommandLineParser parser;
    kesh::DescribeCommandLine(parser);
    parser.process(QApplication::arguments());
    const QString asked = kesh::CommandLineLanguage(QApplication::arguments());
    if (!kesh::CheckCommandLineLanguage(asked))
        return 1;
    const std::filesystem::path settingsPath = kesh::SettingsPath(kesh::ToPath(QApplication::applicationFilePath()));
    // Before the first window, whose texts are translated as it is made.
    kesh::SpeakLanguage(app, kesh::WindowLanguage(asked, kesh::ChosenLanguage(settingsPath), QLocale::system().name()));
    const QString path = kesh::CommandLinePath(QApplication::arguments());
    if (!kesh::CheckCommandLineFile(path))
        return 1;

    kesh::GameData game;
    kesh::UserSettings user(kesh::FindGameFolder);
    kesh::Frame frame(game, user, settingsPath);
    frame.show();
    frame.view()->OnInitialUpdate(path);

    bool loaded = false;
    if (quitWhenShown) {
        QTimer::singleShot(0, &frame, [&] {
            loaded = game.IsParsed();
            frame.close();
        });
    }
    const int status = QApplication::exec();
    return quitWhenShown && status == 0 && !loaded ? 1 : status;
}
