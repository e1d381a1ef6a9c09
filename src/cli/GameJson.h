#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "savegame/GameData.h"

namespace kesh::cli {

// Keys keep the order in which the game lists its fields.
using Json = nlohmann::ordered_json;

// The saved game's texts are single bytes; each becomes the Unicode code point of its value.
std::string Utf8FromLatin1(std::string_view bytes);

// Every field that the document read from its file, as one object. The game must be parsed.
Json GameToJson(const GameData& game);

} // namespace kesh::cli
