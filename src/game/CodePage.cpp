/*
 * Converts names between a saved game's single-byte code page and UTF-8. CharacterOf maps a byte
 * to its character, through a table for the upper half of the two Windows pages, and ByteOf
 * reverses it by searching those same mappings, so the two directions cannot disagree.
 * Utf8FromGameText accepts any bytes, while GameTextFromUtf8 gives up at the first malformed
 * sequence or character that the page lacks.
 */
#include "game/CodePage.h"

#include <array>

namespace kesh {

namespace {

using HighHalf = std::array<char16_t, 128>;

// Bytes 0x80 to 0xFF of Windows-1250 (Central European).
constexpr HighHalf CentralHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Bytes 0x80 to 0xFF of Windows-1251 (Cyrillic).
constexpr HighHalf CyrillicHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Writes at most three bytes, enough for the 16-bit values of the tables. Byte 0x8A of the Central
// page is 0x0160 and comes out as C5 A0.
void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of UTF-8 text, moving at past it; nothing at a malformed sequence.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as below 0x80
    // and pass for ASCII.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int more = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Requires at to be inside the text, or the subtraction would wrap. A lone C5 at the end has
    // one byte left but needs one more, so it is refused before the loop reads past the end.
    if (text.size() - at <= static_cast<std::size_t>(more))
        return std::nullopt;
    for (int i = 1; i <= more; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // The smallest character that needs 0, 1, 2 or 3 further bytes. Anything lower is an overlong
    // form: C0 80 decodes to 0, below 0x80, and is refused.
    constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    if (c < Least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    // Moves only on success, so after a failure at still points to the bad sequence.
    at += static_cast<std::size_t>(more) + 1;
    return c;
}

std::optional<unsigned char> ByteOf(char32_t c, CodePage page)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    // At most one byte can match, since no character occurs twice in a page. 0x0160 gives 0x8A in
    // the Central page and nothing in the Western one.
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        if (CharacterOf(static_cast<unsigned char>(byte), page) == c)
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

} // namespace

std::string_view CodePageWord(CodePage page)
{
    switch (page) {
    case CodePage::Central:
        return "central";
    case CodePage::Cyrillic:
        return "cyrillic";
    case CodePage::Western:
        break;
    }
    // Reached for Western and for any value outside the enum.
    return "western";
}

std::optional<CodePage> CodePageFromWord(std::string_view word)
{
    for (const CodePage page : CodePages) {
        // The match is exact, so "Central" with a capital gives nothing.
        if (CodePageWord(page) == word)
            return page;
    }
    return std::nullopt;
}

char32_t CharacterOf(unsigned char byte, CodePage page)
{
    if (byte < 0x80)
        return byte;
    switch (page) {
    case CodePage::Central:
        return CentralHigh[byte - 0x80u];
    case CodePage::Cyrillic:
        return CyrillicHigh[byte - 0x80u];
    case CodePage::Western:
        break;
    }
    // In Latin-1 the byte's value is the code point.
    return byte;
}

std::string Utf8FromGameText(std::string_view bytes, CodePage page)
{
    std::string text;
    // An estimate, not a limit: a character such as 0x20AC takes three bytes, and the string then
    // grows as needed.
    text.reserve(bytes.size() * 2);
    for (const char c : bytes)
        AppendUtf8(text, CharacterOf(static_cast<unsigned char>(c), page));
    return text;
}

std::optional<std::string> GameTextFromUtf8(std::string_view utf8, CodePage page)
{
    std::string bytes;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::optional<char32_t> c = NextCharacter(utf8, at);
        // Text collected so far is dropped, so a caller never gets a partly converted name.
        if (!c)
            return std::nullopt;
        const std::optional<unsigned char> byte = ByteOf(*c, page);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace kesh
