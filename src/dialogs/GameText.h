#pragma once

#include <QString>

#include <string_view>

#include "game/CodePage.h"

namespace kesh {

// The code page that the window reads the saved games' names in, as the user chose it.
CodePage ShownCodePage();
void SetShownCodePage(CodePage page);

// The game's tables and its saved games hold single-byte texts, read in the shown code page
// (the tables' own texts are plain ASCII, which reads the same in each).
QString GameText(std::string_view text);

} // namespace kesh
