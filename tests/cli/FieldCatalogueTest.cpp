// Every field of the records, one line each: set takes it within its rule and refuses the next
// value, dump shows what was set, diff names it by its path, and Review Changes by its caption.
// A field read only is changed in the record and still reaches dump, diff and Review Changes. A
// field worked out from another is dumped as set, while diff and Review Changes name the stored
// field that set wrote.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "SampleGame.h"
#include "cli/Assignment.h"
#include "cli/FailureText.h"
#include "overview/GameJson.h"
#include "savegame/CastleCatalogue.h"
#include "savegame/ChangeEdits.h"
#include "savegame/GameData.h"
#include "savegame/GameDiff.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/PlayerCatalogue.h"

namespace kesh::cli {
namespace {

// One row drives both parameterised tests. Before and After have to differ, because the diff
// between the two games must list the field. A null Range also picks the route: Put then writes
// into the record directly, and the second test expects the read-only refusal.
struct FieldCase {
    // Split needs a list name, a record number in brackets and then a dot. The same text also
    // serves as the left side of an assignment, the source of the JSON pointer and the test's
    // name.
    const char* Path;
    const char* Before;
    const char* After;
    // Review Changes' line after the subject's name; elements by their paths' numbers, as diff
    // shows them.
    const char* Words;
    // The values set takes, as it names them; none for a field read only.
    const char* Range;
    // The path diff names, where set writes the field another one is worked out from.
    const char* Diffed = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the path for a failing parameter.
// Without it the struct would be shown as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.Path;
}

// Some rows rest on derived values. Setting Level 2 and then 10 is expected to store Experience
// 1001 and then 13201, so that row names another path in Diffed. Buildings goes from 1 to 65,
// which adds the bit worth 64 and nothing else, so a single building changes. Garrison counts have
// two rows because the highest value depends on the slot: 32675 for slot 0, 32765 for slot 4.
constexpr FieldCase Cases[] = {
    {"Players[1].Heroes[2]", "3", "255", "Hero List Entry 2 3 -> empty", nullptr},
    {"Players[1].Castles[4]", "255", "7", "Castle List Entry 4 empty -> 7", nullptr},
    {"Players[1].Resources.Wood", "10", "-20", "Wood 10 -> -20", "-2147483648 to 2147483647"},
    {"Players[1].Resources.Mercury", "1", "2", "Mercury 1 -> 2", "-2147483648 to 2147483647"},
    {"Players[1].Resources.Ore", "1", "2", "Ore 1 -> 2", "-2147483648 to 2147483647"},
    {"Players[1].Resources.Sulfur", "1", "2", "Sulfur 1 -> 2", "-2147483648 to 2147483647"},
    {"Players[1].Resources.Crystal", "1", "2", "Crystal 1 -> 2", "-2147483648 to 2147483647"},
    {"Players[1].Resources.Gems", "1", "2", "Gems 1 -> 2", "-2147483648 to 2147483647"},
    {"Players[1].Resources.Gold", "5000", "99999", "Gold 5000 -> 99999", "-2147483648 to 2147483647"},
    {"Heroes[3].SpellPoints", "10", "32767", "Spell Points 10 -> 32767", "0 to 32767"},
    {"Heroes[3].Name", "Lord Zanux", "Kraeg", "Name \"Lord Zanux\" -> \"Kraeg\"", nullptr},
    {"Heroes[3].SeaMovement", "10", "20", "Sea Movement 10 -> 20", "0 to 32767"},
    {"Heroes[3].LandMovement", "10", "20", "Land Movement 10 -> 20", "0 to 32767"},
    {"Heroes[3].Experience", "1000", "2000000000", "Experience 1000 -> 2000000000", "0 to 2000000000"},
    {"Heroes[3].Level", "2", "10", "Experience 1001 -> 13201", "1 to 75", "Heroes[3].Experience"},
    {"Heroes[3].Attack", "3", "5", "Attack Skill 3 -> 5", "0 to 127"},
    {"Heroes[3].Defense", "3", "5", "Defense Skill 3 -> 5", "0 to 127"},
    {"Heroes[3].SpellPower", "3", "5", "Spell Power 3 -> 5", "0 to 127"},
    {"Heroes[3].Knowledge", "3", "5", "Knowledge 3 -> 5", "0 to 127"},
    {"Heroes[3].ArmyTypes[1]", "10", "255", "Army Slot 1 Crusader -> empty", "0 to 65, or 255"},
    {"Heroes[3].ArmyCounts[4]", "-1", "7", "Army Slot 4 Count -1 -> 7", "-1 to 32767"},
    {"Heroes[3].SkillLevels[7]", "1", "3", "Wisdom Basic -> Expert", "0 to 3"},
    {"Heroes[3].SkillOrder[13]", "0", "4", "Estates Order 0 -> 4", nullptr},
    {"Heroes[3].SkillCount", "1", "2", "Skill Count 1 -> 2", nullptr},
    {"Heroes[3].Spells[3]", "0", "1", "Spell Chain Lightning not in book -> in book", "0 to 1"},
    {"Heroes[3].Artifacts[13]", "12", "255", "Artifact Slot 13 Medal Of Valor -> empty", "0 to 255"},
    {"Castles[7].Type", "5", "4", "Castle Type Necromancer -> Wizard", "0 to 5"},
    {"Castles[7].ArmyTypes[0]", "255", "10", "Garrison Slot 0 empty -> Crusader", "0 to 65, or 255"},
    {"Castles[7].ArmyCounts[0]", "5", "32675", "Garrison Slot 0 Count 5 -> 32675", "0 to 32675"},
    {"Castles[7].ArmyCounts[4]", "5", "32765", "Garrison Slot 4 Count 5 -> 32765", "0 to 32765"},
    {"Castles[7].Buildings", "1", "65", "Castle not built -> built", "0 to 4294967295"},
    {"Castles[7].MageGuildLevel", "1", "4", "Mage Guild Level One -> Level Four", "0 to 5"},
    {"Castles[7].GuildSlots[5]", "2", "3", "Guild Slots 5 2 -> 3", nullptr},
    {"Castles[7].Name", "Goldmoor", "", "Name \"Goldmoor\" -> \"\"", nullptr},
};

// "Heroes[3].ArmyTypes[1]" as its list, record, field and element.
struct Parts {
    std::string List;
    std::size_t Record = 0;
    std::string Field;
    // Stays 0 for a field without brackets; PutInRecord passes it on for any field that is not
    // text.
    std::size_t Element = 0;
};

// Takes well-formed paths and does no checking of its own. The first dot ends the record part, so
// "Players[1].Resources.Wood" keeps "Resources.Wood" as its field, which is how the catalogue
// entry's Path is compared.
Parts Split(std::string_view path)
{
    Parts parts;
    const std::size_t open = path.find('[');
    const std::size_t dot = path.find('.');
    parts.List = std::string(path.substr(0, open));
    // The 2 stands for the two brackets. In "Heroes[3].ArmyTypes[1]" the bracket is at 6 and the
    // dot at 9, so 9 - 6 - 2 leaves one character, "3".
    parts.Record = std::stoul(std::string(path.substr(open + 1, dot - open - 2)));
    std::string_view field = path.substr(dot + 1);
    if (const std::size_t bracket = field.find('['); bracket != std::string_view::npos) {
        // std::stoul stops at the first character that is not a digit, so "1]" gives 1. The number
        // has to be read before the next line cuts the brackets off.
        parts.Element = std::stoul(std::string(field.substr(bracket + 1)));
        field = field.substr(0, bracket);
    }
    parts.Field = std::string(field);
    return parts;
}

// A field that set does not take, written into the record as a program that changed the file
// would have written it.
template <class Catalogue, class Record>
void PutInRecord(const Catalogue& entries, Record& record, const Parts& parts, const std::string& value)
{
    // A linear search by field name; the return after the write means that the failure below is
    // reached when no entry matched.
    for (const auto& entry : entries) {
        if (entry.Path != parts.Field)
            continue;
        // Text is written whole and ignores the element, while a number goes through std::stoll,
        // which throws on text that does not start with one.
        if (entry.IsText())
            entry.WriteText(record, value);
        else
            entry.Write(record, parts.Element, std::stoll(value));
        return;
    }
    ADD_FAILURE() << "no field " << parts.Field;
}

// GoogleTest builds a new fixture for each test, so no row sees what another row wrote.
class FieldCatalogueTest : public ::testing::TestWithParam<FieldCase> {
protected:
    void SetUp() override
    {
        game_.PrepareFile("/saves/G.GX1");
        ASSERT_TRUE(game_.ParseImage(sample::MakeSampleGame(FileKind::ExpansionGame)).Ok());
    }

