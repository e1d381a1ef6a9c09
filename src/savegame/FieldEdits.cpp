#include "savegame/FieldEdits.h"

#include "savegame/CastleEdits.h"
#include "savegame/HeroEdits.h"

namespace kesh {

void SetField(const PlayerEntry& entry, PlayerRecord& player, std::size_t element, std::int64_t value)
{
    entry.Write(player, element, value);
}

void SetField(const HeroEntry& entry, HeroRecord& hero, std::size_t element, std::int64_t value)
{
    if (entry.Route != SetRoute::SkillArrangement) {
        entry.Write(hero, element, value);
        return;
    }
    HeroRecord chosen = hero;
    entry.Write(chosen, element, value);
    SetSkillLevels(hero, chosen.SkillLevels);
}

void SetField(const CastleEntry& entry, CastleRecord& castle, std::size_t element, std::int64_t value, FileKind kind)
{
    if (entry.Route != SetRoute::BuildingChoice) {
        entry.Write(castle, element, value);
        return;
    }
    // The choice is taken from a copy with the value written in; the castle's own bits that no
    // box shows stay as they are.
    CastleRecord chosen = castle;
    entry.Write(chosen, element, value);
    SetBuildingChoice(castle, BuildingChoiceOf(chosen), kind);
}

} // namespace kesh
