#pragma once

#include <cstdint>

#include "game/CastleBuildings.h"
#include "savegame/FileKind.h"
#include "savegame/Records.h"

namespace kesh {

// Edits of a castle that touch more than one field, shared by the castle editor and kesh-cli.

// What the castle editor lets the user choose of a castle's buildings: the type, the mage guild
// level and one check value per building box.
struct BuildingChoice {
    CastleType Type{};
    std::uint8_t MageGuildLevel = 0;
    BuildingChecks Checks{};

    bool operator==(const BuildingChoice&) const = default;
};

// The castle's own choice: its type, its guild level and each box as its bit is stored.
BuildingChoice BuildingChoiceOf(const CastleRecord& castle);

// Stores the choice as the castle editor's OK does: Buildings anew from the boxes the type can
// hold (the bits no box shows stay, the guild bit follows the level), then GuildSlots from the
// level, the type and the Wizard's library. A choice that is the castle's own writes nothing, so
// that buildings stored in a form the editor would not write stay as read until the user
// changes the type, the guild level or a building.
void SetBuildingChoice(CastleRecord& castle, const BuildingChoice& choice, FileKind kind);

} // namespace kesh
