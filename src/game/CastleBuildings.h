#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/CastleType.h"

namespace kesh {

// The building check boxes of the castle editor, one per bit of a castle's Buildings that the
// user may change. The order is the order of the table below.
enum class BuildingBox : std::uint8_t {
    ThievesGuild,
    Tavern,
    Shipyard,
    Well,
    Castle,
    Statue,
    CaptainOfTheGuard,
    LeftTurret,
    RightTurret,
    MarketPlace,
    HordeBuilding,
    Moat,
    Special,
    Dwelling1,
    Dwelling2,
    Dwelling3,
    Dwelling4,
    Dwelling5,
    Upgrade1,
    Upgrade2,
    Upgrade3,
    Upgrade4,
    Upgrade5,
    Upgrade6,
    Upgrade7,
};

inline constexpr std::size_t BuildingBoxCount = 25;

enum class BuildingGroup : std::uint8_t { Basic, Army };

struct BuildingBoxInfo {
    BuildingBox Box;
    BuildingGroup Group;
    std::uint8_t Byte;  // 0 to 3, as stored in the file
    std::uint8_t Value; // the box's bit within its byte
    // The caption a box has before a castle type relabels it; also its name in object names.
    std::string_view DefaultCaption;

    std::uint32_t Bit() const { return std::uint32_t{Value} << (8 * Byte); }
};

// Every box, indexed by BuildingBox.
extern const std::array<BuildingBoxInfo, BuildingBoxCount> BuildingBoxes;

const BuildingBoxInfo& InfoOf(BuildingBox box);

// Mage guild levels 0 to 5 by name ("Not Present" ... "Level Five").
inline constexpr std::size_t MageGuildLevelCount = 6;
extern const std::array<std::string_view, MageGuildLevelCount> MageGuildLevelNames;

// The name of a mage guild level; a number outside 0 to 5 gives "Unknown".
std::string_view MageGuildLevelName(std::uint8_t level);

// The bit of Buildings that says a mage guild stands: set exactly when the guild level is above 0.
inline constexpr std::uint32_t GuildBit = 1;

// Bits of Buildings that no box shows and that have no meaning to the editor: byte 0 value 32,
// byte 1 value 64, byte 2 values 1, 2 and 4, byte 3 value 128. They are kept as stored.
inline constexpr std::uint32_t UnshownBits = 0x20u | 0x40u << 8 | 0x07u << 16 | 0x80u << 24;

// How one box looks for a castle type. A hidden box holds no building: its bit is cleared.
// So is the bit of a shown box that cannot be checked.
struct BoxLook {
    std::string_view Caption;
    bool Shown = true;
    bool Enabled = true;
};

// The box as the castle type shows it; expansion tells whether the saved game is one of the
// expansion's (the Necromancer's tavern is its Evil Shrine there, and unavailable elsewhere).
// A type outside 0 to 5 shows every box with its default caption.
BoxLook LookOf(BuildingBox box, CastleType type, bool expansion);

// The bits of Buildings that the type's boxes can hold.
std::uint32_t CheckableBits(CastleType type, bool expansion);

// The boxes that exclude the given one for the type: the other shown boxes of its exclusive group.
// Empty when the box belongs to no group, or when the type lacks the group.
std::vector<BuildingBox> ExclusivePartners(BuildingBox box, CastleType type);

// One check value per box, indexed by BuildingBox.
using BuildingChecks = std::array<bool, BuildingBoxCount>;

// The boxes' values in Buildings; the guild bit and the unshown bits are not read.
BuildingChecks SplitBuildings(std::uint32_t buildings);

// Buildings anew from the boxes: the guild bit from guildPresent, the unshown bits from
// carriedFrom (the stored value), every other bit from its box.
std::uint32_t ComposeBuildings(const BuildingChecks& checks, bool guildPresent, std::uint32_t carriedFrom);

// What the castle editor writes back for stored Buildings that the user leaves as they are: the
// bits of boxes the type hides or cannot check are cleared, the guild bit follows the guild level.
std::uint32_t BuildingsAsEdited(std::uint32_t buildings, CastleType type, int guildLevel, bool expansion);

// The six GuildSlots bytes that follow from the guild level; a Wizard's library adds one to each
// of the first five. A level outside the table says nothing about them, so the stored bytes stay.
std::array<std::uint8_t, 6> GuildSlotsFor(int guildLevel, CastleType type, std::uint32_t buildings,
                                          const std::array<std::uint8_t, 6>& stored);

} // namespace kesh
