#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "savegame/GameData.h"

namespace kesh::cli {

// Keys keep the order in which the game lists its fields.
using Json = nlohmann::ordered_json;

// Every field that the document read from its file, as one object. The game must be parsed.
Json GameToJson(const GameData& game);

} // namespace kesh::cli
