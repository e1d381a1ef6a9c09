/*
 * Translates between a castle's 32-bit Buildings value and the editor's check boxes, and works out
 * the guild slot bytes that follow from the guild level. BuildingBoxes ties each box to one bit,
 * and LookOf decides from the castle type and the kind of saved game how a box appears.
 * CheckableBits and ExclusivePartners build on LookOf. For a write-back, BuildingsAsEdited masks
 * the stored value with CheckableBits, splits it into checks and composes it again, taking the
 * guild bit from the level and the unshown bits from the stored value. The tables are constant, so
 * no call depends on an earlier one.
 */
#include "game/CastleBuildings.h"

#include <algorithm>

#include "game/TranslationMark.h"

namespace kesh {

namespace {

using B = BuildingBox;
using G = BuildingGroup;

// Captions by castle type; an empty caption means the type lacks the box.
struct TypeCaptions {
    // LookOf finds a row by searching for this value, so the rows may stand in any order, unlike
    // those of BuildingBoxes.
    BuildingBox Box;
    // Indexed by the type's number; LookOf turns unknown types away before it reads here.
    std::array<std::string_view, CastleTypeCount> Captions; // Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer
};

// The Necromancer's tavern is handled apart: its caption depends on the kind of saved game.
constexpr std::array<TypeCaptions, 15> Captions = {{
    {B::Tavern, {
         KESH_TR_NOOP("Building", "Tavern"),
         KESH_TR_NOOP("Building", "Tavern"),
         KESH_TR_NOOP("Building", "Tavern"),
         KESH_TR_NOOP("Building", "Tavern"),
         KESH_TR_NOOP("Building", "Tavern"),
         KESH_TR_NOOP("Building", "Tavern"),
     }},
    {B::Dwelling1, {
         KESH_TR_NOOP("Building", "Thatched Hut"),
         KESH_TR_NOOP("Building", "Hut"),
         KESH_TR_NOOP("Building", "Treehouse"),
         KESH_TR_NOOP("Building", "Cave"),
         KESH_TR_NOOP("Building", "Habitat"),
         KESH_TR_NOOP("Building", "Dig"),
     }},
    {B::Dwelling2, {
         KESH_TR_NOOP("Building", "Archery Range"),
         KESH_TR_NOOP("Building", "Stick Hut"),
         KESH_TR_NOOP("Building", "Cottage"),
         KESH_TR_NOOP("Building", "Crypt"),
         KESH_TR_NOOP("Building", "Boar Pen"),
         KESH_TR_NOOP("Building", "Graveyard"),
     }},
    {B::Dwelling3, {
         KESH_TR_NOOP("Building", "Blacksmith"),
         KESH_TR_NOOP("Building", "Den"),
         KESH_TR_NOOP("Building", "Archery Range"),
         KESH_TR_NOOP("Building", "Nest"),
         KESH_TR_NOOP("Building", "Foundry"),
         KESH_TR_NOOP("Building", "Pyramid"),
     }},
    {B::Dwelling4, {
         KESH_TR_NOOP("Building", "Armory"),
         KESH_TR_NOOP("Building", "Adobe"),
         KESH_TR_NOOP("Building", "Stonehenge"),
         KESH_TR_NOOP("Building", "Maze"),
         KESH_TR_NOOP("Building", "Cliff Nest"),
         KESH_TR_NOOP("Building", "Mansion"),
     }},
    {B::Dwelling5, {
         KESH_TR_NOOP("Building", "Jousting Arena"),
         KESH_TR_NOOP("Building", "Bridge"),
         KESH_TR_NOOP("Building", "Fenced Meadow"),
         KESH_TR_NOOP("Building", "Swamp"),
         KESH_TR_NOOP("Building", "Ivory Tower"),
         KESH_TR_NOOP("Building", "Mausoleum"),
     }},
    {B::Special, {
         KESH_TR_NOOP("Building", "Fortifications"),
         KESH_TR_NOOP("Building", "Coliseum"),
         KESH_TR_NOOP("Building", "Rainbow"),
         KESH_TR_NOOP("Building", "Dungeon"),
         KESH_TR_NOOP("Building", "Library"),
         KESH_TR_NOOP("Building", "Storm"),
     }},
    {B::HordeBuilding, {
         KESH_TR_NOOP("Building", "Farm"),
         KESH_TR_NOOP("Building", "Garbage Pile"),
         KESH_TR_NOOP("Building", "Crystal Garden"),
         KESH_TR_NOOP("Building", "Waterfall"),
         KESH_TR_NOOP("Building", "Orchard"),
         KESH_TR_NOOP("Building", "Skull Pile"),
     }},
    {B::Upgrade1, {
         KESH_TR_NOOP("Building", "Cathedral"),
         KESH_TR_NOOP("Building", "Pyramid"),
         KESH_TR_NOOP("Building", "Red Tower"),
         KESH_TR_NOOP("Building", "Green Dragon Twr"),
         KESH_TR_NOOP("Building", "Cloud Castle"),
         KESH_TR_NOOP("Building", "Laboratory"),
     }},
    {B::Upgrade2, {
         KESH_TR_NOOP("Building", "Upg. Archery Range"),
         KESH_TR_NOOP("Building", "Upg. Stick Hut"),
         KESH_TR_NOOP("Building", "Upg. Cottage"),
         "",
         "",
         KESH_TR_NOOP("Building", "Upg. Graveyard"),
     }},
    {B::Upgrade3, {
         KESH_TR_NOOP("Building", "Upg. Blacksmith"),
         "",
         KESH_TR_NOOP("Building", "Upg. Archery Range"),
         "",
         KESH_TR_NOOP("Building", "Upg. Foundry"),
         KESH_TR_NOOP("Building", "Upg. Pyramid"),
     }},
    {B::Upgrade4, {
         KESH_TR_NOOP("Building", "Upg. Armory"),
         KESH_TR_NOOP("Building", "Upg. Adobe"),
         KESH_TR_NOOP("Building", "Upg. Stonehenge"),
         KESH_TR_NOOP("Building", "Upg. Maze"),
         "",
         KESH_TR_NOOP("Building", "Upg. Mansion"),
     }},
    {B::Upgrade5, {
         KESH_TR_NOOP("Building", "Upg. Jousting Arena"),
         KESH_TR_NOOP("Building", "Upg. Bridge"),
         "",
         "",
         KESH_TR_NOOP("Building", "Upg. Ivory Tower"),
         KESH_TR_NOOP("Building", "Upg. Mausoleum"),
     }},
    {B::Upgrade6, {
         KESH_TR_NOOP("Building", "Upg. Cathedral"),
         "",
         "",
         KESH_TR_NOOP("Building", "Red Dragon Twr"),
         KESH_TR_NOOP("Building", "Upg. Cloud Castle"),
         "",
     }},
    {B::Upgrade7, {"", "", "", KESH_TR_NOOP("Building", "Black Dragon Twr"), "", ""}},
}};

constexpr std::string_view EvilShrine = KESH_TR_NOOP("Building", "Evil Shrine");

// A dwelling and its upgrades: at most one of them may be checked. A group acts for a type only
// where the type shows at least two of its boxes.
struct ExclusiveGroup {
    // A group of two leaves the third element zero, which is the value of ThievesGuild.
    std::array<BuildingBox, 3> Boxes;
    // Ends the iteration before the unused element. Without it ThievesGuild would count as a
    // member of each two-box group.
    std::size_t Size;

