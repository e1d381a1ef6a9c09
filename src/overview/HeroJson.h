#pragma once

#include <optional>
#include <string>

#include "overview/GameJson.h"
#include "savegame/HeroPaste.h"

namespace kesh {

// The text that Copy Attributes puts on the clipboard: the hero as dump shows it, with the kind of
// its game under "Kind" as dump gives it for the game.
std::string CopiedHeroText(const HeroRecord& hero, FileKind kind);

// Reads the fields that Paste Attributes carries from such a text, each checked against the range
// the hero editor allows. On a fault, error says what is wrong and nothing is returned. Without
// "Kind", the hero's artifacts count as those of defaultKind.
std::optional<CopiedHero> CopiedHeroFromText(const std::string& text, FileKind defaultKind, std::string& error);

} // namespace kesh
