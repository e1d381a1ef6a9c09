/*
 * Supplies the creature table and the text shown for an army slot. The id read from a slot is the
 * position in the table, so CreatureLabel needs no search, and IsCatalogued in the header takes
 * its limit from the table's size. Ids past the end still get a label that carries their number,
 * which keeps different unknown ids apart on screen.
 */
#include "game/Creature.h"

#include "game/TranslationMark.h"

namespace kesh {

// Each entry must stand at the position its Id names: CreatureLabel indexes by position and never
// compares Id. The size is fixed at 67, so leaving out an entry would still compile, but the later
// ones would move down by one and the last would be left with an empty name. The entries run in
// the order of Faction, in unbroken blocks: Knight 0 to 10, Barbarian 11 to 19, Sorceress 20 to
// 28, Warlock 29 to 37, Wizard 38 to 46, Necromancer 47 to 56, NonAligned 57 to 65, and None for
// 66 alone.
const std::array<CreatureInfo, CreatureKinds + 1> CreatureCatalogue = {{
    {0, KESH_TR_NOOP("Creature", "Peasant"), Faction::Knight},
    {1, KESH_TR_NOOP("Creature", "Archer"), Faction::Knight},
    {2, KESH_TR_NOOP("Creature", "Ranger"), Faction::Knight},
    {3, KESH_TR_NOOP("Creature", "Pikeman"), Faction::Knight},
    {4, KESH_TR_NOOP("Creature", "Veteran pikeman"), Faction::Knight},
    {5, KESH_TR_NOOP("Creature", "Swordsman"), Faction::Knight},
    {6, KESH_TR_NOOP("Creature", "Master swordsman"), Faction::Knight},
    {7, KESH_TR_NOOP("Creature", "Cavalry"), Faction::Knight},
    {8, KESH_TR_NOOP("Creature", "Champion"), Faction::Knight},
    {9, KESH_TR_NOOP("Creature", "Paladin"), Faction::Knight},
    {10, KESH_TR_NOOP("Creature", "Crusader"), Faction::Knight},
    {11, KESH_TR_NOOP("Creature", "Goblin"), Faction::Barbarian},
    {12, KESH_TR_NOOP("Creature", "Orc"), Faction::Barbarian},
    {13, KESH_TR_NOOP("Creature", "Orc chief"), Faction::Barbarian},
    {14, KESH_TR_NOOP("Creature", "Wolf"), Faction::Barbarian},
    {15, KESH_TR_NOOP("Creature", "Ogre"), Faction::Barbarian},
    {16, KESH_TR_NOOP("Creature", "Ogre lord"), Faction::Barbarian},
    {17, KESH_TR_NOOP("Creature", "Troll"), Faction::Barbarian},
    {18, KESH_TR_NOOP("Creature", "War troll"), Faction::Barbarian},
    {19, KESH_TR_NOOP("Creature", "Cyclops"), Faction::Barbarian},
    {20, KESH_TR_NOOP("Creature", "Sprite"), Faction::Sorceress},
    {21, KESH_TR_NOOP("Creature", "Dwarf"), Faction::Sorceress},
    {22, KESH_TR_NOOP("Creature", "Battle dwarf"), Faction::Sorceress},
    {23, KESH_TR_NOOP("Creature", "Elf"), Faction::Sorceress},
    {24, KESH_TR_NOOP("Creature", "Grand elf"), Faction::Sorceress},
    {25, KESH_TR_NOOP("Creature", "Druid"), Faction::Sorceress},
    {26, KESH_TR_NOOP("Creature", "Greater druid"), Faction::Sorceress},
    {27, KESH_TR_NOOP("Creature", "Unicorn"), Faction::Sorceress},
    {28, KESH_TR_NOOP("Creature", "Phoenix"), Faction::Sorceress},
    {29, KESH_TR_NOOP("Creature", "Centaur"), Faction::Warlock},
    {30, KESH_TR_NOOP("Creature", "Gargoyle"), Faction::Warlock},
    {31, KESH_TR_NOOP("Creature", "Griffin"), Faction::Warlock},
    {32, KESH_TR_NOOP("Creature", "Minotaur"), Faction::Warlock},
    {33, KESH_TR_NOOP("Creature", "Minotaur king"), Faction::Warlock},
    {34, KESH_TR_NOOP("Creature", "Hydra"), Faction::Warlock},
    {35, KESH_TR_NOOP("Creature", "Green dragon"), Faction::Warlock},
    {36, KESH_TR_NOOP("Creature", "Red dragon"), Faction::Warlock},
    {37, KESH_TR_NOOP("Creature", "Black dragon"), Faction::Warlock},
    {38, KESH_TR_NOOP("Creature", "Halfling"), Faction::Wizard},
    {39, KESH_TR_NOOP("Creature", "Boar"), Faction::Wizard},
    {40, KESH_TR_NOOP("Creature", "Iron golem"), Faction::Wizard},
    {41, KESH_TR_NOOP("Creature", "Steel golem"), Faction::Wizard},
    {42, KESH_TR_NOOP("Creature", "Roc"), Faction::Wizard},
    {43, KESH_TR_NOOP("Creature", "Mage"), Faction::Wizard},
    {44, KESH_TR_NOOP("Creature", "Archmage"), Faction::Wizard},
    {45, KESH_TR_NOOP("Creature", "Giant"), Faction::Wizard},
    {46, KESH_TR_NOOP("Creature", "Titan"), Faction::Wizard},
    {47, KESH_TR_NOOP("Creature", "Skeleton"), Faction::Necromancer},
    {48, KESH_TR_NOOP("Creature", "Zombie"), Faction::Necromancer},
    {49, KESH_TR_NOOP("Creature", "Mutant zombie"), Faction::Necromancer},
    {50, KESH_TR_NOOP("Creature", "Mummy"), Faction::Necromancer},
    {51, KESH_TR_NOOP("Creature", "Royal mummy"), Faction::Necromancer},
    {52, KESH_TR_NOOP("Creature", "Vampire"), Faction::Necromancer},
    {53, KESH_TR_NOOP("Creature", "Vampire lord"), Faction::Necromancer},
    {54, KESH_TR_NOOP("Creature", "Lich"), Faction::Necromancer},
    {55, KESH_TR_NOOP("Creature", "Power lich"), Faction::Necromancer},
    {56, KESH_TR_NOOP("Creature", "Bone dragon"), Faction::Necromancer},
    {57, KESH_TR_NOOP("Creature", "Rogue"), Faction::NonAligned},
    {58, KESH_TR_NOOP("Creature", "Nomad"), Faction::NonAligned},
    {59, KESH_TR_NOOP("Creature", "Ghost"), Faction::NonAligned},
    {60, KESH_TR_NOOP("Creature", "Genie"), Faction::NonAligned},
    {61, KESH_TR_NOOP("Creature", "Medusa"), Faction::NonAligned},
    {62, KESH_TR_NOOP("Creature", "Earth elemental"), Faction::NonAligned},
    {63, KESH_TR_NOOP("Creature", "Air elemental"), Faction::NonAligned},
    {64, KESH_TR_NOOP("Creature", "Fire elemental"), Faction::NonAligned},
    {65, KESH_TR_NOOP("Creature", "Water elemental"), Faction::NonAligned},
    {66, KESH_TR_NOOP("Creature", "None"), Faction::None},
}};

// Takes the editing form of an id, in which 66 is the empty slot and gives "None". The 255 that
// marks an empty slot in a saved game is not translated here and would read "Unknown creature
// 255".
std::string CreatureLabel(std::uint8_t id)
{
    // The check must come first, as the index itself is not checked. The name is copied into a
    // string of its own because both branches return one by value.
    if (IsCatalogued(id))
        return std::string(CreatureCatalogue[id].Name);
    // The 8-bit id is widened to int for to_string, so it appears as a decimal number and not as a
    // character: 67 gives "Unknown creature 67".
    return "Unknown creature " + std::to_string(id);
}

} // namespace kesh
