#include "game/CastleBuildings.h"

#include <algorithm>

namespace kesh {

namespace {

using B = BuildingBox;
using G = BuildingGroup;

// Captions by castle type; an empty caption means the type lacks the box.
struct TypeCaptions {
    BuildingBox Box;
    std::array<std::string_view, CastleTypeCount> Captions; // Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer
};

// The Necromancer's tavern is handled apart: its caption depends on the kind of saved game.
constexpr std::array<TypeCaptions, 15> Captions = {{
    {B::Tavern, {"Tavern", "Tavern", "Tavern", "Tavern", "Tavern", "Tavern"}},
    {B::Dwelling1, {"Thatched Hut", "Hut", "Treehouse", "Cave", "Habitat", "Dig"}},
    {B::Dwelling2, {"Archery Range", "Stick Hut", "Cottage", "Crypt", "Boar Pen", "Graveyard"}},
    {B::Dwelling3, {"Blacksmith", "Den", "Archery Range", "Nest", "Foundry", "Pyramid"}},
    {B::Dwelling4, {"Armory", "Adobe", "Stonehenge", "Maze", "Cliff Nest", "Mansion"}},
    {B::Dwelling5, {"Jousting Arena", "Bridge", "Fenced Meadow", "Swamp", "Ivory Tower", "Mausoleum"}},
    {B::Special, {"Fortifications", "Coliseum", "Rainbow", "Dungeon", "Library", "Storm"}},
    {B::HordeBuilding, {"Farm", "Garbage Pile", "Crystal Garden", "Waterfall", "Orchard", "Skull Pile"}},
    {B::Upgrade1, {"Cathedral", "Pyramid", "Red Tower", "Green Dragon Twr", "Cloud Castle", "Laboratory"}},
    {B::Upgrade2, {"Upg. Archery Range", "Upg. Stick Hut", "Upg. Cottage", "", "", "Upg. Graveyard"}},
    {B::Upgrade3, {"Upg. Blacksmith", "", "Upg. Archery Range", "", "Upg. Foundry", "Upg. Pyramid"}},
    {B::Upgrade4, {"Upg. Armory", "Upg. Adobe", "Upg. Stonehenge", "Upg. Maze", "", "Upg. Mansion"}},
    {B::Upgrade5, {"Upg. Jousting Arena", "Upg. Bridge", "", "", "Upg. Ivory Tower", "Upg. Mausoleum"}},
    {B::Upgrade6, {"Upg. Cathedral", "", "", "Red Dragon Twr", "Upg. Cloud Castle", ""}},
    {B::Upgrade7, {"", "", "", "Black Dragon Twr", "", ""}},
}};

constexpr std::string_view EvilShrine = "Evil Shrine";

// A dwelling and its upgrades: at most one of them may be checked. A group acts for a type only
// where the type shows at least two of its boxes.
struct ExclusiveGroup {
    std::array<BuildingBox, 3> Boxes;
    std::size_t Size;

