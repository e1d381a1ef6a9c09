#pragma once

#include <cstddef>

#include "savegame/GameData.h"

class QWidget;

namespace kesh {

struct CastleEditOutcome {
    bool Accepted = false;
    // The castle's type changed, so lists that name it need refilling.
    bool TypeChanged = false;
};

// Edits the castle at this position of the game's castle list in the castle editor. OK stores
// the values and marks the game changed when the castle differs from before; Cancel changes
// nothing.
CastleEditOutcome EditCastle(GameData& game, std::size_t position, QWidget* parent);

// Whether an edit changed the castle: every field but Owner and GuildSlots.
bool CastleRecordsDiffer(const CastleRecord& record, const CastleRecord& snapshot);

} // namespace kesh
