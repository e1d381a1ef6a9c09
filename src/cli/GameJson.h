#pragma once

#include <string>
#include <string_view>

#include "overview/HeroJson.h"
#include "savegame/GameData.h"

namespace kesh::cli {

using kesh::Json;

// Every field that the document read from its file, as one object. The game must be parsed.
Json GameToJson(const GameData& game);

} // namespace kesh::cli
