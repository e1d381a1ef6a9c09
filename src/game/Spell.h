/*
 * Describes the spells as fixed data, each row joining an id, a name and the group box the spell
 * is shown in. A row's position equals its id, so one index serves both the table and a lookup by
 * id. The group matters for display alone; whether a hero has a spell is decided by HasSpell from
 * the stored byte.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/TranslationMark.h"

namespace kesh {

// The group box a spell's check box stands in; the dialog shows the groups in this order.
enum class SpellGroup : std::size_t {
    // Values must start at 0 and have no gaps, for they index SpellGroupNames. The ids of a group
    // may be scattered: this one has 0 to 3, 20, 21, 25 and 32 to 36.
    Offensive,
    // The largest group, with 18 spells; it takes in harmful ones such as Slow and Curse, and each
    // Mass form stands here beside its single form.
    AttributeEnhancement,
    // Covers raising, copying and summoning troops; Summon Boat is under Adventuring instead.
    ArmyGrowth,
    // Just four spells: ids 27, 28, 29 and 47.
    CombatArea,
    // Holds Teleport, Blind, Anti-Magic, Berserker, Paralyze and Hypnotize.
    MiscellaneousCombat,
    // The one group whose ids form an unbroken run, 48 to 64, at the end of the table.
    Adventuring,
};

// Has to be kept equal to the number of enumerators by hand, for it sizes SpellGroupNames. Set too
// high, it leaves empty titles at the end; set too low, the list of titles no longer compiles.
inline constexpr std::size_t SpellGroupCount = 6;

// Group box titles by SpellGroup.
extern const std::array<std::string_view, SpellGroupCount> SpellGroupNames;

// An aggregate, so the rows of Spells depend on this member order.
struct SpellInfo {
    std::uint8_t Id; // the spell's byte in a hero's spell book
    // Views a string literal, so it stays valid for the whole run. The English text is also the
    // key its translation is found by, so rewording "Dim. Door" would lose the translation.
    std::string_view Name;
    // Does not follow id order: id 3 is Offensive, 4 MiscellaneousCombat and 5
    // AttributeEnhancement, so a walk through the table jumps between groups.
    SpellGroup Group;
};

// Ids run from 0 to 64. A row too few would leave a zeroed last element that looks like a second
// spell 0 without a name; a row too many does not compile.
inline constexpr std::size_t SpellCount = 65;

// Every spell, by id.
inline constexpr std::array<SpellInfo, SpellCount> Spells = {{
    {0, KESH_TR_NOOP("Spell", "Fireball"), SpellGroup::Offensive},
    {1, KESH_TR_NOOP("Spell", "Fireblast"), SpellGroup::Offensive},
    {2, KESH_TR_NOOP("Spell", "Lightning Bolt"), SpellGroup::Offensive},
    {3, KESH_TR_NOOP("Spell", "Chain Lightning"), SpellGroup::Offensive},
    {4, KESH_TR_NOOP("Spell", "Teleport"), SpellGroup::MiscellaneousCombat},
    {5, KESH_TR_NOOP("Spell", "Cure"), SpellGroup::AttributeEnhancement},
    {6, KESH_TR_NOOP("Spell", "Mass Cure"), SpellGroup::AttributeEnhancement},
    {7, KESH_TR_NOOP("Spell", "Resurrect"), SpellGroup::ArmyGrowth},
    {8, KESH_TR_NOOP("Spell", "Resurrect True"), SpellGroup::ArmyGrowth},
    {9, KESH_TR_NOOP("Spell", "Haste"), SpellGroup::AttributeEnhancement},
    {10, KESH_TR_NOOP("Spell", "Mass Haste"), SpellGroup::AttributeEnhancement},
    {11, KESH_TR_NOOP("Spell", "Slow"), SpellGroup::AttributeEnhancement},
    {12, KESH_TR_NOOP("Spell", "Mass Slow"), SpellGroup::AttributeEnhancement},
    {13, KESH_TR_NOOP("Spell", "Blind"), SpellGroup::MiscellaneousCombat},
    {14, KESH_TR_NOOP("Spell", "Bless"), SpellGroup::AttributeEnhancement},
    {15, KESH_TR_NOOP("Spell", "Mass Bless"), SpellGroup::AttributeEnhancement},
    {16, KESH_TR_NOOP("Spell", "Stone Skin"), SpellGroup::AttributeEnhancement},
    {17, KESH_TR_NOOP("Spell", "Steel Skin"), SpellGroup::AttributeEnhancement},
    {18, KESH_TR_NOOP("Spell", "Curse"), SpellGroup::AttributeEnhancement},
    {19, KESH_TR_NOOP("Spell", "Mass Curse"), SpellGroup::AttributeEnhancement},
    {20, KESH_TR_NOOP("Spell", "Holy Word"), SpellGroup::Offensive},
    {21, KESH_TR_NOOP("Spell", "Holy Shout"), SpellGroup::Offensive},
    {22, KESH_TR_NOOP("Spell", "Anti-Magic"), SpellGroup::MiscellaneousCombat},
    {23, KESH_TR_NOOP("Spell", "Dispel Magic"), SpellGroup::AttributeEnhancement},
    {24, KESH_TR_NOOP("Spell", "Mass Dispel"), SpellGroup::AttributeEnhancement},
    {25, KESH_TR_NOOP("Spell", "Magic Arrow"), SpellGroup::Offensive},
    {26, KESH_TR_NOOP("Spell", "Berserker"), SpellGroup::MiscellaneousCombat},
    {27, KESH_TR_NOOP("Spell", "Armageddon"), SpellGroup::CombatArea},
    {28, KESH_TR_NOOP("Spell", "Elemental Storm"), SpellGroup::CombatArea},
    {29, KESH_TR_NOOP("Spell", "Meteor Shwr"), SpellGroup::CombatArea},
    {30, KESH_TR_NOOP("Spell", "Paralyze"), SpellGroup::MiscellaneousCombat},
    {31, KESH_TR_NOOP("Spell", "Hypnotize"), SpellGroup::MiscellaneousCombat},
    {32, KESH_TR_NOOP("Spell", "Cold Ray"), SpellGroup::Offensive},
    {33, KESH_TR_NOOP("Spell", "Cold Ring"), SpellGroup::Offensive},
    {34, KESH_TR_NOOP("Spell", "Disrupting Ray"), SpellGroup::Offensive},
    {35, KESH_TR_NOOP("Spell", "Death Ripple"), SpellGroup::Offensive},
    {36, KESH_TR_NOOP("Spell", "Death Wave"), SpellGroup::Offensive},
    {37, KESH_TR_NOOP("Spell", "Dragon Slayer"), SpellGroup::AttributeEnhancement},
    {38, KESH_TR_NOOP("Spell", "Blood Lust"), SpellGroup::AttributeEnhancement},
    {39, KESH_TR_NOOP("Spell", "Animate Dead"), SpellGroup::ArmyGrowth},
    {40, KESH_TR_NOOP("Spell", "Mirror Image"), SpellGroup::ArmyGrowth},
    {41, KESH_TR_NOOP("Spell", "Shield"), SpellGroup::AttributeEnhancement},
    {42, KESH_TR_NOOP("Spell", "Mass Shield"), SpellGroup::AttributeEnhancement},
    {43, KESH_TR_NOOP("Spell", "Summon Earth Elemental"), SpellGroup::ArmyGrowth},
    {44, KESH_TR_NOOP("Spell", "Summon Air Elemental"), SpellGroup::ArmyGrowth},
    {45, KESH_TR_NOOP("Spell", "Summon Fire Elemental"), SpellGroup::ArmyGrowth},
    {46, KESH_TR_NOOP("Spell", "Summon Water Elemental"), SpellGroup::ArmyGrowth},
    {47, KESH_TR_NOOP("Spell", "Earthquake"), SpellGroup::CombatArea},
    {48, KESH_TR_NOOP("Spell", "View Mines"), SpellGroup::Adventuring},
    {49, KESH_TR_NOOP("Spell", "View Rsrcs"), SpellGroup::Adventuring},
    {50, KESH_TR_NOOP("Spell", "View Artifacts"), SpellGroup::Adventuring},
    {51, KESH_TR_NOOP("Spell", "View Towns"), SpellGroup::Adventuring},
    {52, KESH_TR_NOOP("Spell", "View Heroes"), SpellGroup::Adventuring},
    {53, KESH_TR_NOOP("Spell", "View All"), SpellGroup::Adventuring},
    {54, KESH_TR_NOOP("Spell", "Identify Hero"), SpellGroup::Adventuring},
    {55, KESH_TR_NOOP("Spell", "Summon Boat"), SpellGroup::Adventuring},
    {56, KESH_TR_NOOP("Spell", "Dim. Door"), SpellGroup::Adventuring},
    {57, KESH_TR_NOOP("Spell", "Town Gate"), SpellGroup::Adventuring},
    {58, KESH_TR_NOOP("Spell", "Town Portal"), SpellGroup::Adventuring},
    {59, KESH_TR_NOOP("Spell", "Visions"), SpellGroup::Adventuring},
    {60, KESH_TR_NOOP("Spell", "Haunt"), SpellGroup::Adventuring},
    {61, KESH_TR_NOOP("Spell", "Set Earth Elem. Guard"), SpellGroup::Adventuring},
    {62, KESH_TR_NOOP("Spell", "Set Air Elem. Guard"), SpellGroup::Adventuring},
    {63, KESH_TR_NOOP("Spell", "Set Fire Elem. Guard"), SpellGroup::Adventuring},
    {64, KESH_TR_NOOP("Spell", "Set Water Elem. Guard"), SpellGroup::Adventuring},
}};

// A hero has a spell when its byte is exactly 1; the game writes nothing else but 0.
inline constexpr bool HasSpell(std::uint8_t stored) { return stored == 1; }

} // namespace kesh