    auto begin() const { return Boxes.begin(); }
    auto end() const { return Boxes.begin() + static_cast<std::ptrdiff_t>(Size); }
};

constexpr std::array<ExclusiveGroup, 5> ExclusiveGroups = {{
    {{B::Dwelling2, B::Upgrade2}, 2},
    {{B::Dwelling3, B::Upgrade3}, 2},
    {{B::Dwelling4, B::Upgrade4}, 2},
    {{B::Dwelling5, B::Upgrade5}, 2},
    {{B::Upgrade1, B::Upgrade6, B::Upgrade7}, 3},
}};

constexpr std::array<std::array<std::uint8_t, 6>, MageGuildLevelCount> GuildSlotsByLevel = {{
    {0, 0, 0, 0, 0, 2},
    {3, 0, 0, 0, 0, 2},
    {3, 3, 0, 0, 0, 3},
    {3, 3, 2, 0, 0, 4},
    {3, 3, 2, 2, 0, 5},
    {3, 3, 2, 2, 1, 5},
}};

} // namespace

const std::array<BuildingBoxInfo, BuildingBoxCount> BuildingBoxes = {{
    {B::ThievesGuild, G::Basic, 0, 2, "Thieves Guild"},
    {B::Tavern, G::Basic, 0, 4, "Tavern"},
    {B::Shipyard, G::Basic, 0, 8, "Shipyard"},
    {B::Well, G::Basic, 0, 16, "Well"},
    {B::Castle, G::Basic, 0, 64, "Castle"},
    {B::Statue, G::Basic, 0, 128, "Statue"},
    {B::CaptainOfTheGuard, G::Basic, 1, 128, "Captain of the Guard"},
    {B::LeftTurret, G::Basic, 1, 1, "Left Turret"},
    {B::RightTurret, G::Basic, 1, 2, "Right Turret"},
    {B::MarketPlace, G::Basic, 1, 4, "Market Place"},
    {B::HordeBuilding, G::Basic, 1, 8, "Horde Building"},
    {B::Moat, G::Basic, 1, 16, "Moat"},
    {B::Special, G::Basic, 1, 32, "Special"},
    {B::Dwelling1, G::Army, 2, 8, "Level 1 Gen (8)"},
    {B::Dwelling2, G::Army, 2, 16, "Level 2 Gen (16)"},
    {B::Dwelling3, G::Army, 2, 32, "Level 3 Gen (32)"},
    {B::Dwelling4, G::Army, 2, 64, "Level 4 Gen (64)"},
    {B::Dwelling5, G::Army, 2, 128, "Level 5 Gen (128)"},
    {B::Upgrade1, G::Army, 3, 1, "Upgrade 1 (1)"},
    {B::Upgrade2, G::Army, 3, 2, "Upgrade 2 (2)"},
    {B::Upgrade3, G::Army, 3, 4, "Upgrade 3 (4)"},
    {B::Upgrade4, G::Army, 3, 8, "Upgrade 4 (8)"},
    {B::Upgrade5, G::Army, 3, 16, "Upgrade 5 (16)"},
    {B::Upgrade6, G::Army, 3, 32, "Upgrade 6 (32)"},
    {B::Upgrade7, G::Army, 3, 64, "Upgrade 7 (64)"},
}};

const std::array<std::string_view, MageGuildLevelCount> MageGuildLevelNames = {
    "Not Present", "Level One", "Level Two", "Level Three", "Level Four", "Level Five",
};

std::string_view MageGuildLevelName(std::uint8_t level)
{
    return level < MageGuildLevelNames.size() ? MageGuildLevelNames[level] : std::string_view("Unknown");
}

const BuildingBoxInfo& InfoOf(BuildingBox box)
{
    return BuildingBoxes[static_cast<std::size_t>(box)];
}

BoxLook LookOf(BuildingBox box, CastleType type, bool expansion)
{
    const std::string_view fallback = InfoOf(box).DefaultCaption;
    if (!IsKnownType(type))
        return {fallback, true, true};
    if (box == B::Tavern && type == CastleType::Necromancer)
        return expansion ? BoxLook{EvilShrine, true, true} : BoxLook{fallback, true, false};
    const auto row = std::find_if(Captions.begin(), Captions.end(), [box](const TypeCaptions& c) { return c.Box == box; });
    if (row == Captions.end())
        return {fallback, true, true};
    const std::string_view caption = row->Captions[static_cast<std::size_t>(type)];
    return caption.empty() ? BoxLook{fallback, false, false} : BoxLook{caption, true, true};
}

std::uint32_t CheckableBits(CastleType type, bool expansion)
{
    std::uint32_t bits = 0;
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        const BoxLook look = LookOf(info.Box, type, expansion);
        if (look.Shown && look.Enabled)
            bits |= info.Bit();
    }
    return bits;
}

std::vector<BuildingBox> ExclusivePartners(BuildingBox box, CastleType type)
{
    std::vector<BuildingBox> partners;
    if (!IsKnownType(type) || !LookOf(box, type, true).Shown)
        return partners;
    for (const auto& group : ExclusiveGroups) {
        if (std::find(group.begin(), group.end(), box) == group.end())
            continue;
        for (const BuildingBox member : group) {
            if (member != box && LookOf(member, type, true).Shown)
                partners.push_back(member);
        }
    }
    return partners;
}

BuildingChecks SplitBuildings(std::uint32_t buildings)
{
    BuildingChecks checks{};
    for (const BuildingBoxInfo& info : BuildingBoxes)
        checks[static_cast<std::size_t>(info.Box)] = (buildings & info.Bit()) != 0;
    return checks;
}

std::uint32_t ComposeBuildings(const BuildingChecks& checks, bool guildPresent, std::uint32_t carriedFrom)
{
    std::uint32_t buildings = (carriedFrom & UnshownBits) | (guildPresent ? GuildBit : 0);
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        if (checks[static_cast<std::size_t>(info.Box)])
            buildings |= info.Bit();
    }
    return buildings;
}

std::uint32_t BuildingsAsEdited(std::uint32_t buildings, CastleType type, int guildLevel, bool expansion)
{
    return ComposeBuildings(SplitBuildings(buildings & CheckableBits(type, expansion)), guildLevel > 0, buildings);
}

std::array<std::uint8_t, 6> GuildSlotsFor(int guildLevel, CastleType type, std::uint32_t buildings,
                                          const std::array<std::uint8_t, 6>& stored)
{
    if (guildLevel < 0 || guildLevel >= static_cast<int>(MageGuildLevelCount))
        return stored;
    std::array<std::uint8_t, 6> slots = GuildSlotsByLevel[static_cast<std::size_t>(guildLevel)];
    if (type == CastleType::Wizard && (buildings & InfoOf(B::Special).Bit()) != 0) {
        for (std::size_t i = 0; i < 5; ++i)
            ++slots[i];
    }
    return slots;
}

} // namespace kesh
