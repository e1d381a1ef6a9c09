/*
 * Reads a castle's type, guild level and buildings as one choice, and writes a changed choice
 * back.
 */
#include "savegame/CastleEdits.h"

namespace kesh {

BuildingChoice BuildingChoiceOf(const CastleRecord& castle)
{
    return {castle.Type, castle.MageGuildLevel, SplitBuildings(castle.Buildings)};
}

void SetBuildingChoice(CastleRecord& castle, const BuildingChoice& choice, FileKind kind)
{
    if (choice == BuildingChoiceOf(castle))
        return;
    const std::uint32_t chosen = ComposeBuildings(choice.Checks, false, castle.Buildings);
    castle.Type = choice.Type;
    castle.MageGuildLevel = choice.MageGuildLevel;
    castle.Buildings = BuildingsAsEdited(chosen, choice.Type, choice.MageGuildLevel, IsExpansion(kind));
    // Comes last because it reads the guild level and Buildings just stored; the slots held so far
    // go in too.
    castle.GuildSlots = GuildSlotsFor(castle.MageGuildLevel, choice.Type, castle.Buildings, castle.GuildSlots);
}

} // namespace kesh
