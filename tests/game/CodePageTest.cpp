// The code pages of the game's language editions: every byte reads as a character of its own and
// goes back to itself, and a character a code page lacks is refused.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/CodePage.h"

namespace kesh {
namespace {

TEST(CodePage, EveryByteRoundTripsInEveryPage)
{
    for (const CodePage page : CodePages) {
        std::set<char32_t> seen;
        for (int byte = 0; byte <= 0xFF; ++byte) {
            const std::string one(1, static_cast<char>(byte));
            const std::string text = Utf8FromGameText(one, page);
            EXPECT_EQ(GameTextFromUtf8(text, page), one) << CodePageWord(page) << " byte " << byte;
            EXPECT_TRUE(seen.insert(CharacterOf(static_cast<unsigned char>(byte), page)).second)
                << CodePageWord(page) << " byte " << byte << " shares its character";
        }
    }
}

TEST(CodePage, WesternIsLatin1AsBefore)
{
    for (int byte = 0; byte <= 0xFF; ++byte)
        EXPECT_EQ(CharacterOf(static_cast<unsigned char>(byte), CodePage::Western), static_cast<char32_t>(byte));
}

struct NameCase {
    CodePage Page;
    std::string Bytes;
    std::string Utf8;
};

TEST(CodePage, NamesOfTheEditions)
{
    const NameCase cases[] = {
        {CodePage::Western, "Ren\xE9", "Ren\u00E9"},
        // "Łucja Żółć" in Windows-1250.
        {CodePage::Central, "\xA3ucja \xAF\xF3\xB3\xE6", "\u0141ucja \u017B\u00F3\u0142\u0107"},
        // "Šárka" in Windows-1250.
        {CodePage::Central, "\x8A\xE1rka", "\u0160\u00E1rka"},
        // "Лорд Ёж" in Windows-1251.
        {CodePage::Cyrillic, "\xCB\xEE\xF0\xE4 \xA8\xE6", "\u041B\u043E\u0440\u0434 \u0401\u0436"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(Utf8FromGameText(c.Bytes, c.Page), c.Utf8);
        EXPECT_EQ(GameTextFromUtf8(c.Utf8, c.Page), c.Bytes);
    }
}

TEST(CodePage, RefusesWhatThePageLacksAndMalformedText)
{
    EXPECT_EQ(GameTextFromUtf8("\u0416", CodePage::Western), std::nullopt);    // Cyrillic Zhe
    EXPECT_EQ(GameTextFromUtf8("\u0141", CodePage::Cyrillic), std::nullopt);   // Polish L with stroke
    EXPECT_EQ(GameTextFromUtf8("\u00E6", CodePage::Central), std::nullopt);    // ae, Latin-1 only
    EXPECT_EQ(GameTextFromUtf8("\xF0\x9F\x98\x80", CodePage::Cyrillic), std::nullopt); // beyond 16 bits
    EXPECT_EQ(GameTextFromUtf8("A\xC3", CodePage::Western), std::nullopt);     // cut short
    EXPECT_EQ(GameTextFromUtf8("\xC0\x80", CodePage::Western), std::nullopt);  // overlong
    EXPECT_EQ(GameTextFromUtf8("", CodePage::Central), std::string());
}

TEST(CodePage, Words)
{
    for (const CodePage page : CodePages)
        EXPECT_EQ(CodePageFromWord(CodePageWord(page)), page);
    EXPECT_EQ(CodePageWord(CodePage::Cyrillic), "cyrillic");
    EXPECT_EQ(CodePageFromWord("Cyrillic"), std::nullopt);
    EXPECT_EQ(CodePageFromWord("latin1"), std::nullopt);
}

} // namespace
} // namespace kesh
