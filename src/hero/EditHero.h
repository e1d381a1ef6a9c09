#pragma once

#include <cstddef>

#include "savegame/EditOutcome.h"

class QWidget;

namespace kesh {

class GameData;
struct EditorSettings;

// Edits the hero at this position of the game's hero list in the hero editor. The game counts as
// changed when the hero differs afterwards from what it was before, whether the editor ended with
// OK or with Cancel: what the secondary skills, spells and artifacts dialogs wrote stays in the
// record either way. A position past the list's end opens nothing.
EditOutcome EditHero(GameData& game, std::size_t position, const EditorSettings& settings, QWidget* parent);

} // namespace kesh
