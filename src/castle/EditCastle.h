#pragma once

#include <cstddef>

#include "savegame/EditOutcome.h"

class QWidget;

namespace kesh {

class GameData;
struct EditorSettings;

// Edits the castle at this position of the game's castle list in the castle editor. OK stores
// the values and marks the game changed when the castle differs from before; Cancel changes
// nothing. A position past the list's end opens nothing.
EditOutcome EditCastle(GameData& game, std::size_t position, const EditorSettings& settings, QWidget* parent);

} // namespace kesh
