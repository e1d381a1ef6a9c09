#pragma once

#include <QString>

#include <string>

class QCoreApplication;

namespace kesh {

// The language the window speaks in this run, as a code of WindowLanguages: the one asked for
// on the command line, else the one chosen in Options, else the system's where Kesh speaks it,
// else English. systemName is the system locale's name, such as "de_DE".
QString WindowLanguage(const QString& asked, const std::string& chosen, const QString& systemName);

// Whether Kesh speaks the language of this code.
bool IsWindowLanguage(const QString& code);

// Makes app speak the language: Kesh's own texts and Qt's (the standard buttons, the file
// dialog), both compiled into the program, and the help pages. English is the texts' own
// language and loads nothing.
void SpeakLanguage(QCoreApplication& app, const QString& code);

} // namespace kesh