    // Sends the value through the command's own parser where set takes the field, otherwise
    // straight into the record. A failed ASSERT here leaves Put but not the calling test.
    void Put(const char* value)
    {
        const FieldCase& field = GetParam();
        if (field.Range != nullptr) {
            const std::vector<std::string> texts = {std::string(field.Path) + "=" + value};
            ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game_, texts);
            ASSERT_TRUE(parsed) << FailureText(parsed.Why());
            // Applied after the parse has succeeded, so a refused value never reaches game_.
            ApplyAssignments(game_, parsed.Value());
            return;
        }
        // Players and Heroes are matched by name, and the last branch takes whatever remains as
        // Castles.
        const Parts parts = Split(field.Path);
        if (parts.List == "Players")
            PutInRecord(PlayerCatalogue, game_.Players()[parts.Record], parts, value);
        else if (parts.List == "Heroes")
            PutInRecord(HeroCatalogue, game_.Heroes()[parts.Record], parts, value);
        else
            PutInRecord(CastleCatalogue, game_.Castles()[parts.Record], parts, value);
    }

    // Gives an empty string for an accepted value and the message for a refused one. It parses
    // without applying, so a test can try several values in a row.
    std::string Refusal(const std::string& value)
    {
        const std::vector<std::string> texts = {std::string(GetParam().Path) + "=" + value};
        const ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game_, texts);
        return parsed ? std::string() : FailureText(parsed.Why());
    }

