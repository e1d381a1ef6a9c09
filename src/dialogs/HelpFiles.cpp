/*
 * Builds a help page's resource path, trying the folder of the language first and falling back to
 * the English root.
 */
#include "dialogs/HelpFiles.h"

#include <QFile>

namespace kesh {

QString HelpFile(const QString& language, const QString& page)
{
    if (language != QLatin1String("en") && !language.isEmpty()) {
        const QString own = QStringLiteral(":/help/") + language + QLatin1Char('/') + page;
        if (QFile::exists(own))
            return own;
    }
    return QStringLiteral(":/help/") + page;
}

} // namespace kesh
