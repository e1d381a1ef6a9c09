// Which changes of a hero count as a change of the game.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "savegame/Records.h"

namespace kesh {
namespace {

// The common starting point of the cases below. A case expected to differ must write something
// other than the value given here: SpellPoints goes from 20 to 21, Experience from 5000 to 5001.
HeroRecord SomeHero()
{
    HeroRecord hero;
    hero.FileOffset = 1234;
    hero.Index = 7;
    hero.Owner = "Blue";
    hero.SpellPoints = 20;
    // The terminator at index 5 divides the text from the bytes behind it. The cases use both
    // sides: a NUL at index 3 shortens the name to "Ari", while a 'z' at index 8 leaves the text
    // as it was.
    hero.Name = {'A', 'r', 'i', 'e', 'l', '\0'};
    hero.SeaMovement = 1500;
    hero.LandMovement = 1400;
    hero.Experience = 5000;
    hero.Attack = 2;
    hero.Defense = 3;
    hero.SpellPower = 1;
    hero.Knowledge = 1;
    hero.ArmyTypes = {12, 255, 17, 255, 255};
    hero.ArmyCounts = {10, 0, 3, 0, 0};
    hero.SkillLevels.fill(0);
    hero.SkillOrder.fill(0);
    hero.Spells.fill(0);
    hero.Artifacts.fill(255);
    return hero;
}

struct ChangeCase {
    const char* Name;
    std::function<void(HeroRecord&)> Change;
    // What HeroRecordsDiffer must answer once Change has been applied to a copy of the hero.
    bool Differs;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class HeroRecordsDifferTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(HeroRecordsDifferTest, Change)
{
    const HeroRecord snapshot = SomeHero();
    HeroRecord record = snapshot;
    // Without this check, a comparison that called equal records different would pass each case
    // that expects true.
    ASSERT_FALSE(HeroRecordsDiffer(record, snapshot));
    GetParam().Change(record);
    EXPECT_EQ(HeroRecordsDiffer(record, snapshot), GetParam().Differs);
}

// Array cases change the last element, such as army slot 4, skill 13, spell 64 or artifact slot
// 13, so a comparison that stops short of the end is caught. The two cases expecting false fix
// what must be ignored: the owner, and whatever follows the name's terminator.
INSTANTIATE_TEST_SUITE_P(
    HeroCompare, HeroRecordsDifferTest,
    ::testing::Values(
        ChangeCase{"FileOffset", [](HeroRecord& h) { h.FileOffset += 1; }, true},
        ChangeCase{"Index", [](HeroRecord& h) { h.Index += 1; }, true},
        ChangeCase{"SpellPoints", [](HeroRecord& h) { h.SpellPoints = 21; }, true},
        ChangeCase{"NameText", [](HeroRecord& h) { h.Name[0] = 'X'; }, true},
        ChangeCase{"NameShortened", [](HeroRecord& h) { h.Name[3] = '\0'; }, true},
        ChangeCase{"SeaMovement", [](HeroRecord& h) { h.SeaMovement = 0; }, true},
        ChangeCase{"LandMovement", [](HeroRecord& h) { h.LandMovement = 0; }, true},
        ChangeCase{"Experience", [](HeroRecord& h) { h.Experience = 5001; }, true},
        ChangeCase{"Attack", [](HeroRecord& h) { h.Attack = 9; }, true},
        ChangeCase{"Defense", [](HeroRecord& h) { h.Defense = 9; }, true},
        ChangeCase{"SpellPower", [](HeroRecord& h) { h.SpellPower = 9; }, true},
        ChangeCase{"Knowledge", [](HeroRecord& h) { h.Knowledge = 9; }, true},
        ChangeCase{"LastArmyType", [](HeroRecord& h) { h.ArmyTypes[4] = 66; }, true},
        ChangeCase{"LastArmyCount", [](HeroRecord& h) { h.ArmyCounts[4] = -1; }, true},
        ChangeCase{"LastSkillLevel", [](HeroRecord& h) { h.SkillLevels[13] = 1; }, true},
        ChangeCase{"LastSkillOrder", [](HeroRecord& h) { h.SkillOrder[13] = 1; }, true},
        ChangeCase{"SkillCount", [](HeroRecord& h) { h.SkillCount = 1; }, true},
        ChangeCase{"LastSpell", [](HeroRecord& h) { h.Spells[64] = 1; }, true},
        ChangeCase{"LastArtifact", [](HeroRecord& h) { h.Artifacts[13] = 3; }, true},
        ChangeCase{"OwnerIsNotCompared", [](HeroRecord& h) { h.Owner.clear(); }, false},
        ChangeCase{"BytesAfterTheNameAreNotCompared", [](HeroRecord& h) { h.Name[8] = 'z'; }, false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh
