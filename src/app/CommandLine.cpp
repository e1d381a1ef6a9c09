/*
 * Defines the program's options in one place and reads them back at different moments of start-up.
 * Each reader builds a parser of its own through DescribeCommandLine and parses again, so none
 * depends on another having run. AnswerWithoutWindow must come before the QApplication is made,
 * since it may create an application object itself and Qt allows one at a time. The two Check
 * functions show a message box, so they need the QApplication.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "app/ConsoleOutput.h"
#include "app/language/Language.h"
#include "dialogs/MessageBox.h"
#include "dialogs/Utf8.h"
#include "savegame/PathRules.h"
#include "savegame/ProgramWords.h"

namespace kesh {

namespace {

const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");
const QString LanguageName = QStringLiteral("lang");
// Only words for the help and the refusal: IsWindowLanguage decides what is accepted, so a new
// language must be added here too.
const char* const LanguageCodes = "en, de, fr, pl, ru or cs";

} // namespace

void DescribeCommandLine(QCommandLineParser& parser)
{
    // Qt's own help and version options have words of their own; these read as kesh-cli's do.
    parser.setApplicationDescription(QStringLiteral("Edits the saved games of Heroes of Might and Magic II in a window. ")
                                     + QLatin1String(words::KindFromName));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), HelpName}, QLatin1String(words::HelpOption)));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), VersionName}, QLatin1String(words::VersionOption)));
    parser.addOption(QCommandLineOption(LanguageName,
                                        QStringLiteral("Speak this language in this run, whatever the system's and the one "
                                                       "chosen in Options: ")
                                            + QLatin1String(LanguageCodes),
                                        QStringLiteral("CODE")));
    parser.addPositionalArgument(QStringLiteral("savefile"),
                                 QLatin1String(words::SavedGameFile)
                                     + QStringLiteral(" to open; without one, Kesh starts with the open dialog."),
                                 QStringLiteral("[savefile]"));
}

std::optional<int> AnswerWithoutWindow(int& argc, char** argv)
{
    // Gathered by hand, because QCoreApplication::arguments() needs an application object and
    // there is none yet.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FromUtf8(argv[i]);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // Qt's own options are unknown here; QApplication takes them later, so the outcome is not checked.
    parser.parse(arguments);
    // With both options given, help wins. With neither, the function returns before it makes an
    // application object, so argc and argv reach the caller untouched.
    const bool help = parser.isSet(HelpName);
    if (!help && !parser.isSet(VersionName))
        return std::nullopt;

    // The help text names the program as it was called; no window system is loaded for it.
    const QCoreApplication core(argc, argv);
    const QString answer = help ? parser.helpText()
                                : QStringLiteral("kesh %1\n").arg(QStringLiteral(KESH_VERSION));
    WriteAnswer(answer);
    return 0;
}

QString CommandLinePath(const QStringList& arguments)
{
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.parse(arguments);
    const QStringList files = parser.positionalArguments();
    // The empty path means that no file was named, which CheckCommandLineFile lets pass.
    if (files.isEmpty())
        return {};
    // Only the first name counts; further ones are ignored.
    return FromUtf8(PathFromCommandLine(ToUtf8(files.first())));
}

QString CommandLineLanguage(const QStringList& arguments)
{
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.parse(arguments);
    // The option has no default, so an absent one gives an empty string. Given twice, the last one
    // counts: "--lang de --lang fr" gives "fr".
    return parser.value(LanguageName);
}

bool CheckCommandLineLanguage(const QString& code)
{
    if (code.isEmpty() || IsWindowLanguage(code))
        return true;
    // Both values go into one arg call, which fills the places in a single pass, so a code typed
    // as "%2" is shown as typed.
    MessageBox::show(nullptr, QMessageBox::Warning, QStringLiteral("Kesh"),
                     QStringLiteral("Kesh does not speak the language \"%1\". The languages are %2.").arg(code, QLatin1String(LanguageCodes)));
    return false;
}

bool CheckCommandLineFile(const QString& path)
{
    // A folder is refused as well, as isFile holds only for files and links to them.
    if (path.isEmpty() || QFileInfo(path).isFile())
        return true;
    // Asked after the window's language is chosen, so in that language.
    MessageBox::show(nullptr, QMessageBox::Warning, QStringLiteral("Kesh"),
                     QCoreApplication::translate("kesh::CommandLine",
                                                 "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.")
                         .arg(path));
    return false;
}

} // namespace kesh
