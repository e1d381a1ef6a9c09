#pragma once

#include <QList>
#include <QString>

namespace kesh {

// One help page as the search reads it: its file, its title and the text the reader sees.
struct HelpPage {
    QString Page;
    QString Title;
    QString Text;
};

// The positions of the pages whose title or text holds every word of the query, whatever their
// case, in the pages' order; none for a query without a word.
QList<qsizetype> PagesHolding(const QList<HelpPage>& pages, const QString& query);

} // namespace kesh
