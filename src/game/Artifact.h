#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kesh {

inline constexpr std::size_t ArtifactSlotCount = 14;
// The id of an empty artifact slot.
inline constexpr std::uint8_t NoArtifact = 255;

using ArtifactSlots = std::array<std::uint8_t, ArtifactSlotCount>;

// What an artifact adds to its hero's primary skills while the hero carries it.
struct ArtifactBonus {
    std::int32_t Attack = 0;
    std::int32_t Defense = 0;
    std::int32_t SpellPower = 0;
    std::int32_t Knowledge = 0;
};

struct ArtifactInfo {
    std::uint8_t Id;
    std::string_view Name;
    ArtifactBonus Bonus;
};

// Standard games use the first entries only; expansion games use them all.
inline constexpr std::size_t StandardArtifactEntries = 83;
inline constexpr std::size_t ExpansionArtifactEntries = 100;

// The artifacts in the order the slot lists offer them, an empty slot first. Ids 82 to 85 and
// 103 to 254 have no entry.
inline constexpr std::array<ArtifactInfo, ExpansionArtifactEntries> ArtifactCatalogue = {{
    {255, " - Not in Use - ", {}},
    {0, "Ultimate Book Of Knowledge", {0, 0, 0, 12}},
    {1, "Ultimate Sword of Dominion", {12, 0, 0, 0}},
    {2, "Ultimate Cloak of Protection", {0, 12, 0, 0}},
    {3, "Ultimate Wand Of Magic", {0, 0, 12, 0}},
    {4, "Ultimate Shield", {6, 6, 0, 0}},
    {5, "Ultimate Staff", {0, 0, 6, 6}},
    {6, "Ultimate Crown", {4, 4, 4, 4}},
    {7, "Golden Goose", {}},
    {8, "Arcane Necklace of Magic", {0, 0, 4, 0}},
    {9, "Caster's Bracelet of Magic", {0, 0, 2, 0}},
    {10, "Mage's Ring Of Power", {0, 0, 2, 0}},
    {11, "Witch's Broach of Magic", {0, 0, 3, 0}},
    {12, "Medal Of Valor", {}},
    {13, "Medal of Courage", {}},
    {14, "Medal of Honor", {}},
    {15, "Medal of Distinction", {}},
    {16, "Fizban of Misfortune", {}},
    {17, "Thunder Mace of Dominion", {1, 0, 0, 0}},
    {18, "Armored Gauntlets of Protection", {0, 1, 0, 0}},
    {19, "Defender's Helm of Protection", {0, 1, 0, 0}},
    {20, "Giant Flail of Dominion", {1, 0, 0, 0}},
    {21, "Ballista of Quickness", {}},
    {22, "Stealth Shield of Protection", {0, 2, 0, 0}},
    {23, "Dragon Sword of Dominion", {3, 0, 0, 0}},
    {24, "Power Axe of Dominion", {2, 0, 0, 0}},
    {25, "Divine Breastplate of Protection", {0, 3, 0, 0}},
    {26, "Minor Scroll of Knowledge", {0, 0, 0, 2}},
    {27, "Major Scroll of Knowledge", {0, 0, 0, 3}},
    {28, "Superior Scroll of Knowledge", {0, 0, 0, 4}},
    {29, "Foremost Scroll of Knowledge", {0, 0, 0, 5}},
    {30, "Endless Sack Of Gold", {}},
    {31, "Endless Bag Of Gold", {}},
    {32, "Endless Purse Of Gold", {}},
    {33, "Nomad Boots", {}},
    {34, "Traveller's Boots", {}},
    {35, "Rabbit's foot", {}},
    {36, "Golden Horseshoe", {}},
    {37, "Gambler's Coin", {}},
    {38, "Four-Leaf Clover", {}},
    {39, "True Compass of Mobility", {}},
    {40, "Sailor's Astrolabe of Mobility", {}},
    {41, "Evil Eye", {}},
    {42, "Enchanted Hourglass", {}},
    {43, "Golden Watch", {}},
    {44, "Skullcap", {}},
    {45, "Ice Cloak", {}},
    {46, "Fire Cloak", {}},
    {47, "Lightning Helm", {}},
    {48, "Evercold Icicle", {}},
    {49, "Everhot Lava Rock", {}},
    {50, "Lightning Rod", {}},
    {51, "Snake Ring", {}},
    {52, "Ankh", {}},
    {53, "Book Of Elements", {}},
    {54, "Elemental Ring", {}},
    {55, "Holy Pendant", {}},
    {56, "Pendant of Free Will", {}},
    {57, "Pendant Of Life", {}},
    {58, "Serenity Pendant", {}},
    {59, "Seeing-Eye Pendant", {}},
    {60, "Kinetic Pendant", {}},
    {61, "Pendant Of Death", {}},
    {62, "Wand of Negation", {}},
    {63, "Golden Bow", {}},
    {64, "Telescope", {}},
    {65, "Statesman's Quill", {}},
    {66, "Wizard's Hat", {}},
    {67, "Power Ring", {}},
    {68, "Ammo Cart", {}},
    {69, "Tax Lien", {}},
    {70, "Hideous Mask", {}},
    {71, "Endless Pouch Of Sulfur", {}},
    {72, "Endless Flask of Mercury", {}},
    {73, "Endless Pouch Of Gems", {}},
    {74, "Endless Cord of Wood", {}},
    {75, "Endless Cart of Ore", {}},
    {76, "Endless Pouch of Crystal", {}},
    {77, "Spiked Helm", {1, 1, 0, 0}},
    {78, "Spiked Shield", {2, 2, 0, 0}},
    {79, "White Pearl", {0, 0, 1, 1}},
    {80, "Black Pearl", {0, 0, 2, 2}},
    {81, "Spellbook", {}},
    {86, "Spell Scroll", {}},
    {87, "Arm of the Martyr", {0, 0, 3, 0}},
    {88, "Breastplate of Anduran", {0, 5, 0, 0}},
    {89, "Broach of Shielding", {0, 0, -2, 0}},
    {90, "Garb of Anduran", {}},
    {91, "Crystal Ball", {}},
    {92, "Heart of Fire", {}},
    {93, "Heart of Ice", {}},
    {94, "Helmet of Anduran", {0, 0, 5, 0}},
    {95, "Holy Hammer", {5, 0, 0, 0}},
    {96, "Legendary Scepter", {2, 2, 2, 2}},
    {97, "Masthead", {}},
    {98, "Sphere of Negation", {}},
    {99, "Staff of Wizadry", {0, 0, 5, 0}},
    {100, "Sword Breaker", {1, 4, 0, 0}},
    {101, "Sword of Anduran", {5, 0, 0, 0}},
    {102, "Gravedigger's Shovel", {}},
}};

// The entries that a game of the given edition uses.
std::span<const ArtifactInfo> ArtifactsInUse(bool expansion);

// The position, among the entries in use, of the entry for an id; none when the game has no
// entry for it (such a slot is kept as it is, with no bonus).
std::optional<std::size_t> FindArtifactEntry(std::uint8_t id, bool expansion);

// The entry's name, or "Unknown artifact N" for an id without one.
std::string ArtifactName(std::uint8_t id, bool expansion);

struct PrimarySkills {
    std::uint8_t Attack = 0;
    std::uint8_t Defense = 0;
    std::uint8_t SpellPower = 0;
    std::uint8_t Knowledge = 0;
    bool operator==(const PrimarySkills&) const = default;
};

// The primary skills once the previous artifacts are taken off and the chosen ones put on. Only
// the net change counts, so moving an artifact between slots changes nothing; each skill stops at
// 0 and 255 rather than wrapping around.
PrimarySkills AdjustForArtifacts(const PrimarySkills& skills, const ArtifactSlots& previous, const ArtifactSlots& chosen,
                                 bool expansion);

} // namespace kesh
