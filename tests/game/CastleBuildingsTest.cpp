// The building boxes of a castle: bits, captions per castle type, exclusive groups, GuildSlots.

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>

#include "game/CastleBuildings.h"

namespace kesh {
namespace {

using B = BuildingBox;

using enum CastleType;

// Proves that the boxes, GuildBit and UnshownBits together divide the 32 bits of a building word
// with no overlap and no bit left over. A new box therefore has to take its bit out of
// UnshownBits.
TEST(CastleBuildings, EveryBitHasOneBoxOrIsLeftAlone)
{
    std::uint32_t seen = 0;
    std::set<std::string_view> captions;
    for (std::size_t i = 0; i < BuildingBoxes.size(); ++i) {
        const BuildingBoxInfo& info = BuildingBoxes[i];
        // The enum value doubles as the index into BuildingBoxes, and into the BuildingChecks used
        // further down, so the table has to stay in enum order.
        EXPECT_EQ(static_cast<std::size_t>(info.Box), i) << info.DefaultCaption;
        // The mask holds the bits of the boxes already visited plus the two reserved groups, so a
        // bit used twice fails at its second user.
        EXPECT_EQ(info.Bit() & (seen | GuildBit | UnshownBits), 0u) << info.DefaultCaption;
        EXPECT_EQ(std::popcount(info.Bit()), 1) << info.DefaultCaption;
        seen |= info.Bit();
        EXPECT_TRUE(captions.insert(info.DefaultCaption).second) << info.DefaultCaption;
    }
    // With overlaps ruled out in the loop, a full mask here means that each bit is accounted for.
    EXPECT_EQ(seen | GuildBit | UnshownBits, 0xFFFFFFFFu);
    EXPECT_EQ(InfoOf(B::CaptainOfTheGuard).Bit(), 0x8000u);
    EXPECT_EQ(InfoOf(B::Dwelling1).Bit(), 0x080000u);
    EXPECT_EQ(InfoOf(B::Upgrade7).Bit(), 0x40000000u);
}

// What each type shows in the boxes whose captions depend on the type; "-" is a hidden box.
struct TypeCase {
    const char* Name;
    friend void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.Name; }
    CastleType Type;
    // Entries pair by index with PerTypeBoxes, so the two orders must change together.
    std::array<const char*, 15> Shown; // Tavern, dwellings 1-5, Special, Horde, Upgrade 1-7
};

// Same order as TypeCase::Shown; a box moved here alone would be compared with another box's
// caption.
constexpr std::array<BuildingBox, 15> PerTypeBoxes = {
    B::Tavern, B::Dwelling1, B::Dwelling2, B::Dwelling3, B::Dwelling4, B::Dwelling5, B::Special, B::HordeBuilding,
    B::Upgrade1, B::Upgrade2, B::Upgrade3, B::Upgrade4, B::Upgrade5, B::Upgrade6, B::Upgrade7,
};

class TypeCaptions : public testing::TestWithParam<TypeCase> {};

// Checks two views of the same rule against each other: LookOf says whether a box is shown, and
// CheckableBits says whether its bit may be set. A hidden box must also lose its bit, or a castle
// could keep a building that nobody can see or clear.
TEST_P(TypeCaptions, ShowTheTypesBuildings)
{
    const TypeCase& c = GetParam();
    for (std::size_t i = 0; i < PerTypeBoxes.size(); ++i) {
        // Asked for the expansion, because there the Necromancer's Tavern box is usable and its
        // bit checkable; the standard game is tested on its own below.
        const BoxLook look = LookOf(PerTypeBoxes[i], c.Type, true);
        const std::string expected = c.Shown[i];
        SCOPED_TRACE(InfoOf(PerTypeBoxes[i]).DefaultCaption);
        EXPECT_EQ(look.Shown, expected != "-");
        // The caption of a hidden box is left open, so only shown boxes are compared.
        if (expected != "-") {
            EXPECT_EQ(look.Caption, expected);
            EXPECT_TRUE(look.Enabled);
        }
        EXPECT_EQ((CheckableBits(c.Type, true) & InfoOf(PerTypeBoxes[i]).Bit()) != 0, expected != "-");
    }
    // The boxes every type shares keep their captions.
    for (const B box : {B::ThievesGuild, B::Shipyard, B::Well, B::Castle, B::Statue, B::CaptainOfTheGuard, B::LeftTurret,
                        B::RightTurret, B::MarketPlace, B::Moat}) {
        // These boxes are asked for in the standard game, where they must be enabled for all six
        // types.
        const BoxLook look = LookOf(box, c.Type, false);
        EXPECT_EQ(look.Caption, InfoOf(box).DefaultCaption);
        EXPECT_TRUE(look.Shown && look.Enabled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CastleBuildings, TypeCaptions,
    testing::Values(
        TypeCase{"Knight", Knight, {"Tavern", "Thatched Hut", "Archery Range", "Blacksmith", "Armory", "Jousting Arena", "Fortifications", "Farm",
                                    "Cathedral", "Upg. Archery Range", "Upg. Blacksmith", "Upg. Armory", "Upg. Jousting Arena", "Upg. Cathedral", "-"}},
        TypeCase{"Barbarian", Barbarian, {"Tavern", "Hut", "Stick Hut", "Den", "Adobe", "Bridge", "Coliseum", "Garbage Pile",
                                          "Pyramid", "Upg. Stick Hut", "-", "Upg. Adobe", "Upg. Bridge", "-", "-"}},
        TypeCase{"Sorceress", Sorceress, {"Tavern", "Treehouse", "Cottage", "Archery Range", "Stonehenge", "Fenced Meadow", "Rainbow",
                                          "Crystal Garden", "Red Tower", "Upg. Cottage", "Upg. Archery Range", "Upg. Stonehenge", "-", "-", "-"}},
        TypeCase{"Warlock", Warlock, {"Tavern", "Cave", "Crypt", "Nest", "Maze", "Swamp", "Dungeon", "Waterfall",
                                      "Green Dragon Twr", "-", "-", "Upg. Maze", "-", "Red Dragon Twr", "Black Dragon Twr"}},
        TypeCase{"Wizard", Wizard, {"Tavern", "Habitat", "Boar Pen", "Foundry", "Cliff Nest", "Ivory Tower", "Library", "Orchard",
                                    "Cloud Castle", "-", "Upg. Foundry", "-", "Upg. Ivory Tower", "Upg. Cloud Castle", "-"}},
        TypeCase{"Necromancer", Necromancer, {"Evil Shrine", "Dig", "Graveyard", "Pyramid", "Mansion", "Mausoleum", "Storm", "Skull Pile",
                                              "Laboratory", "Upg. Graveyard", "Upg. Pyramid", "Upg. Mansion", "Upg. Mausoleum", "-", "-"}}),
    [](const testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.Name); });

// Shown and Enabled are separate states. In the standard game the Necromancer's Tavern box stays
// visible under its default caption but is disabled and its bit is not checkable, unlike an
// upgrade the type lacks, which is hidden.
TEST(CastleBuildings, NecromancersTavernIsTheExpansionsShrine)
{
    const BoxLook expansion = LookOf(B::Tavern, Necromancer, true);
    EXPECT_EQ(expansion.Caption, "Evil Shrine");
    EXPECT_TRUE(expansion.Shown && expansion.Enabled);

    const BoxLook standard = LookOf(B::Tavern, Necromancer, false);
    EXPECT_EQ(standard.Caption, "Tavern");
    EXPECT_TRUE(standard.Shown);
    EXPECT_FALSE(standard.Enabled);
    EXPECT_EQ(CheckableBits(Necromancer, false) & InfoOf(B::Tavern).Bit(), 0u);
    // The restriction belongs to the Necromancer, not to the standard game as a whole.
    EXPECT_TRUE(LookOf(B::Tavern, Warlock, false).Enabled);
}

// A type number outside 0 to 5 must not hide anything: the boxes keep their default captions, none
// excludes another, and CheckableBits allows all bits except GuildBit and UnshownBits. A castle
// with such a type thus loses no box bits.
TEST(CastleBuildings, AnUnknownTypeShowsEveryBoxAsItIs)
{
    for (const int number : {-1, 6, 255}) {
        const auto type = static_cast<CastleType>(number);
        for (const BuildingBoxInfo& info : BuildingBoxes) {
            const BoxLook look = LookOf(info.Box, type, false);
            EXPECT_EQ(look.Caption, info.DefaultCaption);
            EXPECT_TRUE(look.Shown && look.Enabled);
            EXPECT_TRUE(ExclusivePartners(info.Box, type).empty());
        }
        EXPECT_EQ(CheckableBits(type, false), ~(GuildBit | UnshownBits));
    }
}

// Which boxes a checked box clears, for each type.
struct GroupCase {
    const char* Name;
    friend void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.Name; }
    BuildingBox Clicked;
    // Indexed by type number: Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer. An empty
    // initialiser means no partners for any type. The vectors are compared in order, so list
    // partners in the order ExclusivePartners returns them.
    std::array<std::vector<BuildingBox>, CastleTypeCount> Partners; // by type
};

class ExclusiveGroups : public testing::TestWithParam<GroupCase> {};

// A dwelling and its upgrade exclude each other only if the type has that upgrade. Dwelling3
// clears Upgrade3 for a Knight but nothing for a Barbarian, whose Upgrade3 box is hidden in the
// caption table above.
TEST_P(ExclusiveGroups, ActOnlyWhereTheTypeHasTheUpgrade)
{
    const GroupCase& c = GetParam();
    for (std::size_t type = 0; type < CastleTypeCount; ++type)
        EXPECT_EQ(ExclusivePartners(c.Clicked, static_cast<CastleType>(type)), c.Partners[type]) << CastleTypeName(static_cast<CastleType>(type));
}

// Upgrade1 is the base building of the last group, with Upgrade6 as its upgrade. The Warlock adds
// Upgrade7, making a group of three in which each box clears the other two. The Barbarian,
// Sorceress and Necromancer have Upgrade1 alone, so it clears nothing there.
INSTANTIATE_TEST_SUITE_P(
    CastleBuildings, ExclusiveGroups,
    testing::Values(
        GroupCase{"Dwelling1", B::Dwelling1, {}},
        GroupCase{"Dwelling2", B::Dwelling2, {{{B::Upgrade2}, {B::Upgrade2}, {B::Upgrade2}, {}, {}, {B::Upgrade2}}}},
        GroupCase{"Upgrade2", B::Upgrade2, {{{B::Dwelling2}, {B::Dwelling2}, {B::Dwelling2}, {}, {}, {B::Dwelling2}}}},
        GroupCase{"Dwelling3", B::Dwelling3, {{{B::Upgrade3}, {}, {B::Upgrade3}, {}, {B::Upgrade3}, {B::Upgrade3}}}},
        GroupCase{"Dwelling4", B::Dwelling4, {{{B::Upgrade4}, {B::Upgrade4}, {B::Upgrade4}, {B::Upgrade4}, {}, {B::Upgrade4}}}},
        GroupCase{"Upgrade5", B::Upgrade5, {{{B::Dwelling5}, {B::Dwelling5}, {}, {}, {B::Dwelling5}, {B::Dwelling5}}}},
        GroupCase{"Upgrade1", B::Upgrade1, {{{B::Upgrade6}, {}, {}, {B::Upgrade6, B::Upgrade7}, {B::Upgrade6}, {}}}},
        GroupCase{"Upgrade6", B::Upgrade6, {{{B::Upgrade1}, {}, {}, {B::Upgrade1, B::Upgrade7}, {B::Upgrade1}, {}}}},
        GroupCase{"Upgrade7", B::Upgrade7, {{{}, {}, {}, {B::Upgrade1, B::Upgrade6}, {}, {}}}},
        GroupCase{"Shipyard", B::Shipyard, {}}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.Name); });

