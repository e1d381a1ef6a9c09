/*
 * Checks that the spell table can be indexed by spell id, that its names are unique and which ids
 * each group holds. The group test sorts the table into one set per group and compares these with
 * fixed ids. The last test settles which stored byte means that a hero has a spell.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/Spell.h"

namespace kesh {
namespace {

TEST(Spell, EntriesStandAtTheirIdsWithDistinctNames)
{
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < Spells.size(); ++i) {
        EXPECT_EQ(Spells[i].Id, i);
        // The second member is false when the name was already in the set, so a duplicate fails
        // with its name.
        EXPECT_TRUE(names.insert(Spells[i].Name).second) << Spells[i].Name;
    }
    EXPECT_EQ(Spells[0].Name, "Fireball");
    EXPECT_EQ(Spells[29].Name, "Meteor Shwr");
    EXPECT_EQ(Spells[64].Name, "Set Water Elem. Guard");
}

TEST(Spell, GroupsHoldTheirSpells)
{
    std::map<SpellGroup, std::set<std::uint8_t>> groups;
    for (const SpellInfo& spell : Spells)
        groups[spell.Group].insert(spell.Id);
    EXPECT_EQ(groups[SpellGroup::Offensive], (std::set<std::uint8_t>{0, 1, 2, 3, 20, 21, 25, 32, 33, 34, 35, 36}));
    EXPECT_EQ(groups[SpellGroup::MiscellaneousCombat], (std::set<std::uint8_t>{4, 13, 22, 26, 30, 31}));
    EXPECT_EQ(groups[SpellGroup::ArmyGrowth], (std::set<std::uint8_t>{7, 8, 39, 40, 43, 44, 45, 46}));
    EXPECT_EQ(groups[SpellGroup::CombatArea], (std::set<std::uint8_t>{27, 28, 29, 47}));
    EXPECT_EQ(groups[SpellGroup::AttributeEnhancement],
              (std::set<std::uint8_t>{5, 6, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 23, 24, 37, 38, 41, 42}));
    EXPECT_EQ(groups[SpellGroup::Adventuring].size(), 17u);
    // Sets are ordered, so begin() is the lowest id. The five groups above take ids 0 to 47, and
    // 17 ids from 48 on end at 64.
    EXPECT_EQ(*groups[SpellGroup::Adventuring].begin(), 48);

    EXPECT_EQ(SpellGroupNames[static_cast<std::size_t>(SpellGroup::Offensive)], "Offensive Spells");
    EXPECT_EQ(SpellGroupNames[static_cast<std::size_t>(SpellGroup::CombatArea)], "Combat Area Affecting Spells");
    EXPECT_EQ(SpellGroupNames[static_cast<std::size_t>(SpellGroup::Adventuring)], "Adventuring Spells");
}

// Being non-zero is not enough here: 2 and 255 count as not having the spell.
TEST(Spell, OnlyAOneMeansTheHeroHasTheSpell)
{
    EXPECT_FALSE(HasSpell(0));
    EXPECT_TRUE(HasSpell(1));
    EXPECT_FALSE(HasSpell(2));
    EXPECT_FALSE(HasSpell(255));
}

} // namespace
} // namespace kesh
