#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kesh {

// The single-byte code page that a saved game's names are written in: the English edition's
// Latin-1 (Western), or the Windows code page of the Central European (1250) or Cyrillic (1251)
// editions. Only how names are shown changes; their bytes are kept as read.
enum class CodePage : std::uint8_t { Western, Central, Cyrillic };

inline constexpr CodePage CodePages[] = {CodePage::Western, CodePage::Central, CodePage::Cyrillic};

// "western", "central" or "cyrillic": the word of the command line and the settings file.
std::string_view CodePageWord(CodePage page);
std::optional<CodePage> CodePageFromWord(std::string_view word);

// The character a byte stands for. Every byte has one of its own, so that any name reads back to
// the bytes it came from: the bytes a Windows code page leaves undefined keep the code point of
// their value, as Latin-1 gives every byte.
char32_t CharacterOf(unsigned char byte, CodePage page);

// The bytes as UTF-8.
std::string Utf8FromGameText(std::string_view bytes, CodePage page);

// The bytes that give the UTF-8 text in the code page; nothing when the text is no valid UTF-8 or
// holds a character that the code page lacks (which is never written as a stand-in).
std::optional<std::string> GameTextFromUtf8(std::string_view utf8, CodePage page);

} // namespace kesh
