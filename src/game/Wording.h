#pragma once

#include <string>
#include <string_view>

namespace kesh {

// Gives a text that its table marks with KESH_TR_NOOP, in that mark's context, in the language
// the reader reads, as UTF-8. The window passes its translation; null keeps the English of the
// tables, which kesh-cli, CSV and JSON keep, for scripts read them.
using Translator = std::string (*)(std::string_view context, std::string_view text);

inline std::string Say(Translator translator, std::string_view context, std::string_view text)
{
    return translator != nullptr ? translator(context, text) : std::string(text);
}

// The text with its first %1 replaced by the value.
inline std::string Filled(std::string text, std::string_view value)
{
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

} // namespace kesh
