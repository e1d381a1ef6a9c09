/*
 * Holds the fixed table of artifacts and declares the lookups and the skill arithmetic that rest
 * on it. An id is turned into a position by searching the edition's entries, not by indexing with
 * it, because the empty slot stands first and the ids have gaps. That position then leads to the
 * name and the bonus. Skills are adjusted from two complete sets of slots, before and after, and
 * come back as a new value, so the caller keeps the old set until the adjustment is made.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/TranslationMark.h"

namespace kesh {

// Sizes ArtifactSlots and bounds the loop in AdjustForArtifacts(). An ArtifactSlots initialised
// with empty braces holds fourteen zeros, and 0 is the id of a real artifact, so empty slots must
// be filled with NoArtifact explicitly.
inline constexpr std::size_t ArtifactSlotCount = 14;
// The id of an empty artifact slot.
inline constexpr std::uint8_t NoArtifact = 255;

using ArtifactSlots = std::array<std::uint8_t, ArtifactSlotCount>;

// What an artifact adds to its hero's primary skills while the hero carries it.
struct ArtifactBonus {
    // The catalogue fills these four by position, so their order is part of the table: {0, 0, 6,
    // 6} is 6 spell power and 6 knowledge. Swapping two fields would still compile and would
    // silently change what the artifacts give.
    std::int32_t Attack = 0;
    // The fields are wider than the skills they change because AdjustForArtifacts() also sums the
    // slots in this type. Fourteen slots going from nothing to +12 add up to 168, which a signed
    // byte could not hold.
    std::int32_t Defense = 0;
    // A bonus can be negative: id 89 takes 2 spell power away, and taking that artifact off gives
    // the 2 back, unless a limit of 0 or 255 came between.
    std::int32_t SpellPower = 0;
    std::int32_t Knowledge = 0;
};

// One line of the catalogue. The position of a line matters as well as its content: it decides the
// place in the slot lists and whether a standard game has the artifact.
struct ArtifactInfo {
    // Not the position in the catalogue: id 0 stands at 1, id 81 at 82 and id 86 at 83. The search
    // takes the first match, so a second entry with the same id would never be found.
    std::uint8_t Id;
    // A view of text that lasts as long as the program, so copying an entry copies no characters.
    // ArtifactName() returns this text as it stands, without translating it.
    std::string_view Name;
    // Empty braces in the catalogue leave all four at 0, for artifacts that change no primary
    // skill.
    ArtifactBonus Bonus;
};

// Standard games use the first entries only; expansion games use them all.
inline constexpr std::size_t StandardArtifactEntries = 83;
// The size of the catalogue, to be raised with each entry added. Too many entries for it do not
// compile, but too few do: the rest would be filled with id 0 and an empty name. The 83 standard
// entries are the empty slot and ids 0 to 81; ids 86 to 102 make up the other 17.
inline constexpr std::size_t ExpansionArtifactEntries = 100;

// The artifacts in the order the slot lists offer them, an empty slot first. Ids 82 to 85 and
// 103 to 254 have no entry.
inline constexpr std::array<ArtifactInfo, ExpansionArtifactEntries> ArtifactCatalogue = {{
    {255, KESH_TR_NOOP("Artifact", " - Not in Use - "), {}},
    {0, KESH_TR_NOOP("Artifact", "Ultimate Book Of Knowledge"), {0, 0, 0, 12}},
    {1, KESH_TR_NOOP("Artifact", "Ultimate Sword of Dominion"), {12, 0, 0, 0}},
    {2, KESH_TR_NOOP("Artifact", "Ultimate Cloak of Protection"), {0, 12, 0, 0}},
    {3, KESH_TR_NOOP("Artifact", "Ultimate Wand Of Magic"), {0, 0, 12, 0}},
    {4, KESH_TR_NOOP("Artifact", "Ultimate Shield"), {6, 6, 0, 0}},
    {5, KESH_TR_NOOP("Artifact", "Ultimate Staff"), {0, 0, 6, 6}},
    {6, KESH_TR_NOOP("Artifact", "Ultimate Crown"), {4, 4, 4, 4}},
    {7, KESH_TR_NOOP("Artifact", "Golden Goose"), {}},
    {8, KESH_TR_NOOP("Artifact", "Arcane Necklace of Magic"), {0, 0, 4, 0}},
    {9, KESH_TR_NOOP("Artifact", "Caster's Bracelet of Magic"), {0, 0, 2, 0}},
    {10, KESH_TR_NOOP("Artifact", "Mage's Ring Of Power"), {0, 0, 2, 0}},
    {11, KESH_TR_NOOP("Artifact", "Witch's Broach of Magic"), {0, 0, 3, 0}},
    {12, KESH_TR_NOOP("Artifact", "Medal Of Valor"), {}},
    {13, KESH_TR_NOOP("Artifact", "Medal of Courage"), {}},
    {14, KESH_TR_NOOP("Artifact", "Medal of Honor"), {}},
    {15, KESH_TR_NOOP("Artifact", "Medal of Distinction"), {}},
    {16, KESH_TR_NOOP("Artifact", "Fizban of Misfortune"), {}},
    {17, KESH_TR_NOOP("Artifact", "Thunder Mace of Dominion"), {1, 0, 0, 0}},
    {18, KESH_TR_NOOP("Artifact", "Armored Gauntlets of Protection"), {0, 1, 0, 0}},
    {19, KESH_TR_NOOP("Artifact", "Defender's Helm of Protection"), {0, 1, 0, 0}},
    {20, KESH_TR_NOOP("Artifact", "Giant Flail of Dominion"), {1, 0, 0, 0}},
    {21, KESH_TR_NOOP("Artifact", "Ballista of Quickness"), {}},
    {22, KESH_TR_NOOP("Artifact", "Stealth Shield of Protection"), {0, 2, 0, 0}},
    {23, KESH_TR_NOOP("Artifact", "Dragon Sword of Dominion"), {3, 0, 0, 0}},
    {24, KESH_TR_NOOP("Artifact", "Power Axe of Dominion"), {2, 0, 0, 0}},
    {25, KESH_TR_NOOP("Artifact", "Divine Breastplate of Protection"), {0, 3, 0, 0}},
    {26, KESH_TR_NOOP("Artifact", "Minor Scroll of Knowledge"), {0, 0, 0, 2}},
    {27, KESH_TR_NOOP("Artifact", "Major Scroll of Knowledge"), {0, 0, 0, 3}},
    {28, KESH_TR_NOOP("Artifact", "Superior Scroll of Knowledge"), {0, 0, 0, 4}},
    {29, KESH_TR_NOOP("Artifact", "Foremost Scroll of Knowledge"), {0, 0, 0, 5}},
    {30, KESH_TR_NOOP("Artifact", "Endless Sack Of Gold"), {}},
    {31, KESH_TR_NOOP("Artifact", "Endless Bag Of Gold"), {}},
    {32, KESH_TR_NOOP("Artifact", "Endless Purse Of Gold"), {}},
    {33, KESH_TR_NOOP("Artifact", "Nomad Boots"), {}},
    {34, KESH_TR_NOOP("Artifact", "Traveller's Boots"), {}},
    {35, KESH_TR_NOOP("Artifact", "Rabbit's foot"), {}},
    {36, KESH_TR_NOOP("Artifact", "Golden Horseshoe"), {}},
    {37, KESH_TR_NOOP("Artifact", "Gambler's Coin"), {}},
    {38, KESH_TR_NOOP("Artifact", "Four-Leaf Clover"), {}},
    {39, KESH_TR_NOOP("Artifact", "True Compass of Mobility"), {}},
    {40, KESH_TR_NOOP("Artifact", "Sailor's Astrolabe of Mobility"), {}},
    {41, KESH_TR_NOOP("Artifact", "Evil Eye"), {}},
    {42, KESH_TR_NOOP("Artifact", "Enchanted Hourglass"), {}},
    {43, KESH_TR_NOOP("Artifact", "Golden Watch"), {}},
    {44, KESH_TR_NOOP("Artifact", "Skullcap"), {}},
    {45, KESH_TR_NOOP("Artifact", "Ice Cloak"), {}},
    {46, KESH_TR_NOOP("Artifact", "Fire Cloak"), {}},
    {47, KESH_TR_NOOP("Artifact", "Lightning Helm"), {}},
    {48, KESH_TR_NOOP("Artifact", "Evercold Icicle"), {}},
    {49, KESH_TR_NOOP("Artifact", "Everhot Lava Rock"), {}},
    {50, KESH_TR_NOOP("Artifact", "Lightning Rod"), {}},
    {51, KESH_TR_NOOP("Artifact", "Snake Ring"), {}},
    {52, KESH_TR_NOOP("Artifact", "Ankh"), {}},
    {53, KESH_TR_NOOP("Artifact", "Book Of Elements"), {}},
    {54, KESH_TR_NOOP("Artifact", "Elemental Ring"), {}},
    {55, KESH_TR_NOOP("Artifact", "Holy Pendant"), {}},
    {56, KESH_TR_NOOP("Artifact", "Pendant of Free Will"), {}},
    {57, KESH_TR_NOOP("Artifact", "Pendant Of Life"), {}},
    {58, KESH_TR_NOOP("Artifact", "Serenity Pendant"), {}},
    {59, KESH_TR_NOOP("Artifact", "Seeing-Eye Pendant"), {}},
    {60, KESH_TR_NOOP("Artifact", "Kinetic Pendant"), {}},
    {61, KESH_TR_NOOP("Artifact", "Pendant Of Death"), {}},
    {62, KESH_TR_NOOP("Artifact", "Wand of Negation"), {}},
    {63, KESH_TR_NOOP("Artifact", "Golden Bow"), {}},
    {64, KESH_TR_NOOP("Artifact", "Telescope"), {}},
    {65, KESH_TR_NOOP("Artifact", "Statesman's Quill"), {}},
    {66, KESH_TR_NOOP("Artifact", "Wizard's Hat"), {}},
    {67, KESH_TR_NOOP("Artifact", "Power Ring"), {}},
    {68, KESH_TR_NOOP("Artifact", "Ammo Cart"), {}},
    {69, KESH_TR_NOOP("Artifact", "Tax Lien"), {}},
    {70, KESH_TR_NOOP("Artifact", "Hideous Mask"), {}},
    {71, KESH_TR_NOOP("Artifact", "Endless Pouch Of Sulfur"), {}},
    {72, KESH_TR_NOOP("Artifact", "Endless Flask of Mercury"), {}},
    {73, KESH_TR_NOOP("Artifact", "Endless Pouch Of Gems"), {}},
    {74, KESH_TR_NOOP("Artifact", "Endless Cord of Wood"), {}},
    {75, KESH_TR_NOOP("Artifact", "Endless Cart of Ore"), {}},
    {76, KESH_TR_NOOP("Artifact", "Endless Pouch of Crystal"), {}},
    {77, KESH_TR_NOOP("Artifact", "Spiked Helm"), {1, 1, 0, 0}},
    {78, KESH_TR_NOOP("Artifact", "Spiked Shield"), {2, 2, 0, 0}},
    {79, KESH_TR_NOOP("Artifact", "White Pearl"), {0, 0, 1, 1}},
    {80, KESH_TR_NOOP("Artifact", "Black Pearl"), {0, 0, 2, 2}},
    {81, KESH_TR_NOOP("Artifact", "Spellbook"), {}},
    {86, KESH_TR_NOOP("Artifact", "Spell Scroll"), {}},
    {87, KESH_TR_NOOP("Artifact", "Arm of the Martyr"), {0, 0, 3, 0}},
    {88, KESH_TR_NOOP("Artifact", "Breastplate of Anduran"), {0, 5, 0, 0}},
    {89, KESH_TR_NOOP("Artifact", "Broach of Shielding"), {0, 0, -2, 0}},
    {90, KESH_TR_NOOP("Artifact", "Garb of Anduran"), {}},
    {91, KESH_TR_NOOP("Artifact", "Crystal Ball"), {}},
    {92, KESH_TR_NOOP("Artifact", "Heart of Fire"), {}},
    {93, KESH_TR_NOOP("Artifact", "Heart of Ice"), {}},
    {94, KESH_TR_NOOP("Artifact", "Helmet of Anduran"), {0, 0, 5, 0}},
    {95, KESH_TR_NOOP("Artifact", "Holy Hammer"), {5, 0, 0, 0}},
    {96, KESH_TR_NOOP("Artifact", "Legendary Scepter"), {2, 2, 2, 2}},
    {97, KESH_TR_NOOP("Artifact", "Masthead"), {}},
    {98, KESH_TR_NOOP("Artifact", "Sphere of Negation"), {}},
    {99, KESH_TR_NOOP("Artifact", "Staff of Wizadry"), {0, 0, 5, 0}},
    {100, KESH_TR_NOOP("Artifact", "Sword Breaker"), {1, 4, 0, 0}},
    {101, KESH_TR_NOOP("Artifact", "Sword of Anduran"), {5, 0, 0, 0}},
    {102, KESH_TR_NOOP("Artifact", "Gravedigger's Shovel"), {}},
}};

// The entries that a game of the given edition uses.
std::span<const ArtifactInfo> ArtifactsInUse(bool expansion);

// The position, among the entries in use, of the entry for an id; none when the game has no
// entry for it (such a slot is kept as it is, with no bonus).
std::optional<std::size_t> FindArtifactEntry(std::uint8_t id, bool expansion);

// The entry's name, or "Unknown artifact N" for an id without one.
std::string ArtifactName(std::uint8_t id, bool expansion);

// A hero's four skills as single bytes, in the order of ArtifactBonus. AdjustForArtifacts() fills
// them by position, so the two orders must stay the same. A skill that met a limit does not
// remember the excess: 250 with +12 becomes 255, and taking the 12 off again leaves 243.
struct PrimarySkills {
    std::uint8_t Attack = 0;
    std::uint8_t Defense = 0;
    std::uint8_t SpellPower = 0;
    std::uint8_t Knowledge = 0;
    // Compares all four skills, and would take in a field added later without a change here.
    bool operator==(const PrimarySkills&) const = default;
};

// The primary skills once the previous artifacts are taken off and the chosen ones put on. Only
// the net change counts, so moving an artifact between slots changes nothing; each skill stops at
// 0 and 255 rather than wrapping around.
PrimarySkills AdjustForArtifacts(const PrimarySkills& skills, const ArtifactSlots& previous, const ArtifactSlots& chosen,
                                 bool expansion);

} // namespace kesh