// SplitBuildings turns a stored word into box states, and ComposeBuildings builds a word from box
// states, a guild flag and the old word. The old word supplies the unshown bits alone; its box
// bits and guild bit are replaced.
TEST(CastleBuildings, SplitAndComposeKeepWhatNoBoxShows)
{
    // The lowest byte is 0x78, which has 8 set and 4 clear, and the highest is 0x12, which has 16
    // set. Bit 0, the guild bit, is clear here, so composing with a guild gives 0x12345679.
    const std::uint32_t stored = 0x12345678u;
    const BuildingChecks checks = SplitBuildings(stored);
    EXPECT_TRUE(checks[static_cast<std::size_t>(B::Shipyard)]);      // byte 0 value 8
    EXPECT_FALSE(checks[static_cast<std::size_t>(B::Tavern)]);       // byte 0 value 4
    EXPECT_TRUE(checks[static_cast<std::size_t>(B::Upgrade5)]);      // byte 3 value 16
    EXPECT_EQ(ComposeBuildings(checks, false, stored), stored & ~GuildBit);
    EXPECT_EQ(ComposeBuildings(checks, true, stored), stored | GuildBit);
    // Nothing stored but the unshown bits: they stay, and every box bit comes from the boxes.
    EXPECT_EQ(ComposeBuildings(checks, false, UnshownBits), (stored & ~GuildBit) | UnshownBits);
    // No box checked and no guild: from a word with all bits set, only the unshown ones survive.
    EXPECT_EQ(ComposeBuildings(BuildingChecks{}, false, 0xFFFFFFFFu), UnshownBits);
}