    auto begin() const { return Boxes.begin(); }
    auto end() const { return Boxes.begin() + static_cast<std::ptrdiff_t>(Size); }
};

// No box stands in two groups, so ExclusivePartners cannot return a partner twice. Upgrade1 is
// itself a dwelling, with Upgrade6 and Upgrade7 above it: for the Warlock the three are the green,
// red and black dragon towers.
constexpr std::array<ExclusiveGroup, 5> ExclusiveGroups = {{
    {{B::Dwelling2, B::Upgrade2}, 2},
    {{B::Dwelling3, B::Upgrade3}, 2},
    {{B::Dwelling4, B::Upgrade4}, 2},
    {{B::Dwelling5, B::Upgrade5}, 2},
    {{B::Upgrade1, B::Upgrade6, B::Upgrade7}, 3},
}};

// Rows are guild levels 0 to 5, columns the six GuildSlots bytes. The last column is above zero
// even at level 0 and is not touched by the Wizard's library.
constexpr std::array<std::array<std::uint8_t, 6>, MageGuildLevelCount> GuildSlotsByLevel = {{
    {0, 0, 0, 0, 0, 2},
    {3, 0, 0, 0, 0, 2},
    {3, 3, 0, 0, 0, 3},
    {3, 3, 2, 0, 0, 4},
    {3, 3, 2, 2, 0, 5},
    {3, 3, 2, 2, 1, 5},
}};

} // namespace

// The rows must keep the order of the BuildingBox enum, because InfoOf uses the box as an index.
// Together with GuildBit and UnshownBits the rows cover each of the 32 bits exactly once; a box
// given a new bit must have that bit taken out of UnshownBits.
const std::array<BuildingBoxInfo, BuildingBoxCount> BuildingBoxes = {{
    {B::ThievesGuild, G::Basic, 0, 2, KESH_TR_NOOP("Building", "Thieves Guild")},
    {B::Tavern, G::Basic, 0, 4, KESH_TR_NOOP("Building", "Tavern")},
    {B::Shipyard, G::Basic, 0, 8, KESH_TR_NOOP("Building", "Shipyard")},
    {B::Well, G::Basic, 0, 16, KESH_TR_NOOP("Building", "Well")},
    {B::Castle, G::Basic, 0, 64, KESH_TR_NOOP("Building", "Castle")},
    {B::Statue, G::Basic, 0, 128, KESH_TR_NOOP("Building", "Statue")},
    {B::CaptainOfTheGuard, G::Basic, 1, 128, KESH_TR_NOOP("Building", "Captain of the Guard")},
    {B::LeftTurret, G::Basic, 1, 1, KESH_TR_NOOP("Building", "Left Turret")},
    {B::RightTurret, G::Basic, 1, 2, KESH_TR_NOOP("Building", "Right Turret")},
    {B::MarketPlace, G::Basic, 1, 4, KESH_TR_NOOP("Building", "Market Place")},
    {B::HordeBuilding, G::Basic, 1, 8, KESH_TR_NOOP("Building", "Horde Building")},
    {B::Moat, G::Basic, 1, 16, KESH_TR_NOOP("Building", "Moat")},
    {B::Special, G::Basic, 1, 32, KESH_TR_NOOP("Building", "Special")},
    {B::Dwelling1, G::Army, 2, 8, KESH_TR_NOOP("Building", "Level 1 Gen (8)")},
    {B::Dwelling2, G::Army, 2, 16, KESH_TR_NOOP("Building", "Level 2 Gen (16)")},
    {B::Dwelling3, G::Army, 2, 32, KESH_TR_NOOP("Building", "Level 3 Gen (32)")},
    {B::Dwelling4, G::Army, 2, 64, KESH_TR_NOOP("Building", "Level 4 Gen (64)")},
    {B::Dwelling5, G::Army, 2, 128, KESH_TR_NOOP("Building", "Level 5 Gen (128)")},
    {B::Upgrade1, G::Army, 3, 1, KESH_TR_NOOP("Building", "Upgrade 1 (1)")},
    {B::Upgrade2, G::Army, 3, 2, KESH_TR_NOOP("Building", "Upgrade 2 (2)")},
    {B::Upgrade3, G::Army, 3, 4, KESH_TR_NOOP("Building", "Upgrade 3 (4)")},
    {B::Upgrade4, G::Army, 3, 8, KESH_TR_NOOP("Building", "Upgrade 4 (8)")},
    {B::Upgrade5, G::Army, 3, 16, KESH_TR_NOOP("Building", "Upgrade 5 (16)")},
    {B::Upgrade6, G::Army, 3, 32, KESH_TR_NOOP("Building", "Upgrade 6 (32)")},
    {B::Upgrade7, G::Army, 3, 64, KESH_TR_NOOP("Building", "Upgrade 7 (64)")},
}};

const std::array<std::string_view, MageGuildLevelCount> MageGuildLevelNames = {
    KESH_TR_NOOP("MageGuild", "Not Present"),
    KESH_TR_NOOP("MageGuild", "Level One"),
    KESH_TR_NOOP("MageGuild", "Level Two"),
    KESH_TR_NOOP("MageGuild", "Level Three"),
    KESH_TR_NOOP("MageGuild", "Level Four"),
    KESH_TR_NOOP("MageGuild", "Level Five"),
};

std::string_view MageGuildLevelName(std::uint8_t level)
{
    // The level is unsigned, so the upper bound is the only check needed: 5 gives "Level Five", 6
    // gives "Unknown".
    return level < MageGuildLevelNames.size() ? MageGuildLevelNames[level] : std::string_view("Unknown");
}

// The index is not checked, so the box must be one of the enum's 25 values.
const BuildingBoxInfo& InfoOf(BuildingBox box)
{
    return BuildingBoxes[static_cast<std::size_t>(box)];
}

// The cases run from the general exception to the table: unknown type, Necromancer's tavern, box
// without a caption row, then the caption itself. A hidden box still carries its default caption.
BoxLook LookOf(BuildingBox box, CastleType type, bool expansion)
{
    const std::string_view fallback = InfoOf(box).DefaultCaption;
    // Must come before the caption lookup, where an unknown type would index past the six
    // captions.
    if (!IsKnownType(type))
        return {fallback, true, true};
    // Must come before the search: the Tavern row has a caption for the Necromancer too and would
    // give an enabled box in either kind of saved game.
    if (box == B::Tavern && type == CastleType::Necromancer)
        return expansion ? BoxLook{EvilShrine, true, true} : BoxLook{fallback, true, false};
    const auto row = std::find_if(Captions.begin(), Captions.end(), [box](const TypeCaptions& c) { return c.Box == box; });
    // Boxes such as the Well or the Moat have no row, since they look the same for all types.
    if (row == Captions.end())
        return {fallback, true, true};
    const std::string_view caption = row->Captions[static_cast<std::size_t>(type)];
    return caption.empty() ? BoxLook{fallback, false, false} : BoxLook{caption, true, true};
}

// Gathers the bits of boxes that are both shown and enabled. The guild bit and the unshown bits
// belong to no box and are never in the result. An unknown type gives 0x7FF8BFDE, all 25 boxes;
// the Warlock, who lacks Upgrade2, Upgrade3 and Upgrade5, gives 0x69F8BFDE.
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
    // LookOf shows every box for an unknown type, so without the type check such a castle would
    // get exclusions too. Passing true for expansion makes no difference here: it affects only the
    // tavern, which is in no group and is shown either way.
    if (!IsKnownType(type) || !LookOf(box, type, true).Shown)
        return partners;
    for (const auto& group : ExclusiveGroups) {
        if (std::find(group.begin(), group.end(), box) == group.end())
            continue;
        for (const BuildingBox member : group) {
            // Members the type lacks are left out. For the Knight, Upgrade1 yields only Upgrade6,
            // as Upgrade7 has no caption; for the Barbarian, Dwelling3 yields nothing, as Upgrade3
            // is missing.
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

// Starts from the bits that no box governs and adds one bit per checked box. Box bits and the
// guild bit in carriedFrom are ignored, so a caller cannot keep a building through it.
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
    // The stored value goes in twice: masked, to supply the boxes, and whole, to supply the
    // unshown bits. For a Warlock, 0x02000021 with guild level 0 becomes 0x20: Upgrade2 is not
    // checkable, the guild bit falls away and the unshown bit stays. With level 2 it becomes 0x21.
    return ComposeBuildings(SplitBuildings(buildings & CheckableBits(type, expansion)), guildLevel > 0, buildings);
}

std::array<std::uint8_t, 6> GuildSlotsFor(int guildLevel, CastleType type, std::uint32_t buildings,
                                          const std::array<std::uint8_t, 6>& stored)
{
    // The level is signed, so both ends are checked before it serves as an index.
    if (guildLevel < 0 || guildLevel >= static_cast<int>(MageGuildLevelCount))
        return stored;
    std::array<std::uint8_t, 6> slots = GuildSlotsByLevel[static_cast<std::size_t>(guildLevel)];
    // The Special box is the library only for a Wizard; for other types the same bit is another
    // building.
    if (type == CastleType::Wizard && (buildings & InfoOf(B::Special).Bit()) != 0) {
        // The increment also reaches slots that the level leaves at zero: level 3 turns 3, 3, 2,
        // 0, 0, 4 into 4, 4, 3, 1, 1, 4.
        for (std::size_t i = 0; i < 5; ++i)
            ++slots[i];
    }
    return slots;
}

} // namespace kesh
