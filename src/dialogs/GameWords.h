#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace kesh {

// A text that the game's tables or the standard layers mark with KESH_TR_NOOP (a creature's,
// artifact's or spell's name, a field's caption, a word of Review Changes), translated in the
// mark's context into the language the window speaks.
QString GameWord(std::string_view context, std::string_view text);

// The same as UTF-8: the Translator that the standard layers word their texts through.
std::string TranslatedWord(std::string_view context, std::string_view text);

// The code of the language the words are in: "en", "de"... For a page's language, and for what
// is measured once per wording.
QString WordsLanguage();

} // namespace kesh