// A stored word and the castle settings it is edited under, with the word expected to be written
// back.
struct EditedCase {
    const char* Name;
    friend void PrintTo(const EditedCase& c, std::ostream* out) { *out << c.Name; }
    std::uint32_t Stored;
    CastleType Type;
    int GuildLevel;
    bool Expansion;
    std::uint32_t Written;
};

class BuildingsAsEdited : public testing::TestWithParam<EditedCase> {};

TEST_P(BuildingsAsEdited, ClearWhatTheTypeCannotHold)
{
    const EditedCase& c = GetParam();
    // The kesh:: is needed: inside this test the bare name means the fixture class, not the
    // function under test.
    EXPECT_EQ(kesh::BuildingsAsEdited(c.Stored, c.Type, c.GuildLevel, c.Expansion), c.Written);
}

// The upgrades take the bits from 0x01000000 for Upgrade1 to 0x40000000 for Upgrade7. A Knight
// lacks only Upgrade7, so 0x7F becomes 0x3F in the top byte; a Warlock has 1, 4, 6 and 7, which is
// 0x01 + 0x08 + 0x20 + 0x40 = 0x69. The guild bit comes from the level and not from the stored
// word, so 0x3 at level 0 is written as 0x2.
INSTANTIATE_TEST_SUITE_P(
    CastleBuildings, BuildingsAsEdited,
    testing::Values(EditedCase{"KnightLosesUpgrade7", 0x7F000000u, Knight, 0, false, 0x3F000000u},
                    EditedCase{"WarlockKeepsOnlyItsUpgrades", 0x7F000000u, Warlock, 0, false, 0x69000000u},
                    EditedCase{"UnshownBitsStay", UnshownBits, Barbarian, 0, false, UnshownBits},
                    EditedCase{"GuildBitFollowsTheLevel", 0x00000000u, Sorceress, 3, false, 0x00000001u},
                    EditedCase{"NoGuildNoGuildBit", 0x00000003u, Sorceress, 0, false, 0x00000002u},
                    EditedCase{"UnknownLevelIsAboveZero", 0x00000000u, Wizard, 9, false, 0x00000001u},
                    EditedCase{"NecromancersTavernInStandardGame", 0x00000004u, Necromancer, 0, false, 0x00000000u},
                    EditedCase{"NecromancersShrineInExpansion", 0x00000004u, Necromancer, 0, true, 0x00000004u}),
    [](const testing::TestParamInfo<EditedCase>& info) { return std::string(info.param.Name); });

