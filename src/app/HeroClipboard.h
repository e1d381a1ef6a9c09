#pragma once

#include <optional>

#include <QString>

#include "savegame/HeroPaste.h"

namespace kesh {

// The clipboard type under which Kesh puts a copied hero; the same JSON goes beside it as text
// for any other program.
inline constexpr char HeroMimeType[] = "application/x-kesh-hero";

// Puts the hero's attributes on the clipboard.
void CopyHeroToClipboard(const HeroRecord& hero, FileKind kind);

// The hero's attributes on the clipboard, from Kesh's type or else from the text; when there is
// none or they do not read, error says why.
std::optional<CopiedHero> HeroFromClipboard(FileKind targetKind, QString& error);

} // namespace kesh
