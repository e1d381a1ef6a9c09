/*
 * Settles on one language code out of three sources in order of precedence, and loads the
 * translations for it into the application.
 */
#include "app/language/Language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "app/settings/SettingsText.h"
#include "dialogs/Help.h"

namespace kesh {

bool IsWindowLanguage(const QString& code)
{
    for (const char* known : WindowLanguages) {
        if (code == QLatin1String(known))
            return true;
    }
    return false;
}

QString WindowLanguage(const QString& asked, const std::string& chosen, const QString& systemName)
{
    if (IsWindowLanguage(asked))
        return asked;
    const QString setting = QString::fromStdString(chosen);
    if (IsWindowLanguage(setting))
        return setting;
    // The part before the first underscore: "de_DE" gives "de", and a name without an underscore
    // stays whole.
    const QString system = systemName.section(QLatin1Char('_'), 0, 0);
    return IsWindowLanguage(system) ? system : QStringLiteral("en");
}

void SpeakLanguage(QCoreApplication& app, const QString& code)
{
    // An unknown code counts as English, so the help is given either "en" or a known code.
    const bool english = code == QLatin1String("en") || !IsWindowLanguage(code);
    SetHelpLanguage(english ? QStringLiteral("en") : code);
    if (english)
        return;
    for (const QString& catalogue : {QStringLiteral("kesh_"), QStringLiteral("qtbase_")}) {
        auto* translator = new QTranslator(&app);
        // An installed translator must outlive this call, so app owns it; one that did not load is
        // deleted at once.
        if (translator->load(QStringLiteral(":/i18n/") + catalogue + code))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace kesh
