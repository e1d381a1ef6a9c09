#pragma once

#include <nlohmann/json.hpp>

#include "game/CodePage.h"
#include "savegame/FileKind.h"
#include "savegame/GameData.h"
#include "savegame/Records.h"

namespace kesh {

// Keys keep the order in which the game lists its fields.
using Json = nlohmann::ordered_json;

// A record as kesh-cli's dump shows it: every field of its catalogue, in record order, with names
// beside the numbers. Texts are UTF-8, the game's names read in the code page given.
Json PlayerToJson(const PlayerRecord& player, CodePage page = CodePage::Western);
Json HeroToJson(const HeroRecord& hero, FileKind kind, CodePage page = CodePage::Western);
Json CastleToJson(const CastleRecord& castle, FileKind kind, CodePage page = CodePage::Western);

// Every field that the document read from its file, as one object. The game must be parsed.
Json GameToJson(const GameData& game, CodePage page = CodePage::Western);

} // namespace kesh