    GameData game_;
};

// A dot or an opening bracket becomes a slash and a closing bracket is dropped:
// "Heroes[3].ArmyTypes[1]" turns into "/Heroes/3/ArmyTypes/1".
Json::json_pointer PointerOf(std::string path)
{
    std::string pointer = "/";
    for (const char c : path) {
        if (c == '.' || c == '[')
            pointer += '/';
        else if (c != ']')
            pointer += c;
    }
    return Json::json_pointer(pointer);
}

TEST_P(FieldCatalogueTest, GoesThroughSetDumpDiffAndReview)
{
    const FieldCase& field = GetParam();
    Put(field.Before);
    // The earlier state is taken by saving game_ and parsing the image again, so the Before value
    // must also survive being written to the file's format. This has to happen between the two Put
    // calls.
    GameData before;
    before.PrepareFile("/saves/G.GX1");
    ASSERT_TRUE(before.ParseImage(game_.SavedImage()).Ok());
    Put(field.After);

    const Json shown = GameToJson(game_).at(PointerOf(field.Path));
    // The dump holds names as strings and the other fields as numbers, so After is compared as
    // text or converted first.
    if (shown.is_string())
        EXPECT_EQ(shown.get<std::string>(), field.After);
    else
        EXPECT_EQ(shown.get<long long>(), std::stoll(field.After));

    const std::vector<FieldChange> changes = CompareGames(before, game_);
    const std::string diffed = field.Diffed != nullptr ? field.Diffed : field.Path;
    const auto change = std::find_if(changes.begin(), changes.end(), [&](const FieldChange& c) { return c.Path == diffed; });
    ASSERT_NE(change, changes.end()) << "diff does not list " << diffed;
    std::vector<std::string> lines;
    // All changes are grouped, and an edit may give several lines, so the expected words are
    // searched for among all of them.
    for (const ChangeEdit& edit : GroupEdits(changes)) {
        for (std::string& line : DescribeEdit(edit, game_))
            lines.push_back(std::move(line));
    }
    // The colon ties the words to the end of the subject's name and ends_with ties them to the end
    // of the line, so a longer caption with the same ending does not match.
    const std::string words = ": " + std::string(field.Words);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.ends_with(words); }))
        << "Review Changes says " << (lines.empty() ? std::string() : lines.front());
}

TEST_P(FieldCatalogueTest, SetTakesItsRuleAndRefusesTheNextValue)
{
    const FieldCase& field = GetParam();
    if (field.Range == nullptr) {
        EXPECT_EQ(Refusal("0"), std::string(field.Path) + "=0: read-only");
        return;
    }
    const std::string range = field.Range;
    // For "0 to 65, or 255" the text starts at 5 and the comma is at 7, giving "65". Without a
    // comma, find returns npos and the huge length is cut at the end of the string.
    const std::string highest = range.substr(range.find(" to ") + 4, range.find(',') - range.find(" to ") - 4);
    const std::string lowest = range.substr(0, range.find(' '));
    EXPECT_EQ(Refusal(highest), "");
    EXPECT_EQ(Refusal(lowest), "");
    // Worked out in 64 bits, so the step past 2147483647 or 4294967295 does not overflow. For an
    // army type it gives 66, which lies between the range and the extra value 255.
    const std::string past = std::to_string(std::stoll(highest) + 1);
    EXPECT_EQ(Refusal(past), std::string(field.Path) + ": must be an integer from " + range + ", not " + past);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FieldCatalogueTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<FieldCase>& info) {
                             std::string name = info.param.Path;
                             // Test names may hold letters, digits and underscores, so
                             // "Heroes[3].Level" becomes "Heroes3Level". They must also be unique,
                             // which rules out two rows with the same path.
                             std::erase_if(name, [](char c) { return c == '[' || c == ']' || c == '.'; });
                             return name;
                         });

// A field added to a catalogue needs its line above, a worked-out one too.
template <class Catalogue>
void ExpectEveryStoredFieldHasACase(const Catalogue& entries, std::string_view list)
{
    for (const auto& entry : entries) {
        // Skips entries that are neither stored in the file nor worked out from another field.
        if (!entry.InFile() && entry.Use != FieldUse::WorkedOut)
            continue;
        // Elements are not compared, so one row for ArmyTypes[1] covers the whole array.
        const bool found = std::any_of(std::begin(Cases), std::end(Cases), [&](const FieldCase& c) {
            const Parts parts = Split(c.Path);
            return parts.List == list && parts.Field == entry.Path;
        });
        EXPECT_TRUE(found) << list << " " << entry.Path << " has no line";
    }
}

TEST(FieldCatalogue, EveryStoredFieldHasALine)
{
    ExpectEveryStoredFieldHasACase(PlayerCatalogue, "Players");
    ExpectEveryStoredFieldHasACase(HeroCatalogue, "Heroes");
    ExpectEveryStoredFieldHasACase(CastleCatalogue, "Castles");
}

} // namespace
} // namespace kesh::cli
