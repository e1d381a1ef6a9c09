/*
 * Checks which pages PagesHolding finds for a query, as indices into the page list.
 */
#include <gtest/gtest.h>

#include "dialogs/HelpSearch.h"

namespace kesh {
namespace {

TEST(HelpSearch, FindsThePagesHoldingEveryWord)
{
    const QList<HelpPage> pages = {
        {QStringLiteral("a.html"), QStringLiteral("Export"), QStringLiteral("Writes the tables\nas CSV.")},
        {QStringLiteral("b.html"), QStringLiteral("Undo"), QStringLiteral("Takes the last step back.")},
        {QStringLiteral("c.html"), QStringLiteral("Tables"), QStringLiteral("Every table, written as it is.")},
    };
    // Words match in any case, as parts of longer words, in title or text. For "export tables"
    // page 0 has one word in its title and the other in its text; "written table" leaves it out,
    // as it has Writes but not written.
    const struct {
        const char* Query;
        QList<qsizetype> Found;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"csv", {0}},
        {"TABLE", {0, 2}},
        {"written table", {2}},
        {"export tables", {0}},
        {"undo", {1}},
        {"undo csv", {}},
        {"nowhere", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        EXPECT_EQ(PagesHolding(pages, QString::fromLatin1(c.Query)), c.Found);
    }
}

} // namespace
} // namespace kesh
