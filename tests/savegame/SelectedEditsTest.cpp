/*
 * Checks how one value is put into many chosen heroes or castles at once, and that a save then
 * changes no byte outside the intended fields. The functions under test read the game and return a
 * RecordSet that holds the records to change; PutRecords then applies that set to the game.
 * ChangedBytes compares the saved image from before and after that step, so effects are judged by
 * file offsets rather than by record members. The other tests look at the returned set itself, to
 * see which records were left out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "savegame/GameData.h"
#include "savegame/SelectedEdits.h"

namespace kesh {
namespace {

// Where each hero field lies in its block, typed from the file format rather than taken from
// the code's table.
struct HeroFieldCase {
    std::string_view Name;
    // Counted from the start of the hero's own block, not from the start of the file.
    std::size_t Offset;
    std::size_t Size;
    std::int32_t Value;
    // What the file then holds, where it is not the value: a level is written as experience.
    std::optional<std::int32_t> Stored = std::nullopt;
};

// Each value must differ from what the sample game gives at least one of the chosen heroes, since
// the test fails when no byte changes.
constexpr HeroFieldCase HeroFieldCases[] = {
    {"Attack", 63, 1, 99},       {"Defense", 64, 1, 0},         {"Spell Power", 65, 1, 127},
    {"Knowledge", 66, 1, 42},    {"Spell Points", 0, 2, 32767}, {"Level", 57, 4, 10, 13201},
    {"Experience", 57, 4, 2000000000}, {"Land Movement", 53, 2, 1}, {"Sea Movement", 49, 2, 1500},
};

class SelectedEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game_.PrepareFile("/saves/G.GM1");
        ASSERT_TRUE(game_.ParseImage(sample::MakeSampleGame(FileKind::StandardGame)).Ok());
    }

    // The offsets whose bytes a save would write differently after the change is put in.
    std::vector<std::size_t> ChangedBytes(const RecordSet& after)
    {
        // The image must be taken before PutRecords, which alters game_ itself. The change stays
        // in game_ afterwards, and callers rely on that when they read the stored values.
        const std::vector<std::uint8_t> before = game_.SavedImage();
        PutRecords(game_, after);
        const std::vector<std::uint8_t> now = game_.SavedImage();
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] != before[i])
                changed.push_back(i);
        }
        return changed;
    }

    static std::int64_t LittleEndian(const std::vector<std::uint8_t>& image, std::size_t at, std::size_t size)
    {
        // Goes from the highest byte down, so the bytes 91 33 00 00 (hex) give 0x3391, which is
        // 13201. Testing i before the decrement ends the loop at 0 without the unsigned index
        // wrapping.
        std::uint64_t value = 0;
        for (std::size_t i = size; i-- > 0;)
            value = value << 8 | image[at + i];
        // Sign-extend the 16-bit fields; the byte fields are unsigned and the 32-bit one fits.
        if (size == 2)
            return static_cast<std::int16_t>(value);
        return static_cast<std::int64_t>(value);
    }

    GameData game_;
};

class HeroFieldTest : public SelectedEditsTest, public ::testing::WithParamInterface<HeroFieldCase> {};

TEST_P(HeroFieldTest, WritesTheValueIntoEachChosenHeroAndNoOtherByte)
{
    const HeroFieldCase& field = GetParam();
    const auto entry = std::find_if(HeroSetFields.begin(), HeroSetFields.end(),
                                    [&](const HeroSetField& f) { return f.Entry->Heading() == field.Name; });
    ASSERT_NE(entry, HeroSetFields.end());
    const std::vector<std::size_t> chosen = {3, 17, 40};
    const SaveLayout& layout = *game_.Layout();

    const std::vector<std::size_t> changed = ChangedBytes(HeroesWithField(game_, chosen, *entry, field.Value));

    // Without this, an edit that did nothing would pass the loop below.
    ASSERT_FALSE(changed.empty());
    for (const std::size_t at : changed) {
        // With the numbers in TestSupport.h, hero 3 starts at 1948 + 3 * 236 = 2656, so its Attack
        // is byte 2719.
        const bool inField = std::any_of(chosen.begin(), chosen.end(), [&](std::size_t hero) {
            const std::size_t start = layout.HeroOffset(hero) + field.Offset;
            return at >= start && at < start + field.Size;
        });
        EXPECT_TRUE(inField) << "byte " << at;
    }
    // The loop above shows only where bytes changed; this one shows that every chosen hero ends up
    // with the right value.
    const std::vector<std::uint8_t> image = game_.SavedImage();
    for (const std::size_t hero : chosen)
        EXPECT_EQ(LittleEndian(image, layout.HeroOffset(hero) + field.Offset, field.Size), field.Stored.value_or(field.Value))
            << "hero " << hero;
}

INSTANTIATE_TEST_SUITE_P(Fields, HeroFieldTest, ::testing::ValuesIn(HeroFieldCases),
                         [](const ::testing::TestParamInfo<HeroFieldCase>& info) {
                             // GoogleTest allows no spaces in a parameter name, so "Spell Power"
                             // becomes "SpellPower".
                             std::string name(info.param.Name);
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(SelectedEditsTest, EveryHeroFieldHasItsCase)
{
    // A field added to HeroSetFields fails here until the table above gets a case for it.
    EXPECT_EQ(std::size(HeroFieldCases), HeroSetFields.size());
}

TEST_F(SelectedEditsTest, HeroesThatHoldTheValueAndPositionsPastTheListAreLeftOut)
{
    HeroRecord& same = game_.Heroes()[5];
    same.Knowledge = 9;
    const HeroSetField& knowledge = HeroSetFields[3];
    ASSERT_EQ(knowledge.Entry->Heading(), "Knowledge");
    game_.Heroes()[6].Knowledge = 2;

    // Hero 5 already holds 9, and 54 is the first position past heroes 0 to 53, so only hero 6
    // remains.
    const RecordSet after = HeroesWithField(game_, std::vector<std::size_t>{5, 6, 54, 999}, knowledge, 9);

    ASSERT_EQ(after.Heroes.size(), 1u);
    EXPECT_EQ(after.Heroes[0].Index, 6u);
    EXPECT_EQ(after.Heroes[0].Knowledge, 9);
    EXPECT_TRUE(after.Castles.empty());
    EXPECT_TRUE(after.Players.empty());
}

// A level goes in as the least experience of the level, except into a hero at that level already.
TEST_F(SelectedEditsTest, ALevelLeavesTheHeroesAtThatLevelAsTheyAre)
{
    const auto level = std::find_if(HeroSetFields.begin(), HeroSetFields.end(),
                                    [](const HeroSetField& f) { return f.Entry->Heading() == "Level"; });
    ASSERT_NE(level, HeroSetFields.end());
    game_.Heroes()[5].Experience = 15000;
    game_.Heroes()[6].Experience = 500;
    game_.Heroes()[7].Experience = 20000;

    const RecordSet after = HeroesWithField(game_, std::vector<std::size_t>{5, 6, 7}, *level, 10);

    // 15000 already counts as level 10 and stays. 500 is raised to 13201, while 20000 belongs to a
    // higher level and is lowered to it.
    ASSERT_EQ(after.Heroes.size(), 2u);
    EXPECT_EQ(after.Heroes[0].Index, 6u);
    EXPECT_EQ(after.Heroes[0].Experience, 13201);
    EXPECT_EQ(after.Heroes[1].Index, 7u);
    EXPECT_EQ(after.Heroes[1].Experience, 13201);
}

TEST_F(SelectedEditsTest, GarrisonCountGoesOnlyIntoSlotsThatHoldACreature)
{
    constexpr std::size_t Slot = 2;
    CastleRecord& filled = game_.Castles()[10];
    filled.ArmyTypes[Slot] = 12;
    filled.ArmyCounts[Slot] = 4;
    CastleRecord& empty = game_.Castles()[11];
    empty.ArmyTypes[Slot] = EmptySlot;
    // A leftover count in an empty slot, which must survive the edit; the last check looks for it.
    empty.ArmyCounts[Slot] = 7;
    CastleRecord& held = game_.Castles()[12];
    held.ArmyTypes[Slot] = 30;
    held.ArmyCounts[Slot] = 500;
    const SaveLayout& layout = *game_.Layout();

    const GarrisonSet set = CastlesWithGarrisonCount(game_, std::vector<std::size_t>{10, 11, 12}, Slot, 500);

    // Castle 11 is the one counted as empty. Castle 12 already holds 500, so it is neither counted
    // nor returned.
    EXPECT_EQ(set.EmptySlots, 1u);
    ASSERT_EQ(set.After.Castles.size(), 1u);
    EXPECT_EQ(set.After.Castles[0].Index, 10u);
    // Slot 3's count is the castle block's bytes 14 and 15.
    const std::vector<std::size_t> changed = ChangedBytes(set.After);
    ASSERT_FALSE(changed.empty());
    for (const std::size_t at : changed)
        EXPECT_TRUE(at >= layout.CastleOffset(10) + 14 && at < layout.CastleOffset(10) + 16) << "byte " << at;
    EXPECT_EQ(game_.Castles()[11].ArmyCounts[Slot], 7);
}

TEST_F(SelectedEditsTest, ASlotPastTheGarrisonChangesNothing)
{
    // ArmySlotCount is one past the last valid slot index. Such a slot must not be counted as
    // empty either.
    const GarrisonSet set = CastlesWithGarrisonCount(game_, std::vector<std::size_t>{0, 1}, ArmySlotCount, 10);
    EXPECT_EQ(set.After, RecordSet{});
    EXPECT_EQ(set.EmptySlots, 0u);
}

} // namespace
} // namespace kesh
