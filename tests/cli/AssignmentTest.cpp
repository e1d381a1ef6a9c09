/*
 * Checks how texts of the form PATH=VALUE become changes to an open game. ParseAssignments tests a
 * whole batch of texts against the game and gives either a list of assignments or one failure;
 * ApplyAssignments then writes that list into the game in memory. The tests therefore parse,
 * assert success, apply, and compare the records with copies changed by hand, while the tests of
 * refusals stop after parsing and compare the failure's text. Some fields pull others along when
 * they change: a castle's guild bit and guild slots, a hero's skill order and count, and the
 * primary skills that artifacts raise.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "TempGame.h"
#include "cli/Assignment.h"
#include "cli/FailureText.h"
#include "overview/GameJson.h"
#include "game/CastleBuildings.h"
#include "savegame/CastleEdits.h"
#include "savegame/GameData.h"
#include "savegame/HeroEdits.h"

namespace kesh::cli {
namespace {

class AssignmentTest : public testing::Test {
protected:
    void SetUp() override
    {
        sample::WriteBytes(folder_ / "G.GM1", sample::MakeSampleGame(FileKind::StandardGame));
        // Read-only is enough, since the tests change and compare the game in memory and do not
        // save it.
        const Result opened = game_.OpenPath((folder_ / "G.GM1").string(), OpenMode::ReadOnly);
        ASSERT_TRUE(opened.Ok()) << kesh::cli::FailureText(opened.Why());
    }

    // Copies the resources of every player block, so a comparison before and after also catches a
    // value written to the wrong player or the wrong resource.
    std::array<ResourceSet, PlayerBlocks> Resources() const
    {
        std::array<ResourceSet, PlayerBlocks> resources;
        for (std::size_t p = 0; p < PlayerBlocks; ++p)
            resources[p] = game_.Players()[p].Resources;
        return resources;
    }

    // Declared before the game so that it is destroyed after it.
    test::TempFolder folder_;
    GameData game_;
};

TEST_F(AssignmentTest, SetsEachResourceOfEachPlayer)
{
    // Covers each of the seven resources and each of the six players, both ends of the signed
    // 32-bit range, and spellings that must be accepted: a plus sign, a minus zero and leading
    // zeros. The lowest value is written as -2147483647 - 1 because 2147483648 itself does not fit
    // a 32-bit int.
    const struct {
        const char* Text;
        std::size_t Player;
        Resource Kind;
        std::int32_t Value;
    } cases[] = {
        {"Players[0].Resources.Wood=0", 0, Resource::Wood, 0},
        {"Players[1].Resources.Mercury=-2147483648", 1, Resource::Mercury, -2147483647 - 1},
        {"Players[2].Resources.Ore=+17", 2, Resource::Ore, 17},
        {"Players[3].Resources.Sulfur=-0", 3, Resource::Sulfur, 0},
        {"Players[4].Resources.Crystal=007", 4, Resource::Crystal, 7},
        {"Players[5].Resources.Gems=2147483647", 5, Resource::Gems, 2147483647},
        {"Players[2].Resources.Gold=50000", 2, Resource::Gold, 50000},
    };
    // All cases go through as one batch, so they must not disturb one another.
    std::vector<std::string> texts;
    // Starts from the loaded values, so that resources no case names must come out unchanged.
    auto expected = Resources();
    for (const auto& c : cases) {
        texts.emplace_back(c.Text);
        expected[c.Player][c.Kind] = c.Value;
    }

    const ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game_, texts);
    ASSERT_TRUE(parsed) << kesh::cli::FailureText(parsed.Why());
    const std::vector<Assignment>& assignments = parsed.Value();
    ApplyAssignments(game_, assignments);
    EXPECT_EQ(Resources(), expected);
}

// A castle is set as the castle editor sets it: what its type cannot hold is cleared, the guild
// bit follows the guild level, the bits no box shows stay, and the guild slots follow.
struct CastleCase {
    const char* Name;
    FileKind Kind;
    CastleRecord Before; // Type, MageGuildLevel, Buildings, ArmyTypes, ArmyCounts
    // Parsed and applied as one batch, in this order.
    std::vector<std::string> Assignments;
    // The expected type, guild level, buildings and garrison. The guild slots are worked out from
    // these in the test.
    CastleRecord After;
    friend void PrintTo(const CastleCase& c, std::ostream* out) { *out << c.Name; }
};

// Takes the type as its number to keep the table of cases short. The default garrison has a
// different value in each place, so a garrison that was shifted or overwritten shows up.
CastleRecord Castle(std::uint8_t type, std::uint8_t guildLevel, std::uint32_t buildings, std::array<std::uint8_t, 5> armyTypes = {1, 2, 3, 4, 5},
                    std::array<std::int16_t, 5> armyCounts = {10, 20, 30, 40, 50})
{
    CastleRecord castle;
    castle.Type = static_cast<CastleType>(type);
    castle.MageGuildLevel = guildLevel;
    castle.Buildings = buildings;
    castle.ArmyTypes = armyTypes;
    castle.ArmyCounts = armyCounts;
    castle.GuildSlots = {7, 7, 7, 7, 7, 7};
    return castle;
}

class CastleAssignments : public testing::TestWithParam<CastleCase> {};

TEST_P(CastleAssignments, FollowTheCastleEditorsRules)
{
    const CastleCase& c = GetParam();
    test::TempFolder folder;
    const std::string name = c.Kind == FileKind::StandardGame ? "G.GM1" : "G.GX1";
    sample::WriteBytes(folder / name, sample::MakeSampleGame(c.Kind));
    GameData game;
    ASSERT_TRUE(game.OpenPath((folder / name).string(), OpenMode::ReadOnly));
    // Element 3 is the castle that every case names in its paths. The reference is kept across
    // ApplyAssignments and read afterwards, which relies on the change being made in place.
    CastleRecord& castle = game.Castles()[3];
    // The fields are copied one by one, so the rest of the record stays as the sample game has it.
    castle.Type = c.Before.Type;
    castle.MageGuildLevel = c.Before.MageGuildLevel;
    castle.Buildings = c.Before.Buildings;
    castle.ArmyTypes = c.Before.ArmyTypes;
    castle.ArmyCounts = c.Before.ArmyCounts;

    const ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game, c.Assignments);
    ASSERT_TRUE(parsed) << kesh::cli::FailureText(parsed.Why());
    const std::vector<Assignment>& assignments = parsed.Value();
    ApplyAssignments(game, assignments);
    EXPECT_EQ(castle.Type, c.After.Type);
    EXPECT_EQ(castle.MageGuildLevel, c.After.MageGuildLevel);
    EXPECT_EQ(castle.Buildings, c.After.Buildings);
    EXPECT_EQ(castle.ArmyTypes, c.After.ArmyTypes);
    EXPECT_EQ(castle.ArmyCounts, c.After.ArmyCounts);
    // The slots must fit the castle as it ends up, so they are computed from the expected values
    // and not listed in each case.
    EXPECT_EQ(castle.GuildSlots, GuildSlotsFor(c.After.MageGuildLevel, c.After.Type, c.After.Buildings, {}));
}

// Built byte by byte; the shifts bind tighter than the "or", giving 0x80074020. The unsigned
// suffix keeps the shift into the top bit well defined.
constexpr std::uint32_t Unshown = 0x20u | 0x40u << 8 | 0x07u << 16 | 0x80u << 24;

// Worked through: 0x26000000 holds bits 25, 26 and 29, and the Barbarian keeps only bit 25,
// 0x02000000. A guild level of 3 turns 0x10 into 0x11, so the guild bit is 0x01. All ones on a
// Warlock lose 0x16000000, the upgrades it lacks. Assigning 0 to 0x7F00FFDE leaves 0x4000, the
// only unshown bit that was set. The value 4 is the tavern, which a Necromancer holds only in an
// expansion game. For the Wizard, 8192 is 0x2000, and the guild level adds 0x01.
INSTANTIATE_TEST_SUITE_P(
    Castles, CastleAssignments,
    testing::Values(
        // Knight to Barbarian: "Upgrade 3" and "Upgrade 6" go, "Upgrade 2" stays.
        CastleCase{"TypeClearsWhatTheNewTypeLacks", FileKind::StandardGame, Castle(0, 0, 0x26000000u), {"Castles[3].Type=1"},
                   Castle(1, 0, 0x02000000u)},
        CastleCase{"GuildLevelSetsTheGuildBit", FileKind::StandardGame, Castle(2, 0, 0x10u), {"Castles[3].MageGuildLevel=3"},
                   Castle(2, 3, 0x11u)},
        CastleCase{"NoGuildClearsTheGuildBit", FileKind::StandardGame, Castle(2, 4, 0x11u), {"Castles[3].MageGuildLevel=0"},
                   Castle(2, 0, 0x10u)},
        // Only the boxes a Warlock shows are taken; the guild bit and the unshown bits stay as they were.
        CastleCase{"BuildingsTakesTheShownBitsOnly", FileKind::StandardGame, Castle(3, 2, 0x01u | Unshown),
                   {"Castles[3].Buildings=4294967295"}, Castle(3, 2, 0xFFFFFFFFu & ~0x16000000u)},
        CastleCase{"BuildingsClearsTheRest", FileKind::StandardGame, Castle(3, 0, 0x7F00FFDEu), {"Castles[3].Buildings=0"},
                   Castle(3, 0, 0x7F00FFDEu & Unshown)},
        CastleCase{"NecromancerHasNoTavernInAStandardGame", FileKind::StandardGame, Castle(5, 0, 0), {"Castles[3].Buildings=4"},
                   Castle(5, 0, 0)},
        CastleCase{"NecromancerHasItsShrineInTheExpansion", FileKind::ExpansionGame, Castle(5, 0, 0), {"Castles[3].Buildings=4"},
                   Castle(5, 0, 4)},
        CastleCase{"WizardsLibraryAddsGuildSlots", FileKind::StandardGame, Castle(4, 0, 0),
                   {"Castles[3].MageGuildLevel=3", "Castles[3].Buildings=8192"}, Castle(4, 3, 0x2001u)},
        CastleCase{"Garrison", FileKind::StandardGame, Castle(0, 0, 0),
                   {"Castles[3].ArmyTypes[0]=255", "Castles[3].ArmyTypes[4]=65", "Castles[3].ArmyCounts[0]=32675",
                    "Castles[3].ArmyCounts[1]=32765"},
                   Castle(0, 0, 0, {255, 2, 3, 4, 65}, {32675, 32765, 30, 40, 50})}),
    [](const testing::TestParamInfo<CastleCase>& info) { return std::string(info.param.Name); });

// An edit of another field, or a value a field already holds, leaves a castle's buildings and
// guild slots and a hero's skill order numbers and count as stored, in whatever form they are.
TEST_F(AssignmentTest, OnlyAChangedBuildingOrSkillLevelRewritesTheirForm)
{
    CastleRecord& castle = game_.Castles()[3];
    castle.Type = CastleType::Knight;
    castle.MageGuildLevel = 0;
    // Holds bits a Knight cannot have, and the guild bit although the guild level is 0. Any
    // rewrite of the buildings would therefore show.
    castle.Buildings = 0xFFFFFFFFu;
    castle.GuildSlots = {9, 8, 7, 6, 5, 4};
    HeroRecord& hero = game_.Heroes()[7];
    hero.SkillLevels = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    // The numbers are odd on purpose: there is a single skill, yet its order number is 5 and the
    // count is 9. Renumbering would make both 1.
    hero.SkillOrder = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    hero.SkillCount = 9;
    // The expected records are copied after the odd values are set, and only the three fields that
    // really change are altered.
    CastleRecord expectedCastle = castle;
    expectedCastle.ArmyCounts[0] = 5;
    expectedCastle.ArmyTypes[1] = 7;
    HeroRecord expectedHero = hero;
    expectedHero.Attack = 9;

    // Three texts bring new values: an army count, an army type and Attack. The other four repeat
    // what is stored, 4294967295 being 0xFFFFFFFF. Even a field that normally triggers a rewrite
    // must not do so when its value stays the same.
    const std::vector<std::string> texts = {"Castles[3].ArmyCounts[0]=5", "Castles[3].ArmyTypes[1]=7", "Castles[3].Type=0",
                                            "Castles[3].MageGuildLevel=0", "Castles[3].Buildings=4294967295",
                                            "Heroes[7].SkillLevels[13]=2", "Heroes[7].Attack=9"};
    const ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game_, texts);
    ASSERT_TRUE(parsed.Ok()) << kesh::cli::FailureText(parsed.Why());
    ApplyAssignments(game_, parsed.Value());
    EXPECT_EQ(castle, expectedCastle);
    EXPECT_EQ(hero, expectedHero);
}

TEST_F(AssignmentTest, SetsHeroFieldsWithinTheEditorsRanges)
{
    // Mostly the ends of the ranges, one hero or slot for each, so the values cannot hide one
    // another. A hero's army count may be -1, which a castle's may not, and army type 255 is taken
    // beside 0 to 65.
    std::vector<std::string> texts = {
        "Heroes[0].SpellPoints=32767", "Heroes[1].SeaMovement=0",   "Heroes[2].LandMovement=1234",
        "Heroes[3].Experience=2000000000", "Heroes[4].Attack=127",  "Heroes[5].Defense=0",
        "Heroes[6].SpellPower=99",     "Heroes[53].Knowledge=1",    "Heroes[7].ArmyTypes[0]=65",
        "Heroes[7].ArmyTypes[4]=255",  "Heroes[8].ArmyCounts[0]=-1", "Heroes[8].ArmyCounts[4]=32767",
    };
    // A copy of the whole list, so that a write to a hero or field not named here fails the
    // comparison as well.
    std::vector<HeroRecord> expected = game_.Heroes();
    expected[0].SpellPoints = 32767;
    expected[1].SeaMovement = 0;
    expected[2].LandMovement = 1234;
    expected[3].Experience = 2000000000;
    expected[4].Attack = 127;
    expected[5].Defense = 0;
    expected[6].SpellPower = 99;
    expected[53].Knowledge = 1;
    expected[7].ArmyTypes[0] = 65;
    expected[7].ArmyTypes[4] = 255;
    expected[8].ArmyCounts[0] = -1;
    expected[8].ArmyCounts[4] = 32767;

    const ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game_, texts);
    ASSERT_TRUE(parsed) << kesh::cli::FailureText(parsed.Why());
    const std::vector<Assignment>& assignments = parsed.Value();
    ApplyAssignments(game_, assignments);
    EXPECT_EQ(game_.Heroes(), expected);
}

// The range each field accepts, worded alike for every field whatever the number, as a command line
// refuses an option's argument: by the path, and nothing applied.
TEST_F(AssignmentTest, ValuesOutOfRangeAreRefusedByThePathWithTheAcceptedRange)
{
    // The message is what follows the path and a colon. A value that reads as a whole number is
    // repeated bare, with its sign and however many digits; anything else, even an empty value or
    // one with a space, comes in quotes. Artifacts pass two checks: 256 fails the range, while 82,
    // 88 and 254 are in range but not in the standard game's catalogue. A castle's first army
    // count has a lower limit than the others.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"Heroes[0].Attack=128", "must be an integer from 0 to 127, not 128"},
        {"Heroes[0].Defense=256", "must be an integer from 0 to 127, not 256"},
        {"Heroes[0].Knowledge=-1", "must be an integer from 0 to 127, not -1"},
        {"Heroes[0].SpellPower=+300", "must be an integer from 0 to 127, not +300"},
        {"Heroes[0].SpellPoints=-1", "must be an integer from 0 to 32767, not -1"},
        {"Heroes[0].SpellPoints=32768", "must be an integer from 0 to 32767, not 32768"},
        {"Heroes[0].Attack=-1", "must be an integer from 0 to 127, not -1"},
        {"Heroes[0].SeaMovement=32768", "must be an integer from 0 to 32767, not 32768"},
        {"Heroes[0].LandMovement=99999999999999999999", "must be an integer from 0 to 32767, not 99999999999999999999"},
        {"Heroes[0].Experience=2000000001", "must be an integer from 0 to 2000000000, not 2000000001"},
        {"Heroes[0].Experience=99999999999999999999", "must be an integer from 0 to 2000000000, not 99999999999999999999"},
        {"Heroes[0].Experience=-5", "must be an integer from 0 to 2000000000, not -5"},
        {"Heroes[0].Level=76", "must be an integer from 1 to 75, not 76"},
        {"Heroes[0].Level=0", "must be an integer from 1 to 75, not 0"},
        {"Heroes[0].ArmyCounts[2]=-2", "must be an integer from -1 to 32767, not -2"},
        {"Heroes[0].ArmyCounts[2]=40000", "must be an integer from -1 to 32767, not 40000"},
        {"Heroes[0].ArmyTypes[1]=66", "must be an integer from 0 to 65, or 255, not 66"},
        {"Heroes[0].ArmyTypes[1]=200", "must be an integer from 0 to 65, or 255, not 200"},
        {"Heroes[0].ArmyTypes[1]=-1", "must be an integer from 0 to 65, or 255, not -1"},
        {"Players[0].Resources.Gold=2147483648", "must be an integer from -2147483648 to 2147483647, not 2147483648"},
        {"Players[0].Resources.Gold=-2147483649", "must be an integer from -2147483648 to 2147483647, not -2147483649"},
        {"Players[0].Resources.Gold=99999999999999999999", "must be an integer from -2147483648 to 2147483647, not 99999999999999999999"},
        {"Players[0].Resources.Gold=", "must be an integer from -2147483648 to 2147483647, not \"\""},
        {"Players[0].Resources.Gold= 5", "must be an integer from -2147483648 to 2147483647, not \" 5\""},
        {"Players[0].Resources.Gold=5 ", "must be an integer from -2147483648 to 2147483647, not \"5 \""},
        {"Players[0].Resources.Gold=0x10", "must be an integer from -2147483648 to 2147483647, not \"0x10\""},
        {"Players[0].Resources.Gold=1e3", "must be an integer from -2147483648 to 2147483647, not \"1e3\""},
        {"Players[0].Resources.Gold=+-1", "must be an integer from -2147483648 to 2147483647, not \"+-1\""},
        {"Players[0].Resources.Gold=-", "must be an integer from -2147483648 to 2147483647, not \"-\""},
        {"Players[0].Resources.Gold=12abc", "must be an integer from -2147483648 to 2147483647, not \"12abc\""},
        {"Heroes[0].SkillLevels[0]=4", "must be an integer from 0 to 3, not 4"},
        {"Heroes[0].Spells[0]=2", "must be an integer from 0 to 1, not 2"},
        {"Heroes[0].Artifacts[0]=256", "must be an integer from 0 to 255, not 256"},
        {"Heroes[0].Artifacts[0]=82", "Standard Game has no artifact 82; it must be an artifact id of its catalogue, or 255 for none"},
        {"Heroes[0].Artifacts[0]=88", "Standard Game has no artifact 88; it must be an artifact id of its catalogue, or 255 for none"},
        {"Heroes[0].Artifacts[0]=254", "Standard Game has no artifact 254; it must be an artifact id of its catalogue, or 255 for none"},
        {"Castles[0].Type=6", "must be an integer from 0 to 5, not 6"},
        {"Castles[0].Type=-1", "must be an integer from 0 to 5, not -1"},
        {"Castles[0].MageGuildLevel=6", "must be an integer from 0 to 5, not 6"},
        {"Castles[0].Buildings=-1", "must be an integer from 0 to 4294967295, not -1"},
        {"Castles[0].Buildings=4294967296", "must be an integer from 0 to 4294967295, not 4294967296"},
        {"Castles[0].ArmyCounts[0]=32676", "must be an integer from 0 to 32675, not 32676"},
        {"Castles[0].ArmyCounts[0]=99999999999999999999", "must be an integer from 0 to 32675, not 99999999999999999999"},
        {"Castles[0].ArmyCounts[4]=32766", "must be an integer from 0 to 32765, not 32766"},
        {"Castles[0].ArmyCounts[1]=-1", "must be an integer from 0 to 32765, not -1"},
        {"Castles[0].ArmyTypes[0]=66", "must be an integer from 0 to 65, or 255, not 66"},
        {"Castles[0].ArmyTypes[2]=254", "must be an integer from 0 to 65, or 255, not 254"},
    };
    const std::vector<HeroRecord> before = game_.Heroes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // A good assignment comes first, so the refusal must concern the whole batch and name the
        // second text.
        const std::vector<std::string> texts = {"Heroes[1].Attack=5", c.Text};
        const std::string text = c.Text;
        // The expected text is the part before the first equals sign, then the reason. For the
        // first case that is "Heroes[0].Attack: must be an integer from 0 to 127, not 128".
        EXPECT_EQ(kesh::cli::FailureText(ParseAssignments(game_, texts).Why()), text.substr(0, text.find('=')) + ": " + c.Message);
    }
    // Parsing alone must not write anything: Heroes[1].Attack was acceptable, yet it keeps its old
    // value.
    EXPECT_EQ(game_.Heroes(), before);
}

// A row whose pattern names no field of the dump could never be used.
TEST_F(AssignmentTest, EveryWritableFieldIsReachable)
{
    // The dump tells which paths exist. It is made once and used for every row.
    const Json fields = GameToJson(game_);
    for (const WritableField& field : WritableFields()) {
        std::string text;
        // Turns a row's pattern into a real path by putting index 0 after each opening bracket,
        // then adds the lowest value the row accepts. A field with a range from 1 to 75 is thus
        // tried with 1.
        for (const char c : field.Pattern) {
            text += c;
            if (c == '[')
                text += '0';
        }
        text += '=';
        text += std::to_string(field.Min);
        SCOPED_TRACE(text);
        const ResultOf<Assignment> parsed = ParseAssignment(text, fields);
        EXPECT_TRUE(parsed) << kesh::cli::FailureText(parsed.Why());
        // A failed EXPECT does not stop the test, so the value is read only when there is one.
        if (parsed) {
            // Compares addresses and not contents: the parser must have picked this very row and
            // not another that also fits the path. It relies on WritableFields giving the same
            // table at each call.
            EXPECT_EQ(parsed.Value().Field, &field);
        }
    }
}

TEST_F(AssignmentTest, BadAssignmentsNameThemselvesAndTheReason)
{
    // Separates the ways a path can fail: a field that exists but may not be set, a name that does
    // not exist, a missing, surplus or too large index, a path that stops at a group of fields,
    // and broken syntax. The index 18446744073709551616 is 2 to the power 64. If it wrapped round
    // to 0 it would name a real player, so it must be refused as out of range.
    const struct {
        const char* Text;
        const char* Reason;
    } cases[] = {
        {"Players[0].Name=Bob", "read-only"},
        {"Players[0].Index=1", "read-only"},
        {"Players[0].HeroCount=1", "read-only"},
        {"Players[0].Heroes[0]=1", "read-only"},
        {"Title=X", "read-only"},
        {"Castles[0].TypeName=5", "read-only"},
        {"Players[0].Resources=5", "holds several fields"},
        {"Players[6].Resources.Gold=1", "index out of range"},
        {"Players[18446744073709551616].Resources.Gold=1", "index out of range"},
        {"Players.Resources.Gold=1", "needs an index"},
        {"Players[0].Resources.Gold[0]=1", "not a list"},
        {"Players[0].Resources.Silver=1", "unknown field Silver"},
        {"Nothing=1", "unknown field Nothing"},
        {"Players[-1].Resources.Gold=1", "malformed path"},
        {"Players[0]..Gold=1", "malformed path"},
        {"Players[0][1].Resources.Gold=1", "malformed path"},
        {" Players[0].Resources.Gold=1", "malformed path"},
        {"=1", "malformed path"},
        {"Players[0].Resources.Gold", "expected PATH=VALUE"},
        {"Heroes[0].SkillLevels[14]=1", "index out of range (0 to 13)"},
        {"Heroes[0].SkillOrder[0]=1", "read-only"},
        {"Heroes[0].SkillCount=1", "read-only"},
        {"Heroes[0].Spells[65]=1", "index out of range (0 to 64)"},
        {"Heroes[0].ArtifactNames[0]=1", "read-only"},
        {"Heroes[0].SpellNames=1", "needs an index"},
        {"Castles[72].Type=1", "index out of range"},
        {"Castles[0].ArmyCounts[5]=1", "index out of range"},
        {"Castles[0].GuildSlots[0]=1", "read-only"},
        {"Castles[0].TypeName=1", "read-only"},
        {"Castles[0].Name=1", "read-only"},
        {"Castles[0].Index=1", "read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // The good text in front makes sure that the failure names the text at fault and not
        // simply the first one.
        const std::vector<std::string> texts = {"Players[1].Resources.Gold=123", c.Text};
        // Only success or failure matters here, so the list of assignments is dropped in the
        // conversion to Result.
        const Result parsed = ParseAssignments(game_, texts);
        EXPECT_FALSE(parsed);
        const std::string& error = kesh::cli::FailureText(parsed.Why());
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the error begins with the text. Here the whole assignment is repeated, whereas a value
        // out of range is reported by its path alone.
        EXPECT_EQ(error.rfind(std::string(c.Text) + ": ", 0), 0u) << error;
        // The reason may stand anywhere after that, which leaves the wording around it free.
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    }
}

// A refusal of a huge text quotes its start and says how long it was, on one line.
TEST_F(AssignmentTest, AHugeAssignmentIsQuotedByItsStartAndLength)
{
    // At most 60 bytes are quoted. A value of 1 and 100 letters is cut after 60 and given as 101
    // bytes. In the third case the 60th byte is the first half of a character, so the cut falls at
    // 59; the total is 59 + 2 + 40 + 2 = 103 with the "=1". An unknown name is cut twice: the
    // assignment shows 10 bytes of path and 50 letters, the name itself 60 letters. A line break
    // is written as \x0A so that the message stays on one line.
    const struct {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"Heroes[0].Attack=" + std::string(5'000'000, '9'),
         "Heroes[0].Attack: must be an integer from 0 to 127, not " + std::string(60, '9') + "... (5000000 bytes in all)"},
        {"Heroes[0].Attack=1" + std::string(100, 'x'),
         "Heroes[0].Attack: must be an integer from 0 to 127, not \"1" + std::string(59, 'x') + "... (101 bytes in all)\""},
        // Never half a character: "é" is two bytes, the 60th and 61st.
        {std::string(59, 'a') + "\xC3\xA9" + std::string(40, 'b') + "=1",
         std::string(59, 'a') + "... (103 bytes in all): malformed path"},
        {"Heroes[0].Attack\n=1", "Heroes[0].Attack\\x0A=1: malformed path"},
        // The name of a field that does not exist is the user's text as well.
        {"Heroes[0]." + std::string(2000, 'Q') + "=1",
         "Heroes[0]." + std::string(50, 'Q') + "... (2012 bytes in all): unknown field " + std::string(60, 'Q') + "... (2000 bytes in all)"},
    };
    for (const auto& c : cases) {
        // Traces the message and not the text, which is five million bytes long in the first case.
        SCOPED_TRACE(c.Message);
        const std::vector<std::string> texts = {c.Text};
        EXPECT_EQ(kesh::cli::FailureText(ParseAssignments(game_, texts).Why()), c.Message);
    }
}

TEST_F(AssignmentTest, SkillLevelsKeepTheOrderNumbersAndCountInStep)
{
    // The hero starts with one skill, number 13, whose order number 4 and count 5 do not fit a
    // single skill. The assignments must replace them, not count on from them.
    HeroRecord& hero = game_.Heroes()[7];
    hero.SkillLevels = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    hero.SkillOrder = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    hero.SkillCount = 5;

    // Adds skills 7 and 1, in that order, and removes the only one there was.
    const std::vector<std::string> texts = {"Heroes[7].SkillLevels[7]=3", "Heroes[7].SkillLevels[1]=1",
                                            "Heroes[7].SkillLevels[13]=0"};
    const ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game_, texts);
    ASSERT_TRUE(parsed) << kesh::cli::FailureText(parsed.Why());
    const std::vector<Assignment>& assignments = parsed.Value();
    ApplyAssignments(game_, assignments);
    EXPECT_EQ(hero.SkillLevels, (SkillLevels{0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0}));
    // Skill 1 is number 1 and skill 7 is number 2, although the texts name skill 7 first: the
    // numbers of the new skills do not follow the order of the texts. The removed skill goes back
    // to 0, and the count is the two skills left.
    EXPECT_EQ(hero.SkillOrder, (SkillLevels{0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hero.SkillCount, 2);
}

TEST_F(AssignmentTest, SpellsTakeZeroOrOne)
{
    HeroRecord& hero = game_.Heroes()[2];
    hero.Spells[0] = 0;
    // A stored 2 is outside what an assignment accepts, but that limits only the new value. The
    // field can still be set to 0.
    hero.Spells[64] = 2;
    const std::vector<std::string> texts = {"Heroes[2].Spells[0]=1", "Heroes[2].Spells[64]=0"};
    const ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game_, texts);
    ASSERT_TRUE(parsed) << kesh::cli::FailureText(parsed.Why());
    const std::vector<Assignment>& assignments = parsed.Value();
    ApplyAssignments(game_, assignments);
    EXPECT_EQ(hero.Spells[0], 1);
    EXPECT_EQ(hero.Spells[64], 0);
}

// Artifacts come from the catalogue of the file's kind and change the primary skills as the
// artifacts dialog does.
struct ArtifactCase {
    const char* Name;
    // The extension decides which kind of game is built and so which catalogue applies.
    const char* File;
    std::vector<std::string> Texts;
    std::string Error; // the start of the reason; empty when accepted
    // Looked at only when the texts are accepted; the refused cases leave it empty.
    PrimarySkills After;
};

// Found by GoogleTest through the namespace of the case's type, and gives the name instead of the
// raw bytes.
void PrintTo(const ArtifactCase& c, std::ostream* out) { *out << c.Name; }

class ArtifactAssignment : public testing::TestWithParam<ArtifactCase> {};

TEST_P(ArtifactAssignment, FollowsTheKindsCatalogueAndBonuses)
{
    const ArtifactCase& c = GetParam();
    test::TempFolder folder;
    sample::WriteBytes(folder / c.File, sample::MakeSampleGame(KindFromName(c.File)));
    GameData game;
    ASSERT_TRUE(game.OpenPath((folder / c.File).string(), OpenMode::ReadOnly));
    HeroRecord& hero = game.Heroes()[0];
    hero.Artifacts = {6, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 83}; // Ultimate Crown, an unknown id
    // These are the skills as stored, with the crown's bonus already in them. Writing the
    // artifacts directly, as above, does not touch the skills, so they are set by hand.
    SetPrimarySkills(hero, {1, 2, 3, 4});
    const HeroRecord before = hero;

    const ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game, c.Texts);
    // The refused cases end here, before Value is read, as there is no list to read then.
    if (!c.Error.empty()) {
        EXPECT_FALSE(parsed);
        // The colon in front ties the expected words to the start of the reason, right after the
        // path.
        EXPECT_NE(kesh::cli::FailureText(parsed.Why()).find(": " + c.Error), std::string::npos) << kesh::cli::FailureText(parsed.Why());
        return;
    }
    ASSERT_TRUE(parsed) << kesh::cli::FailureText(parsed.Why());
    const std::vector<Assignment>& assignments = parsed.Value();
    ApplyAssignments(game, assignments);
    EXPECT_EQ(PrimarySkillsOf(hero), c.After);
    HeroRecord expected = before;
    // The second index of an assignment is the artifact's slot, the first being the hero.
    // "Heroes[0].Artifacts[13]=80" therefore puts 80 into slot 13 of the copy.
    for (const Assignment& assignment : assignments)
        expected.Artifacts[assignment.Indices[1]] = static_cast<std::uint8_t>(assignment.Value);
    // Only the artifacts are compared with the copy, because the primary skills are meant to
    // differ and have their own check above.
    EXPECT_EQ(hero.Artifacts, expected.Artifacts);
}

// Bonuses are netted over the batch before the floor at 0. Taking the crown off turns 1, 2, 3, 4
// into zeros, yet moving it to another slot keeps all four, which a floor after each step would
// lose. Replacing it by the sword gives 9 because the first skill loses 4 and gains 12. The
// unknown id 83 carries no bonus, so only the gain of artifact 80 shows. Artifact 88 is accepted
// in an expansion game, while 85 is a gap in that catalogue and 103 lies beyond it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtifactAssignment,
    testing::Values(
        ArtifactCase{"CrownTakenOff", "G.GM1", {"Heroes[0].Artifacts[0]=255"}, "", {0, 0, 0, 0}},
        ArtifactCase{"CrownMoved", "G.GM1", {"Heroes[0].Artifacts[0]=255", "Heroes[0].Artifacts[1]=6"}, "", {1, 2, 3, 4}},
        ArtifactCase{"CrownReplacedBySword", "G.GM1", {"Heroes[0].Artifacts[0]=1"}, "", {9, 0, 0, 0}},
        ArtifactCase{"UnknownIdReplaced", "G.GMC", {"Heroes[0].Artifacts[13]=80"}, "", {1, 2, 5, 6}},
        ArtifactCase{"ExpansionArtifactInExpansionGame", "G.GX2", {"Heroes[0].Artifacts[4]=88"}, "", {1, 7, 3, 4}},
        ArtifactCase{"BroachStopsAtZero", "G.GXC", {"Heroes[0].Artifacts[4]=89", "Heroes[0].Artifacts[5]=89"}, "", {1, 2, 0, 4}},
        ArtifactCase{"ExpansionArtifactInStandardCampaign", "G.GMC", {"Heroes[0].Artifacts[4]=102"}, "Standard Campaign has no artifact 102", {}},
        ArtifactCase{"GapInExpansionCampaign", "G.GXC", {"Heroes[0].Artifacts[4]=85"}, "Expansion Campaign has no artifact 85", {}},
        ArtifactCase{"AboveTheCatalogue", "G.GX1", {"Heroes[0].Artifacts[4]=103"}, "Expansion Game has no artifact 103", {}}),
    [](const testing::TestParamInfo<ArtifactCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh::cli
