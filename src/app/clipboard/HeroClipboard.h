#pragma once

#include "savegame/HeroPaste.h"
#include "savegame/Result.h"

namespace kesh {

// The clipboard type under which Kesh puts a copied hero; the same JSON goes beside it as text
// for any other program.
inline constexpr char HeroMimeType[] = "application/x-kesh-hero";

// Puts the hero's attributes on the clipboard.
void CopyHeroToClipboard(const HeroRecord& hero, FileKind kind);

// The hero's attributes on the clipboard, from Kesh's type or else from the text; or why there
// are none: the clipboard holds no text, or the text's failure met while pasting.
ResultOf<CopiedHero> HeroFromClipboard(FileKind targetKind);

} // namespace kesh
