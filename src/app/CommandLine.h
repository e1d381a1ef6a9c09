#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace kesh {

// kesh's own options: --help, --version, --lang and the saved game to open. Qt's own options (-platform,
// -style, ...) are taken out of the arguments by QApplication before these are read.
void DescribeCommandLine(QCommandLineParser& parser);

// Answers --help and --version before any window or display is needed: writes the answer to
// standard output (WriteAnswer) and returns the exit status; nullopt when neither was asked for.
std::optional<int> AnswerWithoutWindow(int& argc, char** argv);

// The saved game named on the command line (enclosing double quotes removed); empty when none.
// `arguments` are the program's, its name first.
QString CommandLinePath(const QStringList& arguments);

// The language asked for with --lang; empty when none.
QString CommandLineLanguage(const QStringList& arguments);

// Start-up refuses a language that Kesh does not speak: tells the user and returns false.
bool CheckCommandLineLanguage(const QString& code);

// Start-up refuses a named file that does not exist: tells the user and returns false.
bool CheckCommandLineFile(const QString& path);

} // namespace kesh
