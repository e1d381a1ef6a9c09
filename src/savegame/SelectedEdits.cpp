/*
 * Works out what setting one number in several chosen heroes or castles would change, without
 * touching the game itself. Each chosen record is copied, the copy is edited through the
 * catalogue's SetField, and it is kept only if it then differs from the game's record. The caller
 * receives the changed copies and has to apply them; value must already be within the field's
 * rule, as it is not checked here.
 */
#include "savegame/SelectedEdits.h"

#include "game/Creature.h"
#include "savegame/FieldEdits.h"
#include "savegame/GameData.h"

namespace kesh {

RecordSet HeroesWithField(const GameData& game, std::span<const std::size_t> positions, const HeroSetField& field,
                          std::int32_t value)
{
    RecordSet after;
    for (const std::size_t position : positions) {
        // A position past the end of the list is skipped, not treated as an error.
        if (position >= game.Heroes().size())
            continue;
        HeroRecord hero = game.Heroes()[position];
        SetField(*field.Entry, hero, 0, value);
        // Compared as whole records, so a hero that already has the value adds nothing to the
        // result.
        if (hero != game.Heroes()[position])
            after.Heroes.push_back(std::move(hero));
    }
    return after;
}

GarrisonSet CastlesWithGarrisonCount(const GameData& game, std::span<const std::size_t> positions, std::size_t slot,
                                     std::int32_t value)
{
    GarrisonSet set;
    if (slot >= ArmySlotCount)
        return set;
    for (const std::size_t position : positions) {
        if (position >= game.Castles().size())
            continue;
        CastleRecord castle = game.Castles()[position];
        const std::uint8_t creature = castle.ArmyTypes[slot];
        // Either marker means that no creature stands in the slot; the castle is counted for the
        // caller and left out of After.
        if (creature == EmptySlot || creature == NoCreature) {
            ++set.EmptySlots;
            continue;
        }
        SetField(GarrisonCountEntry, castle, slot, value, game.Kind());
        if (castle != game.Castles()[position])
            set.After.Castles.push_back(std::move(castle));
    }
    return set;
}

} // namespace kesh
