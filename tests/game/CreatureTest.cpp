// The creature catalogue: names by id, factions by id range.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/Creature.h"

namespace kesh {
namespace {

TEST(Creature, CatalogueIsIndexedByIdWithUniqueNames)
{
    // Stops the test on a wrong size, as the fixed indexes below would otherwise read outside the
    // table.
    ASSERT_EQ(CreatureCatalogue.size(), 67u);
    std::set<std::string_view> names;
    for (std::size_t id = 0; id < CreatureCatalogue.size(); ++id) {
        // Callers index the catalogue by id directly, so a creature inserted out of place would
        // shift the names of those after it.
        EXPECT_EQ(CreatureCatalogue[id].Id, id);
        EXPECT_TRUE(names.insert(CreatureCatalogue[id].Name).second) << CreatureCatalogue[id].Name;
    }
    EXPECT_EQ(CreatureCatalogue[0].Name, "Peasant");
    EXPECT_EQ(CreatureCatalogue[13].Name, "Orc chief");
    EXPECT_EQ(CreatureCatalogue[56].Name, "Bone dragon");
    EXPECT_EQ(CreatureCatalogue[65].Name, "Water elemental");
    // NoCreature has an entry of its own, id 66, so an empty stack needs no special case when it
    // is named.
    EXPECT_EQ(CreatureCatalogue[NoCreature].Name, "None");
}

// Both ends are inclusive.
struct FactionRange {
    Faction Side;
    std::uint8_t First;
    std::uint8_t Last;
};

TEST(Creature, FactionsHoldContiguousIdRanges)
{
    // The ranges follow each other without a gap from 0 to 66 and so cover the whole catalogue.
    const FactionRange ranges[] = {
        {Faction::Knight, 0, 10},      {Faction::Barbarian, 11, 19},   {Faction::Sorceress, 20, 28},
        {Faction::Warlock, 29, 37},    {Faction::Wizard, 38, 46},      {Faction::Necromancer, 47, 56},
        {Faction::NonAligned, 57, 65}, {Faction::None, 66, 66},
    };
    for (const FactionRange& range : ranges)
        for (unsigned id = range.First; id <= range.Last; ++id)
            EXPECT_EQ(CreatureCatalogue[id].Side, range.Side) << CreatureCatalogue[id].Name;
}

// 66 is the last catalogued id; from 67 on, the label carries the number instead of reading past
// the table.
TEST(Creature, IdsOutsideTheCatalogueAreNamedByNumber)
{
    EXPECT_EQ(CreatureLabel(12), "Orc");
    EXPECT_EQ(CreatureLabel(66), "None");
    EXPECT_EQ(CreatureLabel(67), "Unknown creature 67");
    EXPECT_EQ(CreatureLabel(200), "Unknown creature 200");
    EXPECT_EQ(CreatureLabel(254), "Unknown creature 254");
    EXPECT_FALSE(IsCatalogued(67));
    EXPECT_TRUE(IsCatalogued(66));
}

} // namespace
} // namespace kesh
