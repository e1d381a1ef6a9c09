/*
 * Builds table rows from the records of a sample game and compares them, cell by cell, with the
 * words and numbers a user should see. The fixture parses a fresh game from memory for each file
 * kind, and a test then overwrites a record in it before asking for the row or for the overview of
 * the whole game. Headings, army lists and skill words need no game and are tested without the
 * fixture. Rows and headings are built apart, so their order and number have to agree.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "SampleGame.h"
#include "game/Creature.h"
#include "game/Resource.h"
#include "overview/OverviewTable.h"
#include "savegame/GameData.h"

namespace kesh {
namespace {

// Zeroing first keeps the tail of a longer old name from showing after the new text. The text must
// fit in the field, as its length is not checked here.
void SetName(NameField& field, const char* text)
{
    field.fill(0);
    std::memcpy(field.data(), text, std::strlen(text));
}

class OverviewTableTest : public testing::TestWithParam<FileKind> {
protected:
    // The path only supplies a name, since the image comes from memory; OnlyNamedRecordsHaveRows
    // later expects that name, such as G.GX1, in the overview. A failed assertion here keeps the
    // test body from running.
    void SetUp() override
    {
        game_.PrepareFile(std::string("/saves/G") + std::string(ExtensionFor(GetParam())));
        ASSERT_TRUE(game_.ParseImage(sample::MakeSampleGame(GetParam())).Ok());
    }

    // StandardGame takes the default branch. The views point to string literals, so they stay
    // valid after the return.
    static std::string_view ExtensionFor(FileKind kind)
    {
        switch (kind) {
        case FileKind::StandardCampaign: return ".GMC";
        case FileKind::ExpansionGame: return ".GX1";
        case FileKind::ExpansionCampaign: return ".GXC";
        default: return ".GM1";
        }
    }

    GameData game_;
};

TEST_P(OverviewTableTest, HeroRowShowsTheEditorsWordsAndNumbers)
{
    HeroRecord& hero = game_.Heroes()[7];
    // The byte C9 is a single-byte É; the row must give it as the UTF-8 pair C3 89. The escape
    // ends before the l, which is no hexadecimal digit.
    SetName(hero.Name, "Lady \xC9lla");
    hero.Owner = "Red";
    hero.Experience = 2000;
    hero.Attack = 9;
    hero.Defense = 0;
    hero.SpellPower = 127;
    hero.Knowledge = 3;
    hero.SpellPoints = 30;
    hero.SkillLevels = {};
    hero.SkillLevels[1] = 2; // Archery
    hero.SkillLevels[2] = 3; // Logistics
    hero.ArmyTypes = {12, EmptySlot, 3, 66, EmptySlot};
    // A slot is dropped for its type, whatever its count: the empty slot with 4 and type 66 with 2
    // both vanish, which leaves 10 Orc and 5 Pikeman.
    hero.ArmyCounts = {10, 4, 5, 2, 0};
    hero.Artifacts.fill(255);
    hero.Artifacts[3] = 1;

    const OverviewRow row = HeroRow(hero, GetParam());

    EXPECT_EQ(row.Position, 7u);
    // The cells stand in the order of the headings. The third, level 2, is set nowhere in the
    // record: it is worked out from the 2000 experience.
    const std::vector<OverviewCell> expected = {
        std::string("Lady \xC3\x89lla"), std::string("Red"), std::int64_t{2}, std::int64_t{2000}, std::int64_t{9},
        std::int64_t{0}, std::int64_t{127}, std::int64_t{3}, std::int64_t{30},
        SkillList{{"Archery", "Advanced"}, {"Logistics", "Expert"}},
        TroopList{{"Orc", 10}, {"Pikeman", 5}}, ArtifactList{{"Ultimate Sword of Dominion"}},
    };
    EXPECT_EQ(row.Cells, expected);
    // Catches a column added to the row but not to the headings, or the other way round.
    EXPECT_EQ(row.Cells.size(), ColumnNames(OverviewTable::Heroes).size());
    // Uses the enumerator as an index into the cells, so HeroColumn has to keep the order of the
    // row.
    const auto column = [&row](HeroColumn c) { return CellText(row.Cells[static_cast<std::size_t>(c)]); };
    EXPECT_EQ(column(HeroColumn::Skills), "Advanced Archery, Expert Logistics");
    EXPECT_EQ(column(HeroColumn::Army), "10 Orc, 5 Pikeman");
    EXPECT_EQ(column(HeroColumn::Artifacts), "Ultimate Sword of Dominion");
}

TEST_P(OverviewTableTest, PlayerRowListsTheResourcesAsThePlayerViewDoes)
{
    PlayerRecord& player = game_.Players()[1];
    player.Name = "Blue";
    // Seven different amounts, so that two swapped resources cannot go unnoticed.
    const std::array<std::int32_t, ResourceKinds> amounts = {1, 2, 3, 4, 5, 6, 7}; // by the stored order
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        player.Resources[static_cast<Resource>(i)] = amounts[i];

    const OverviewRow row = PlayerRow(player);

    // Gold is stored last but shown first: its 7 leads, and 1 to 6 follow in their stored order.
    const std::vector<OverviewCell> expected = {
        std::string("Blue"), std::int64_t{7}, std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{4},
        std::int64_t{5}, std::int64_t{6},
    };
    EXPECT_EQ(row.Cells, expected);
    // The begin and the end come from two calls, which form one range only because both view the
    // same stored names.
    const std::vector<std::string_view> columns(ColumnNames(OverviewTable::Players).begin(), ColumnNames(OverviewTable::Players).end());
    const std::vector<std::string_view> shown = {"Player", "Gold", "Wood", "Mercury", "Ore", "Sulfur", "Crystal", "Gems"};
    EXPECT_EQ(columns, shown);
}

// The headings the tables, their exports and kesh-cli's CSV show; those of record fields come from
// the catalogues, which may give a shorter heading than the editors' caption.
TEST(OverviewColumns, HeadingsAreTheOverviewsWords)
{
    // The players' headings are left out here because
    // PlayerRowListsTheResourcesAsThePlayerViewDoes checks them.
    const struct {
        OverviewTable Table;
        std::vector<std::string_view> Headings;
    } tables[] = {
        {OverviewTable::Heroes,
         {"Name", "Owner", "Level", "Experience", "Attack", "Defense", "Spell Power", "Knowledge", "Spell Points", "Skills", "Army",
          "Artifacts"}},
        {OverviewTable::Castles, {"Name", "Owner", "Type", "Mage Guild", "Buildings", "Garrison"}},
    };
    for (const auto& [table, headings] : tables) {
        const std::span<const std::string_view> names = ColumnNames(table);
        EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), headings) << TableTitle(table);
    }
}

TEST_P(OverviewTableTest, CastleRowNamesTheBuildingsForItsType)
{
    CastleRecord& castle = game_.Castles()[2];
    SetName(castle.Name, "Thornhold");
    castle.Owner.clear();
    castle.Type = CastleType::Necromancer; // the tavern box is the expansion's Evil Shrine
    castle.MageGuildLevel = 2;
    castle.Buildings = 4 | 16 | 1; // tavern, well, guild
    castle.ArmyTypes = {EmptySlot, 60, EmptySlot, EmptySlot, EmptySlot};
    castle.ArmyCounts = {0, 25, 0, 0, 0};

    const OverviewRow row = CastleRow(castle, GetParam());

    const std::string tavern = IsExpansion(GetParam()) ? "Evil Shrine" : "Tavern";
    // An owner left empty reads "none". Of the three building bits only two appear in the list:
    // the guild shows in its own cell, as the level's words.
    const std::vector<OverviewCell> expected = {
        std::string("Thornhold"), std::string("none"), std::string("Necromancer"), std::string("Level Two"),
        tavern + ", Well", TroopList{{CreatureLabel(60), 25}},
    };
    EXPECT_EQ(row.Cells, expected);
}

TEST_P(OverviewTableTest, OnlyNamedRecordsHaveRows)
{
    // Blanking the first hero and castle makes a row's number differ from its record's index, so a
    // Position that merely counted rows would fail.
    game_.Heroes()[0].Name.fill(0);
    game_.Castles()[0].Name.fill(0);
    game_.Players()[5].Name.clear();

    const GameOverview overview = OverviewOf(game_);

    EXPECT_EQ(overview.File, "G" + std::string(ExtensionFor(GetParam())));
    auto positions = [](const std::vector<OverviewRow>& rows) {
        std::vector<std::size_t> list;
        for (const OverviewRow& row : rows)
            list.push_back(row.Position);
        return list;
    };
    std::vector<std::size_t> heroes, castles, players;
    // A hero or castle counts as unnamed when the first byte of its name is zero; a player's name
    // is a string, tested with empty().
    for (const HeroRecord& hero : game_.Heroes())
        if (hero.Name[0] != 0) heroes.push_back(hero.Index);
    for (const CastleRecord& castle : game_.Castles())
        if (castle.Name[0] != 0) castles.push_back(castle.Index);
    for (const PlayerRecord& player : game_.Players())
        if (!player.Name.empty()) players.push_back(player.Index);
    EXPECT_EQ(positions(overview.Rows(OverviewTable::Heroes)), heroes);
    EXPECT_EQ(positions(overview.Rows(OverviewTable::Castles)), castles);
    EXPECT_EQ(positions(overview.Rows(OverviewTable::Players)), players);
    // Confirms that the blanking took effect. front() needs a list with something in it, so the
    // sample must hold another named hero and castle.
    EXPECT_NE(heroes.front(), 0u);
    EXPECT_NE(castles.front(), 0u);
    EXPECT_FALSE(players.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, OverviewTableTest,
                         testing::Values(FileKind::StandardGame, FileKind::StandardCampaign, FileKind::ExpansionGame,
                                         FileKind::ExpansionCampaign),
                         [](const testing::TestParamInfo<FileKind>& info) {
                             // Test names may not contain spaces, so the one in the kind's name is
                             // cut out. A kind name without a space would make erase throw
                             // std::out_of_range.
                             return std::string(KindName(info.param)).erase(std::string(KindName(info.param)).find(' '), 1);
                         });

TEST(ArmyOf, SkipsEmptySlotsAndNamesUnknownCreatures)
{
    // Slot by slot: the empty slot is skipped in spite of its 9, 0 is the Peasant, 200 is kept
    // under a made-up label with its count of -1, NoCreature is skipped in spite of its 3, and 65
    // keeps the highest count.
    const std::array<std::uint8_t, 5> types = {EmptySlot, 0, 200, NoCreature, 65};
    const std::array<std::int16_t, 5> counts = {9, 1, -1, 3, 32767};
    const TroopList army = ArmyOf(types, counts);
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(army, (TroopList{{"Peasant", 1}, {CreatureLabel(200), -1}, {CreatureLabel(65), 32767}}));
    EXPECT_EQ(CellText(army), "1 Peasant, -1 " + CreatureLabel(200) + ", 32767 " + CreatureLabel(65));
}

struct LevelCase {
    std::uint8_t Level;
    const char* Word;
};

class SkillLevelWordTest : public testing::TestWithParam<LevelCase> {};

TEST_P(SkillLevelWordTest, NamesTheLevelAsTheSkillsDialogDoes)
{
    EXPECT_EQ(SkillLevelWord(GetParam().Level), GetParam().Word);
}

// Levels 1 to 3 have words; 4 and 255 fall back to their number. The 255 also shows that the byte
// is printed as a number and not as a character.
INSTANTIATE_TEST_SUITE_P(Levels, SkillLevelWordTest,
                         testing::Values(LevelCase{1, "Basic"}, LevelCase{2, "Advanced"}, LevelCase{3, "Expert"},
                                         // A file may hold a level the game never writes.
                                         LevelCase{4, "Level 4"}, LevelCase{255, "Level 255"}),
                         [](const testing::TestParamInfo<LevelCase>& info) { return "Level" + std::to_string(info.param.Level); });

} // namespace
} // namespace kesh
