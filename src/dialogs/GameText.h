#pragma once

#include <QString>

#include <string_view>

namespace kesh {

// The game's tables and its saved games hold single-byte (Latin-1) texts.
inline QString GameText(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kesh
