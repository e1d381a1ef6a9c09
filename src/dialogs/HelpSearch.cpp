/*
 * Splits the query at blanks and returns the positions of the pages that hold all its words.
 */
#include "dialogs/HelpSearch.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace kesh {

QList<qsizetype> PagesHolding(const QList<HelpPage>& pages, const QString& query)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = query.split(blanks, Qt::SkipEmptyParts);
    QList<qsizetype> found;
    // all_of holds for an empty range, so without this return a blank query would find every page.
    if (words.isEmpty())
        return found;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The line break keeps a word from matching across the title's end and the text's start.
        const QString text = pages[i].Title + QLatin1Char('\n') + pages[i].Text;
        const bool holdsAll = std::all_of(words.begin(), words.end(),
                                          [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
        if (holdsAll)
            found << i;
    }
    return found;
}

} // namespace kesh
