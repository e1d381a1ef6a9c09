/*
 * Builds the entries that the army's creature lists share under a filter, and finds which of them
 * each slot selects. Empty slots are 255 in a record and NoCreature while edited; the two
 * conversions here translate between them.
 */
#include "game/ArmyFilter.h"

#include <bitset>

#include "game/Creature.h"
#include "game/TranslationMark.h"

namespace kesh {

namespace {

constexpr std::uint8_t EmptyStoredSlot = 255;

} // namespace

// The ranges from Knight to Non Aligned follow one another without a gap and together cover 0 to
// 65, the range of "None".
const std::array<ArmyFilterInfo, 8> ArmyFilters = {{
    {KESH_TR_NOOP("ArmyFilter", "None"), 0, 65},
    {KESH_TR_NOOP("ArmyFilter", "Knight"), 0, 10},
    {KESH_TR_NOOP("ArmyFilter", "Barbarian"), 11, 19},
    {KESH_TR_NOOP("ArmyFilter", "Sorceress"), 20, 28},
    {KESH_TR_NOOP("ArmyFilter", "Warlock"), 29, 37},
    {KESH_TR_NOOP("ArmyFilter", "Wizard"), 38, 46},
    {KESH_TR_NOOP("ArmyFilter", "Necromancer"), 47, 56},
    {KESH_TR_NOOP("ArmyFilter", "Non Aligned"), 57, 65},
}};

std::array<std::uint8_t, ArmySlotCount> SlotsForEditing(const std::array<std::uint8_t, ArmySlotCount>& stored)
{
    std::array<std::uint8_t, ArmySlotCount> slots = stored;
    for (std::uint8_t& id : slots)
        if (id == EmptyStoredSlot)
            id = NoCreature;
    return slots;
}

std::array<std::uint8_t, ArmySlotCount> SlotsForRecord(const std::array<std::uint8_t, ArmySlotCount>& slots)
{
    std::array<std::uint8_t, ArmySlotCount> stored = slots;
    for (std::uint8_t& id : stored)
        if (id == NoCreature)
            id = EmptyStoredSlot;
    return stored;
}

ArmyList BuildArmyList(const std::array<std::uint8_t, ArmySlotCount>& heldSlots, std::size_t filter)
{
    const std::array<std::uint8_t, ArmySlotCount> slots = SlotsForEditing(heldSlots);
    const ArmyFilterInfo& range = ArmyFilters[filter < ArmyFilters.size() ? filter : 0];
    ArmyList list;
    // Indexed by id, so 256 bits cover every value of a byte.
    std::bitset<256> listed;
    const auto appendSlots = [&](auto&& wanted) {
        for (const std::uint8_t id : slots) {
            if (!listed[id] && wanted(id)) {
                listed[id] = true;
                list.Entries.push_back({id, CreatureLabel(id)});
            }
        }
    };
    appendSlots([](std::uint8_t id) { return !IsCatalogued(id); });
    // Creatures inside the range are left out because the loop below lists them; taking them here
    // too would list them twice.
    appendSlots([&](std::uint8_t id) { return id != NoCreature && IsCatalogued(id) && (id < range.First || id > range.Last); });
    // A wider counter than the id's byte, so the array index and the comparison need no casts.
    for (unsigned id = range.First; id <= range.Last; ++id)
        list.Entries.push_back({static_cast<std::uint8_t>(id), std::string(CreatureCatalogue[id].Name)});
    list.Entries.push_back({NoCreature, std::string(CreatureCatalogue[NoCreature].Name)});

    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot) {
        for (std::size_t entry = 0; entry < list.Entries.size(); ++entry) {
            if (list.Entries[entry].Id == slots[slot]) {
                // With Knight and slots 20, 255, 3, 20, 66, the entries are 20, then 0 to 10, then
                // "None", so the slots select 0, 12, 4, 0, 12.
                list.Selected[slot] = entry;
                break;
            }
        }
    }
    return list;
}

} // namespace kesh
