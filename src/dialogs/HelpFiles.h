#pragma once

#include <QString>

namespace kesh {

// The resource file of a help page in a language: the language's own (":/help/de/options.html")
// where the program holds it, else the English page (":/help/options.html"), which also holds
// the style sheet and pictures that every language shares.
QString HelpFile(const QString& language, const QString& page);

} // namespace kesh
