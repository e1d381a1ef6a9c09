#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "savegame/HeroPaste.h"
#include "savegame/Result.h"

namespace kesh {

// Keys keep the order in which the game lists its fields.
using Json = nlohmann::ordered_json;

// A hero as kesh-cli's dump shows it: every field of the record, with names beside the numbers.
Json HeroToJson(const HeroRecord& hero, FileKind kind);

// The text that Copy Attributes puts on the clipboard: the hero as dump shows it, with the kind of
// its game under "Kind" as dump gives it for the game.
std::string CopiedHeroText(const HeroRecord& hero, FileKind kind);

// Reads the fields that Paste Attributes carries from such a text, each checked against the range
// the hero editor allows; a failure names the field at fault. Without "Kind", the hero's artifacts
// count as those of defaultKind.
ResultOf<CopiedHero> CopiedHeroFromText(const std::string& text, FileKind defaultKind);

} // namespace kesh
