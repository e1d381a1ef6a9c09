#include "dialogs/GameWords.h"

#include <QCoreApplication>

namespace kesh {

QString GameWord(std::string_view context, std::string_view text)
{
    // The marks' texts are literals, but a view need not end where its text does.
    return QCoreApplication::translate(std::string(context).c_str(), std::string(text).c_str());
}

std::string TranslatedWord(std::string_view context, std::string_view text)
{
    return GameWord(context, text).toStdString();
}

QString WordsLanguage()
{
    return QCoreApplication::translate("GameWords", "en", "the code of the language of this translation");
}

} // namespace kesh
