// The army filters and the creature lists they give for five slots.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/ArmyFilter.h"
#include "game/Creature.h"

namespace kesh {
namespace {

using Slots = std::array<std::uint8_t, ArmySlotCount>;

// Catalogue ids run from 0 to 65, and None is the id just after them. Empty is how a stored slot
// says it holds nothing; the lists show such a slot as None.
constexpr std::uint8_t Peasant = 0, Crusader = 10, OrcChief = 13, Orc = 12, Troll = 17, Empty = 255, None = 66;

std::vector<std::string> Names(const ArmyList& list)
{
    std::vector<std::string> names;
    for (const ArmyEntry& entry : list.Entries)
        names.push_back(entry.Name);
    return names;
}

std::vector<std::string> SelectedNames(const ArmyList& list)
{
    std::vector<std::string> names;
    // Selected holds one index into Entries for each slot, not a creature id. at() throws on an
    // index past the end, which fails the test instead of reading stray memory.
    for (const std::size_t entry : list.Selected)
        names.push_back(list.Entries.at(entry).Name);
    return names;
}

std::vector<std::string> CatalogueNames(unsigned first, unsigned last)
{
    std::vector<std::string> names;
    // The last id is included, so 0 to 10 gives eleven names.
    for (unsigned id = first; id <= last; ++id)
        names.emplace_back(CreatureCatalogue[id].Name);
    return names;
}

std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(ArmyFilter, EachFactionFilterHoldsExactlyItsFaction)
{
    // The loop below indexes the seven factions with f - 1, so a longer filter table has to stop
    // the test here.
    ASSERT_EQ(ArmyFilters.size(), 8u);
    EXPECT_EQ(ArmyFilters[0].Name, "None");
    EXPECT_EQ(ArmyFilters[0].First, 0);
    EXPECT_EQ(ArmyFilters[0].Last, 65);
    const Faction sides[] = {Faction::Knight, Faction::Barbarian, Faction::Sorceress, Faction::Warlock,
                             Faction::Wizard, Faction::Necromancer, Faction::NonAligned};
    for (std::size_t f = 1; f < ArmyFilters.size(); ++f) {
        const ArmyFilterInfo& filter = ArmyFilters[f];
        for (unsigned id = 0; id < CreatureKinds; ++id) {
            const bool inFilter = id >= filter.First && id <= filter.Last;
            // Compares both ways: a creature of the faction left out of the range fails, and so
            // does a stranger inside it. Filter 0 stands for no faction, so filter 1 pairs with
            // sides[0].
            EXPECT_EQ(inFilter, CreatureCatalogue[id].Side == sides[f - 1]) << filter.Name << " " << id;
        }
    }
    EXPECT_EQ(ArmyFilters[6].Name, "Necromancer");
    EXPECT_EQ(ArmyFilters[7].Name, "Non Aligned");
}

struct ListCase {
    const char* Name;
    Slots Army;
    std::size_t Filter;
    std::vector<std::string> Entries;
    std::vector<std::string> Shown; // per slot
};

// Test names say which case failed; the parameter need not be printed byte by byte.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ArmyListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ArmyListTest, EntriesAndSelections)
{
    const ArmyList list = BuildArmyList(GetParam().Army, GetParam().Filter);
    EXPECT_EQ(Names(list), GetParam().Entries);
    EXPECT_EQ(SelectedNames(list), GetParam().Shown);
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot) {
        // An empty slot must select the None entry, so 255 is expected back as 66.
        const std::uint8_t held = GetParam().Army[slot] == Empty ? None : GetParam().Army[slot];
        EXPECT_EQ(list.Entries[list.Selected[slot]].Id, held) << "slot " << slot + 1;
    }
}

// The expected order is unknown ids first, then held creatures outside the filter, both in slot
// order and without repeats, then the filter's own range, then None. Orc and 200 under filter 7
// give "Unknown creature 200", "Orc", creatures 57 to 65 and "None", even though Orc is in the
// earlier slot. A filter number past the table acts like filter 0.
INSTANTIATE_TEST_SUITE_P(
    ArmyFilter, ArmyListTest,
    ::testing::Values(
        ListCase{"KnightWithOutsideCreatures", {Orc, Empty, Orc, Peasant, Troll}, 1,
                 Join(Join({"Orc", "Troll"}, CatalogueNames(0, 10)), {"None"}),
                 {"Orc", "None", "Orc", "Peasant", "Troll"}},
        ListCase{"KnightOutsideInSlotOrder", {OrcChief, Orc, Empty, Empty, Empty}, 1,
                 Join(Join({"Orc chief", "Orc"}, CatalogueNames(0, 10)), {"None"}),
                 {"Orc chief", "Orc", "None", "None", "None"}},
        ListCase{"NoneListsEveryCreatureOnce", {Orc, Crusader, Orc, Empty, Troll}, 0,
                 Join(CatalogueNames(0, 65), {"None"}), {"Orc", "Crusader", "Orc", "None", "Troll"}},
        ListCase{"NecromancerListsTen", {Peasant, Empty, Empty, Empty, Empty}, 6,
                 Join(Join({"Peasant"}, CatalogueNames(47, 56)), {"None"}), {"Peasant", "None", "None", "None", "None"}},
        ListCase{"NoneHeldWhileEditingShowsNone", {None, Empty, None, None, None}, 2,
                 Join(CatalogueNames(11, 19), {"None"}), {"None", "None", "None", "None", "None"}},
        ListCase{"UnknownIdsAtTheTopUnderNone", {Orc, 67, Empty, 254, 67}, 0,
                 Join(Join({"Unknown creature 67", "Unknown creature 254"}, CatalogueNames(0, 65)), {"None"}),
                 {"Orc", "Unknown creature 67", "None", "Unknown creature 254", "Unknown creature 67"}},
        ListCase{"UnknownIdsBeforeOutsideCreatures", {Orc, 200, Empty, Empty, Empty}, 7,
                 Join(Join({"Unknown creature 200", "Orc"}, CatalogueNames(57, 65)), {"None"}),
                 {"Orc", "Unknown creature 200", "None", "None", "None"}},
        ListCase{"FilterPastTheTableListsEverything", {Orc, Empty, Empty, Empty, Empty}, 8,
                 Join(CatalogueNames(0, 65), {"None"}), {"Orc", "None", "None", "None", "None"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.Name); });

// Whatever byte a saved game holds in a slot, under whatever filter, the lists hold it once and
// select it, and no table is read past its end.
TEST(ArmyFilter, EveryByteValueIsListedOnceAndSelected)
{
    // The counter is wider than a byte because a uint8_t would wrap from 255 to 0 and never end
    // the loop.
    for (unsigned byte = 0; byte < 256; ++byte) {
        const auto id = static_cast<std::uint8_t>(byte);
        const std::uint8_t held = id == Empty ? None : id;
        // Goes one past the last filter on purpose, to cover a filter number outside the table.
        for (std::size_t filter = 0; filter <= ArmyFilters.size(); ++filter) {
            // The byte sits in slots 1 and 3, so each pass also checks that a repeated creature
            // gets one entry that both slots select. With byte 12 all three filled slots hold Orc.
            const ArmyList list = BuildArmyList({id, Orc, id, Empty, Empty}, filter);
            const ArmyEntry& shown = list.Entries.at(list.Selected[0]);
            ASSERT_EQ(shown.Id, held) << byte << " " << filter;
            EXPECT_EQ(shown.Name, CreatureLabel(held)) << byte << " " << filter;
            EXPECT_EQ(list.Selected[2], list.Selected[0]);
            std::set<std::uint8_t> ids;
            // insert reports false for an id already in the set, which exposes a second entry for
            // the same creature.
            for (const ArmyEntry& entry : list.Entries)
                EXPECT_TRUE(ids.insert(entry.Id).second) << byte << " " << filter << " lists " << int{entry.Id} << " twice";
        }
    }
}

TEST(ArmyFilter, EmptySlotsBecomeNoneAndBack)
{
    const Slots stored = {Empty, Orc, 200, None, Empty};
    const Slots editing = SlotsForEditing(stored);
    EXPECT_EQ(editing, (Slots{None, Orc, 200, None, None}));
    // The way back is not an exact reversal: the fourth slot was stored as None and is written as
    // Empty. The unknown id 200 passes through both steps unchanged, so editing does not lose it.
    EXPECT_EQ(SlotsForRecord(editing), (Slots{Empty, Orc, 200, Empty, Empty}));
}

} // namespace
} // namespace kesh