struct SlotsCase {
    const char* Name;
    friend void PrintTo(const SlotsCase& c, std::ostream* out) { *out << c.Name; }
    int GuildLevel;
    CastleType Type;
    // The building word, of which the cases vary only the Special bit.
    std::uint32_t Buildings;
    std::array<std::uint8_t, 6> Slots;
};

class GuildSlots : public testing::TestWithParam<SlotsCase> {};

// What a castle held before; only a level outside the table keeps it.
constexpr std::array<std::uint8_t, 6> StoredSlots = {9, 8, 7, 6, 5, 4};

// The slots come from a table by guild level. A Wizard with the Library gets one more in each of
// the first five, while the sixth is unaffected.
TEST_P(GuildSlots, FollowTheGuildLevel)
{
    const SlotsCase& c = GetParam();
    EXPECT_EQ(GuildSlotsFor(c.GuildLevel, c.Type, c.Buildings, StoredSlots), c.Slots);
}

// Named after the Wizard's caption for the Special box; for other types the same bit is a
// different building and gives no extra, as Level3Sorceress shows.
constexpr std::uint32_t Library = 0x2000u; // the Special bit

// At level 3 the Library turns {3, 3, 2, 0, 0, 4} into {4, 4, 3, 1, 1, 4}, so even slots at zero
// gain one. A level outside 0 to 5 returns the stored slots with no Library extra added.
INSTANTIATE_TEST_SUITE_P(
    CastleBuildings, GuildSlots,
    testing::Values(SlotsCase{"Level0", 0, Knight, 0, {0, 0, 0, 0, 0, 2}},
                    SlotsCase{"Level1", 1, Knight, 0, {3, 0, 0, 0, 0, 2}},
                    SlotsCase{"Level2", 2, Barbarian, 0, {3, 3, 0, 0, 0, 3}},
                    SlotsCase{"Level3Sorceress", 3, Sorceress, Library, {3, 3, 2, 0, 0, 4}},
                    SlotsCase{"Level4", 4, Warlock, 0, {3, 3, 2, 2, 0, 5}},
                    SlotsCase{"Level5", 5, Necromancer, 0, {3, 3, 2, 2, 1, 5}},
                    SlotsCase{"OtherLevelKeepsTheStoredSlots", 6, Knight, 0, StoredSlots},
                    SlotsCase{"Level3WizardWithLibrary", 3, Wizard, Library, {4, 4, 3, 1, 1, 4}},
                    SlotsCase{"Level3WizardWithoutLibrary", 3, Wizard, ~Library, {3, 3, 2, 0, 0, 4}},
                    SlotsCase{"NoGuildWizardWithLibrary", 0, Wizard, Library, {1, 1, 1, 1, 1, 2}},
                    SlotsCase{"OtherLevelWizardWithLibraryKeepsTheStoredSlots", 200, Wizard, Library, StoredSlots}),
    [](const testing::TestParamInfo<SlotsCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh
