/*
 * Checks the artifact catalogue and the functions that read it: looking up an entry by id, naming
 * an id, and adjusting the primary skills when the worn artifacts change. Both editions read one
 * table, the standard game its front part and the expansion the whole, so an id can have an entry
 * in one edition and none in the other. Ids and positions in the table are different numbers: the
 * empty slot sits at entry 0 and the ids have a gap. The parameterised cases give ids as input and
 * expect entries, names or skills.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/Artifact.h"

namespace kesh {
namespace {

TEST(Artifact, CatalogueIdsAndNames)
{
    EXPECT_EQ(ArtifactCatalogue[0].Id, NoArtifact);
    EXPECT_EQ(ArtifactCatalogue[0].Name, " - Not in Use - ");
    // Entries 1 to 82 hold ids 0 to 81 and entries 83 to 99 hold ids 86 to 102, so ids 82 to 85
    // have no entry. Entry 83, for example, must hold 83 + 3 = 86.
    for (std::size_t entry = 1; entry < ArtifactCatalogue.size(); ++entry)
        EXPECT_EQ(ArtifactCatalogue[entry].Id, entry <= 82 ? entry - 1 : entry + 3) << entry;
    EXPECT_EQ(ArtifactCatalogue[1].Name, "Ultimate Book Of Knowledge");
    EXPECT_EQ(ArtifactCatalogue[82].Name, "Spellbook");
    EXPECT_EQ(ArtifactCatalogue[83].Name, "Spell Scroll");
    EXPECT_EQ(ArtifactCatalogue[99].Name, "Gravedigger's Shovel");

    // The lists find an entry by its beginning as the user types, so no name may begin another.
    for (const ArtifactInfo& a : ArtifactCatalogue) {
        EXPECT_LE(a.Name.size(), 51u);
        // An entry is told from itself by address, since each name begins itself; two entries with
        // the same name still fail.
        for (const ArtifactInfo& b : ArtifactCatalogue)
            EXPECT_TRUE(&a == &b || !b.Name.starts_with(a.Name)) << a.Name << " / " << b.Name;
    }
}

TEST(Artifact, BonusesAttackDefenseSpellPowerKnowledge)
{
    // The lookup result is dereferenced without a check, so pass only ids that have an entry in
    // the expansion.
    const auto bonus = [](std::uint8_t id) {
        const ArtifactBonus b = ArtifactCatalogue[*FindArtifactEntry(id, true)].Bonus;
        return std::array{b.Attack, b.Defense, b.SpellPower, b.Knowledge};
    };
    EXPECT_EQ(bonus(0), (std::array{0, 0, 0, 12}));
    EXPECT_EQ(bonus(6), (std::array{4, 4, 4, 4}));
    EXPECT_EQ(bonus(7), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(bonus(80), (std::array{0, 0, 2, 2}));
    EXPECT_EQ(bonus(89), (std::array{0, 0, -2, 0}));
    EXPECT_EQ(bonus(100), (std::array{1, 4, 0, 0}));
    EXPECT_EQ(bonus(NoArtifact), (std::array{0, 0, 0, 0}));
}

TEST(Artifact, EditionsUseTheirEntries)
{
    EXPECT_EQ(ArtifactsInUse(false).size(), 83u);
    EXPECT_EQ(ArtifactsInUse(false).back().Name, "Spellbook");
    EXPECT_EQ(ArtifactsInUse(true).size(), 100u);
}

struct FindCase {
    std::string Name;
    std::uint8_t Id;
    bool Expansion;
    // A position in the catalogue, not an id; nullopt where the edition has no entry for the id.
    std::optional<std::size_t> Entry;
};

// GoogleTest finds this by argument-dependent lookup and reports the name instead of the raw bytes
// of the case.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.Name; }

class FindArtifactTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindArtifactTest, FindsTheEntryTheGameUses)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(FindArtifactEntry(c.Id, c.Expansion), c.Entry);
    const std::string name = c.Entry ? std::string(ArtifactCatalogue[*c.Entry].Name) : "Unknown artifact " + std::to_string(c.Id);
    EXPECT_EQ(ArtifactName(c.Id, c.Expansion), name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindArtifactTest,
    testing::Values(FindCase{"EmptySlot", 255, false, 0}, FindCase{"FirstStandard", 0, false, 1},
                    FindCase{"LastStandard", 81, false, 82}, FindCase{"StandardInExpansion", 81, true, 82},
                    FindCase{"GapBelowExpansion", 82, true, std::nullopt}, FindCase{"GapEnd", 85, true, std::nullopt},
                    FindCase{"ExpansionArtifactInStandardGame", 88, false, std::nullopt},
                    FindCase{"ExpansionArtifact", 88, true, 85}, FindCase{"LastExpansion", 102, true, 99},
                    FindCase{"AboveTheCatalogue", 103, true, std::nullopt},
                    FindCase{"HighestWithoutEntry", 254, true, std::nullopt}),
    [](const testing::TestParamInfo<FindCase>& info) { return info.param.Name; });

ArtifactSlots Slots(std::initializer_list<std::pair<std::size_t, std::uint8_t>> filled)
{
    ArtifactSlots slots;
    // Id 0 is a real artifact, so an empty slot has to hold NoArtifact, not zero.
    slots.fill(NoArtifact);
    for (const auto& [slot, id] : filled)
        slots[slot] = id;
    return slots;
}

struct AdjustCase {
    std::string Name;
    PrimarySkills Before;
    ArtifactSlots Previous;
    ArtifactSlots Chosen;
    bool Expansion;
    PrimarySkills After;
};

void PrintTo(const AdjustCase& c, std::ostream* out) { *out << c.Name; }

class AdjustTest : public testing::TestWithParam<AdjustCase> {};

// Gains and losses are summed before the limits apply. MovedToAnotherSlot depends on it: -4 and +4
// cancel and {1, 2, 3, 4} stays, whereas stopping at zero between the two steps would give {4, 4,
// 4, 4}.
TEST_P(AdjustTest, NetBonusChangeStoppingAtTheByteLimits)
{
    const AdjustCase& c = GetParam();
    EXPECT_EQ(AdjustForArtifacts(c.Before, c.Previous, c.Chosen, c.Expansion), c.After);
}

// In SwordReplacedByBook one slot loses 12 attack and gains 12 knowledge: 20 - 12 = 8 and 5 + 12 =
// 17. In StopsAt255 the sum 250 + 12 = 262 is held at 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustTest,
    testing::Values(
        AdjustCase{"CrownPutOn", {1, 2, 3, 4}, Slots({}), Slots({{3, 6}}), false, {5, 6, 7, 8}},
        AdjustCase{"CrownTakenOff", {5, 6, 7, 8}, Slots({{0, 6}}), Slots({}), false, {1, 2, 3, 4}},
        AdjustCase{"MovedToAnotherSlot", {1, 2, 3, 4}, Slots({{0, 6}}), Slots({{1, 6}}), false, {1, 2, 3, 4}},
        AdjustCase{"SwordReplacedByBook", {20, 5, 5, 5}, Slots({{2, 1}}), Slots({{2, 0}}), false, {8, 5, 5, 17}},
        AdjustCase{"SeveralAtOnce", {1, 1, 1, 1}, Slots({}), Slots({{0, 6}, {13, 78}, {7, 80}}), false, {7, 7, 7, 7}},
        AdjustCase{"BroachStopsAtZero", {0, 0, 1, 0}, Slots({}), Slots({{0, 89}}), true, {0, 0, 0, 0}},
        AdjustCase{"StopsAt255", {250, 0, 0, 0}, Slots({}), Slots({{0, 1}}), false, {255, 0, 0, 0}},
        AdjustCase{"TakingOffStopsAtZero", {3, 3, 3, 3}, Slots({{0, 6}}), Slots({}), false, {0, 0, 0, 0}},
        // No entry, no bonus: an expansion artifact means nothing in a standard game.
        AdjustCase{"ExpansionArtifactInStandardGame", {1, 1, 1, 1}, Slots({{0, 88}}), Slots({}), false, {1, 1, 1, 1}},
        AdjustCase{"ExpansionArtifactTakenOff", {1, 6, 1, 1}, Slots({{0, 88}}), Slots({}), true, {1, 1, 1, 1}},
        AdjustCase{"UnknownReplaced", {1, 1, 1, 1}, Slots({{4, 83}}), Slots({{4, 23}}), true, {4, 1, 1, 1}}),
    [](const testing::TestParamInfo<AdjustCase>& info) { return info.param.Name; });

} // namespace
} // namespace kesh
