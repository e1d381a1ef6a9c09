#include "dialogs/GameText.h"

#include <string>

#include "dialogs/Utf8.h"

namespace kesh {

namespace {

CodePage shownPage = CodePage::Western;

} // namespace

CodePage ShownCodePage()
{
    return shownPage;
}

void SetShownCodePage(CodePage page)
{
    shownPage = page;
}

QString GameText(std::string_view text)
{
    // Latin-1 needs no table: each byte is the code point of its value.
    if (shownPage == CodePage::Western)
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return FromUtf8(Utf8FromGameText(text, shownPage));
}

} // namespace kesh
