#pragma once

#include <optional>
#include <string>

#include "overview/GameJson.h"
#include "savegame/HeroPaste.h"
#include "savegame/Result.h"

namespace kesh {

// The text that Copy Attributes puts on the clipboard: the hero as dump shows it, with the kind of
// its game under "Kind" as dump gives it for the game; the name is read in the code page given.
std::string CopiedHeroText(const HeroRecord& hero, FileKind kind, CodePage page = CodePage::Western);

// Reads the fields that Paste Attributes carries from such a text, each checked against the range
// the hero editor allows; a failure names the field at fault. Without "Kind", the hero's artifacts
// count as those of defaultKind.
ResultOf<CopiedHero> CopiedHeroFromText(const std::string& text, FileKind defaultKind);

} // namespace kesh
