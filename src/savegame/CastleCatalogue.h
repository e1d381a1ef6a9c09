/*
 * Describes a castle record as a compile-time table, so that code which lists, compares or sets
 * fields can loop over entries instead of naming members. Each entry ties a path to functions that
 * read and write the member, and numbers the user may set also carry the range accepted. Type,
 * Buildings and MageGuildLevel go through the building choice, because a change to one of them can
 * alter the others and the guild slots.
 */
#pragma once

#include <array>
#include <limits>

#include "game/CastleBuildings.h"
#include "game/CastleLimits.h"
#include "game/CastleType.h"
#include "savegame/CatalogueEntry.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/Records.h"

namespace kesh {

using CastleEntry = CatalogueEntry<CastleRecord>;

namespace catalogue {

// Has the signature FieldRule::ElementRule expects, so that ArmyCounts can give a slot its own
// range beside the common one. The slot counts from 0 and is not checked against the length of
// GarrisonCountRules.
constexpr NumberRule GarrisonSlotRule(std::size_t slot)
{
    return GarrisonCountRules[slot];
}

} // namespace catalogue

// Every field of a castle record, in record order.
inline constexpr std::array CastleCatalogue = {
    NumberEntry<&CastleRecord::Index>("Index", {}, FieldUse::Place),
    NumberEntry<&CastleRecord::FileOffset>("FileOffset", {}, FieldUse::Place),
    TextEntry<&CastleRecord::Owner>("Owner", {}, FieldUse::Listing),
    NumberEntry<&CastleRecord::Type>("Type", KESH_TR_NOOP("Field", "Castle Type"), FieldUse::Stored,
                                     RangeRule(0, CastleTypeCount - 1), ValueWords::CastleTypes)
        .Through(SetRoute::BuildingChoice)
        .Headed(KESH_TR_NOOP("Field", "Type")),
    ListEntry<&CastleRecord::ArmyTypes>("ArmyTypes", KESH_TR_NOOP("Field", "Garrison Slot %1"), CreatureRule, ValueWords::Creatures),
    ListEntry<&CastleRecord::ArmyCounts>("ArmyCounts", KESH_TR_NOOP("Field", "Garrison Slot %1 Count"),
                                         {true, GarrisonCountRule.Low, GarrisonCountRule.High, std::nullopt,
                                          catalogue::GarrisonSlotRule})
        .Headed(KESH_TR_NOOP("Field", "Garrison Slot %1")),
    NumberEntry<&CastleRecord::Buildings>("Buildings", KESH_TR_NOOP("Field", "Buildings"), FieldUse::Stored,
                                          RangeRule(0, std::numeric_limits<std::uint32_t>::max()), ValueWords::Buildings)
        .Through(SetRoute::BuildingChoice),
    NumberEntry<&CastleRecord::MageGuildLevel>("MageGuildLevel", KESH_TR_NOOP("Field", "Mage Guild"), FieldUse::Stored,
                                               RangeRule(0, MageGuildLevelCount - 1), ValueWords::MageGuildLevels)
        .Through(SetRoute::BuildingChoice),
    ListEntry<&CastleRecord::GuildSlots>("GuildSlots", KESH_TR_NOOP("Field", "Guild Slots %1"), {}).Used(FieldUse::StoredWorkedOut),
    TextEntry<&CastleRecord::Name>("Name", KESH_TR_NOOP("Field", "Name"), FieldUse::Stored),
};

// Runs only while compiling, so a misspelt path stops the build at EntryOf's throw. The reference
// is to the static table and stays valid.
consteval const CastleEntry& CastleFieldEntry(std::string_view path)
{
    return EntryOf(CastleCatalogue, path);
}

} // namespace kesh
