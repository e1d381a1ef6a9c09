#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kesh {

// The group box a spell's check box stands in; the dialog shows the groups in this order.
enum class SpellGroup : std::size_t {
    Offensive,
    AttributeEnhancement,
    ArmyGrowth,
    CombatArea,
    MiscellaneousCombat,
    Adventuring,
};

inline constexpr std::size_t SpellGroupCount = 6;

// Group box titles by SpellGroup.
extern const std::array<std::string_view, SpellGroupCount> SpellGroupNames;

struct SpellInfo {
    std::uint8_t Id; // the spell's byte in a hero's spell book
    std::string_view Name;
    SpellGroup Group;
};

inline constexpr std::size_t SpellCount = 65;

// Every spell, by id.
inline constexpr std::array<SpellInfo, SpellCount> Spells = {{
    {0, "Fireball", SpellGroup::Offensive},
    {1, "Fireblast", SpellGroup::Offensive},
    {2, "Lightning Bolt", SpellGroup::Offensive},
    {3, "Chain Lightning", SpellGroup::Offensive},
    {4, "Teleport", SpellGroup::MiscellaneousCombat},
    {5, "Cure", SpellGroup::AttributeEnhancement},
    {6, "Mass Cure", SpellGroup::AttributeEnhancement},
    {7, "Resurrect", SpellGroup::ArmyGrowth},
    {8, "Resurrect True", SpellGroup::ArmyGrowth},
    {9, "Haste", SpellGroup::AttributeEnhancement},
    {10, "Mass Haste", SpellGroup::AttributeEnhancement},
    {11, "Slow", SpellGroup::AttributeEnhancement},
    {12, "Mass Slow", SpellGroup::AttributeEnhancement},
    {13, "Blind", SpellGroup::MiscellaneousCombat},
    {14, "Bless", SpellGroup::AttributeEnhancement},
    {15, "Mass Bless", SpellGroup::AttributeEnhancement},
    {16, "Stone Skin", SpellGroup::AttributeEnhancement},
    {17, "Steel Skin", SpellGroup::AttributeEnhancement},
    {18, "Curse", SpellGroup::AttributeEnhancement},
    {19, "Mass Curse", SpellGroup::AttributeEnhancement},
    {20, "Holy Word", SpellGroup::Offensive},
    {21, "Holy Shout", SpellGroup::Offensive},
    {22, "Anti-Magic", SpellGroup::MiscellaneousCombat},
    {23, "Dispel Magic", SpellGroup::AttributeEnhancement},
    {24, "Mass Dispel", SpellGroup::AttributeEnhancement},
    {25, "Magic Arrow", SpellGroup::Offensive},
    {26, "Berserker", SpellGroup::MiscellaneousCombat},
    {27, "Armageddon", SpellGroup::CombatArea},
    {28, "Elemental Storm", SpellGroup::CombatArea},
    {29, "Meteor Shwr", SpellGroup::CombatArea},
    {30, "Paralyze", SpellGroup::MiscellaneousCombat},
    {31, "Hypnotize", SpellGroup::MiscellaneousCombat},
    {32, "Cold Ray", SpellGroup::Offensive},
    {33, "Cold Ring", SpellGroup::Offensive},
    {34, "Disrupting Ray", SpellGroup::Offensive},
    {35, "Death Ripple", SpellGroup::Offensive},
    {36, "Death Wave", SpellGroup::Offensive},
    {37, "Dragon Slayer", SpellGroup::AttributeEnhancement},
    {38, "Blood Lust", SpellGroup::AttributeEnhancement},
    {39, "Animate Dead", SpellGroup::ArmyGrowth},
    {40, "Mirror Image", SpellGroup::ArmyGrowth},
    {41, "Shield", SpellGroup::AttributeEnhancement},
    {42, "Mass Shield", SpellGroup::AttributeEnhancement},
    {43, "Summon Earth Elemental", SpellGroup::ArmyGrowth},
    {44, "Summon Air Elemental", SpellGroup::ArmyGrowth},
    {45, "Summon Fire Elemental", SpellGroup::ArmyGrowth},
    {46, "Summon Water Elemental", SpellGroup::ArmyGrowth},
    {47, "Earthquake", SpellGroup::CombatArea},
    {48, "View Mines", SpellGroup::Adventuring},
    {49, "View Rsrcs", SpellGroup::Adventuring},
    {50, "View Artifacts", SpellGroup::Adventuring},
    {51, "View Towns", SpellGroup::Adventuring},
    {52, "View Heroes", SpellGroup::Adventuring},
    {53, "View All", SpellGroup::Adventuring},
    {54, "Identify Hero", SpellGroup::Adventuring},
    {55, "Summon Boat", SpellGroup::Adventuring},
    {56, "Dim. Door", SpellGroup::Adventuring},
    {57, "Town Gate", SpellGroup::Adventuring},
    {58, "Town Portal", SpellGroup::Adventuring},
    {59, "Visions", SpellGroup::Adventuring},
    {60, "Haunt", SpellGroup::Adventuring},
    {61, "Set Earth Elem. Guard", SpellGroup::Adventuring},
    {62, "Set Air Elem. Guard", SpellGroup::Adventuring},
    {63, "Set Fire Elem. Guard", SpellGroup::Adventuring},
    {64, "Set Water Elem. Guard", SpellGroup::Adventuring},
}};

// A hero has a spell when its byte is exactly 1; the game writes nothing else but 0.
inline constexpr bool HasSpell(std::uint8_t stored) { return stored == 1; }

} // namespace kesh
