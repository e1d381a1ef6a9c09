/*
 * Exports game overviews as CSV, JSON and HTML and reads each result back with a separate reader:
 * ReadCsv, the JSON library or the xmllint program. Most tests run once for each of four kinds of
 * save file, on an overview made from a sample game whose first hero has a name full of characters
 * that need escaping. Others build small overviews by hand to check formula-like text and the byte
 * order mark. The last steps compare parsed values and not raw text, so quoting may change as long
 * as the meaning stays.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <nlohmann/json.hpp>

#include "CsvReader.h"
#include "SampleGame.h"
#include "game/Resource.h"
#include "overview/ExportWriters.h"
#include "savegame/GameData.h"

namespace kesh {
namespace {

using Json = nlohmann::json;

// Every character that CSV, JSON or XML must escape, in a hero's 13-byte name field.
constexpr char AwkwardName[] = "Q,\"r\"<&>\r\n'\x01\xE9";
// The same name as the exports must give it: the single byte E9 becomes the two UTF-8 bytes C3 A9,
// and the rest is unchanged.
const std::string AwkwardUtf8 = "Q,\"r\"<&>\r\n'\x01\xC3\xA9";

struct KindCase {
    FileKind Kind;
    const char* File;
};

class ExportWritersTest : public testing::TestWithParam<KindCase> {
protected:
    void SetUp() override
    {
        GameData game;
        // The path only names the game, whose bytes come from memory below. The exports must show
        // the file name alone, A.GM1 and not /saves/A.GM1.
        game.PrepareFile(std::string("/saves/") + GetParam().File);
        ASSERT_TRUE(game.ParseImage(sample::MakeSampleGame(GetParam().Kind)).Ok());
        game.Heroes()[0].Name.fill(0);
        // Leaves out the literal's ending zero: the 13 characters fill the field completely, so
        // the name has to end where the field does.
        std::memcpy(game.Heroes()[0].Name.data(), AwkwardName, sizeof AwkwardName - 1);
        games_.push_back(OverviewOf(game));
        // A fatal failure here skips the test body, so the tests may use the first game and its
        // first hero without checking.
        ASSERT_FALSE(games_[0].Rows(OverviewTable::Heroes).empty());
    }

    std::vector<GameOverview> games_;
};

TEST_P(ExportWritersTest, CsvReadsBackCellForCell)
{
    for (const OverviewTable table : OverviewTables) {
        std::string text;
        WriteCsv(text, games_, table, false);

        const auto records = test::ReadCsv(text);
        ASSERT_TRUE(records) << text;
        const auto& rows = games_[0].Rows(table);
        // One record more than there are rows, for the column names at the top.
        ASSERT_EQ(records->size(), rows.size() + 1);
        EXPECT_EQ((*records)[0], std::vector<std::string>(ColumnNames(table).begin(), ColumnNames(table).end()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::vector<std::string> cells;
            for (const OverviewCell& cell : rows[r].Cells)
                cells.push_back(CellText(cell));
            EXPECT_EQ((*records)[r + 1], cells) << TableTitle(table) << " row " << r;
        }
    }
    std::string heroes;
    WriteCsv(heroes, games_, OverviewTable::Heroes, false);
    // Record 0 is the header, so this is the first hero's name. Its line break must stay inside
    // one quoted field and not start a new record.
    EXPECT_EQ((*test::ReadCsv(heroes))[1][0], AwkwardUtf8);
}

TEST_P(ExportWritersTest, JsonReadsBackWithNumbersAsNumbers)
{
    std::string text;
    WriteJson(text, games_, {});

    const Json json = Json::parse(text);
    // The pieces join into one array entry with the File and Scenario keys. The scenario name is
    // pasted in as it is, so it must need no JSON escaping.
    EXPECT_EQ(json["Games"], Json::parse(R"([{"File":")" + std::string(GetParam().File) + R"(","Scenario":")" +
                                         games_[0].ScenarioName + R"("}])"));
    for (const OverviewTable table : OverviewTables) {
        const auto& rows = games_[0].Rows(table);
        const Json& list = json[std::string(TableTitle(table))];
        ASSERT_EQ(list.size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Index is the row's own position in the game, not its place in the exported list.
            Json expected = {{"Index", rows[r].Position}};
            for (std::size_t c = 0; c < rows[r].Cells.size(); ++c) {
                std::string key(ColumnNames(table)[c]);
                // Keys are the column names without spaces: a column called A B has the key AB.
                std::erase(key, ' ');
                // Lists are arrays, whose entries JsonListsAreArraysOfObjects looks at.
                std::visit(
                    [&]<typename Value>(const Value& value) {
                        // Numbers and text must match by value and type, so a number written as a
                        // string fails. For a list only the shape is checked: an array of the
                        // right length is copied into the expected row. Otherwise the key stays
                        // out of it and the comparison below fails.
                        if constexpr (std::is_same_v<Value, std::int64_t> || std::is_same_v<Value, std::string>)
                            expected[key] = value;
                        else if (list[r][key].is_array() && list[r][key].size() == value.size())
                            expected[key] = list[r][key];
                    },
                    rows[r].Cells[c]);
            }
            EXPECT_EQ(list[r], expected);
        }
    }
    EXPECT_EQ(json["Heroes"][0]["Name"], AwkwardUtf8);
    EXPECT_TRUE(json["Heroes"][0]["Experience"].is_number_integer());
}

TEST_P(ExportWritersTest, JsonListsAreArraysOfObjects)
{
    GameOverview& game = games_[0];
    game.Tables[static_cast<std::size_t>(OverviewTable::Heroes)].resize(1);
    std::vector<OverviewCell>& cells = game.Tables[static_cast<std::size_t>(OverviewTable::Heroes)][0].Cells;
    // Replaces three cells by known lists, so the expected text does not hang on what the sample
    // game holds.
    cells[static_cast<std::size_t>(HeroColumn::Skills)] = SkillList{{"Navigation", "Advanced"}, {"Wisdom", "Expert"}};
    cells[static_cast<std::size_t>(HeroColumn::Army)] = TroopList{{"Orc", 10}, {"Pikeman", -1}};
    cells[static_cast<std::size_t>(HeroColumn::Artifacts)] = ArtifactList{{"Magic Book"}};

    std::string text;
    WriteJson(text, games_, {});

    const Json hero = Json::parse(text)["Heroes"][0];
    EXPECT_EQ(hero["Skills"], Json::parse(R"([{"Skill":"Navigation","Level":"Advanced"},{"Skill":"Wisdom","Level":"Expert"}])"));
    // A count of -1 is passed on as a number like any other.
    EXPECT_EQ(hero["Army"], Json::parse(R"([{"Creature":"Orc","Count":10},{"Creature":"Pikeman","Count":-1}])"));
    EXPECT_EQ(hero["Artifacts"], Json::parse(R"([{"Artifact":"Magic Book"}])"));
}

TEST_P(ExportWritersTest, SeveralGamesPutTheFileFirstInEveryRow)
{
    games_.push_back(games_[0]);
    games_[1].File = "other/B\xFF.GM1"; // not UTF-8, as a path may be
    // Only this table is asked for, so the JSON must have no Heroes key at all.
    const std::array<OverviewTable, 1> castles = {OverviewTable::Castles};

    std::string csv;
    WriteCsv(csv, games_, OverviewTable::Castles, true);
    std::string json;
    WriteJson(json, games_, {castles, true});

    const auto records = *test::ReadCsv(csv);
    const std::size_t perGame = games_[0].Rows(OverviewTable::Castles).size();
    ASSERT_EQ(records.size(), 1 + 2 * perGame);
    EXPECT_EQ(records[0][0], "File");
    EXPECT_EQ(records[1][0], GetParam().File);
    // The first game's rows fill records 1 to perGame, so the second game starts here. The byte
    // FF, which UTF-8 cannot hold, has become U+FFFD.
    EXPECT_EQ(records[1 + perGame][0], "other/B\xEF\xBF\xBD.GM1");
    const Json parsed = Json::parse(json);
    EXPECT_FALSE(parsed.contains("Heroes"));
    ASSERT_EQ(parsed["Castles"].size(), 2 * perGame);
    EXPECT_EQ(parsed["Castles"][perGame]["File"], "other/B\xEF\xBF\xBD.GM1");
    // The plain Json type sorts its keys, so only the ordered one can show which key was written
    // first.
    EXPECT_EQ(nlohmann::ordered_json::parse(json)["Castles"][perGame].begin().key(), "File");
}

// A game with one player, whose name is the text under test and whose gold is -5.
GameOverview PlayerGame(const std::string& file, const std::string& player)
{
    GameOverview game{file, "Scenario", {}};
    OverviewRow row{0, {player}};
    // The first resource gets -5 and the others 0. With the file column in front, a CSV row then
    // reads file, player, -5, 0 and so on.
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        row.Cells.emplace_back(std::int64_t{i == 0 ? -5 : 0});
    game.Tables[static_cast<std::size_t>(OverviewTable::Players)].push_back(row);
    return game;
}

struct FormulaCase {
    const char* Name;
    std::string Text;
    std::string Read; // the cell as a spreadsheet gets it
};

class CsvFormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(CsvFormulaTest, TextThatASpreadsheetWouldRunIsWrittenAsText)
{
    // The text is used both as the player's name and as the start of the file's name, because both
    // reach a spreadsheet as cells.
    const std::vector<GameOverview> games = {PlayerGame(GetParam().Text + ".GM1", GetParam().Text)};
    std::string text;
    WriteCsv(text, games, OverviewTable::Players, true);

    const auto records = test::ReadCsv(text);
    ASSERT_TRUE(records) << text;
    ASSERT_EQ(records->size(), 2u);
    const std::vector<std::string>& row = (*records)[1];
    EXPECT_EQ(row[0], GetParam().Read + ".GM1") << "the file's name is text too";
    EXPECT_EQ(row[1], GetParam().Read);
    EXPECT_EQ(row[2], "-5") << "a negative number is a number, not a formula";
}

// The first character decides: equals, plus, minus, at, tab and carriage return get an apostrophe
// in front. The last two cases must stay as they are, since a sign further in does no harm and a
// leading apostrophe is not doubled.
INSTANTIATE_TEST_SUITE_P(
    Cells, CsvFormulaTest,
    testing::Values(FormulaCase{"Equals", "=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"}, FormulaCase{"Plus", "+1", "'+1"},
                    FormulaCase{"Minus", "-1+2", "'-1+2"}, FormulaCase{"At", "@SUM(A1)", "'@SUM(A1)"},
                    FormulaCase{"Tab", "\t=1", "'\t=1"}, FormulaCase{"CarriageReturn", "\r=1", "'\r=1"},
                    FormulaCase{"InsideOnly", "a=b-c", "a=b-c"}, FormulaCase{"Apostrophe", "'quoted", "'quoted"}),
    [](const testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.Name); });

TEST(CsvByteOrderMark, StartsTheTextOnlyWhenChosen)
{
    const std::vector<GameOverview> games = {PlayerGame("A.GM1", "Blue"), PlayerGame("B.GM1", "Red")};
    const std::array<OverviewTable, 1> players = {OverviewTable::Players};
    for (const bool mark : {false, true}) {
        std::string text;
        WriteCsv(text, games, {players, true, mark});
        const std::string_view bom = "\xEF\xBB\xBF";
        EXPECT_EQ(text.starts_with(bom), mark) << text;
        // ReadCsv does not skip a mark but would read it as part of the first column's name, so it
        // is cut off here.
        const auto records = test::ReadCsv(mark ? text.substr(bom.size()) : text);
        ASSERT_TRUE(records) << text;
        // One header and one player from each of the two games.
        EXPECT_EQ(records->size(), 3u);
        EXPECT_EQ((*records)[0][0], "File");
        // The search begins at 1, past the mark that may stand at 0, so a mark before the second
        // game's rows would be found.
        EXPECT_EQ(text.find(bom, 1), std::string::npos) << "one mark, at the start";
    }
    std::string json;
    // Asks for the mark as well, to show that JSON ignores the choice.
    WriteJson(json, games, {players, true, true});
    EXPECT_TRUE(json.starts_with('{')) << "JSON never starts with a mark";
}

std::string NumberedFile(std::size_t number)
{
    std::string name = "G";
    name += std::to_string(number);
    name += ".GM1";
    return name;
}

TEST_P(ExportWritersTest, ManyGamesAddedOneByOneReadBackWhole)
{
    // Enough games for each table's rows to fill several of the builder's pieces.
    constexpr std::size_t Games = 400;
    ExportBuilder json(ExportFormat::Json, {OverviewTables, true});
    ExportBuilder csv(ExportFormat::Csv, {OverviewTables, true});
    for (std::size_t g = 0; g < Games; ++g) {
        // A copy, so that each game gets its own file name and the fixture's game stays as it was.
        GameOverview game = games_[0];
        game.File = NumberedFile(g);
        json.Add(game);
        csv.Add(game);
    }
    std::string jsonText;
    json.Finish([&](std::string_view piece) { jsonText += piece; });
    std::string csvText;
    csv.Finish([&](std::string_view piece) { csvText += piece; });
    // Over 3 MiB of text, so the check cannot pass on an export too small to be split.
    ASSERT_GT(jsonText.size(), std::size_t{3} << 20);

    const Json parsed = Json::parse(jsonText);
    ASSERT_EQ(parsed["Games"].size(), Games);
    for (const OverviewTable table : OverviewTables) {
        const std::size_t perGame = games_[0].Rows(table).size();
        const Json& rows = parsed[std::string(TableTitle(table))];
        ASSERT_EQ(rows.size(), Games * perGame) << TableTitle(table);
        // A kind may have no rows in some table, and an empty array has no last entry. Where there
        // are rows, the last one must come from game 399, the last added.
        if (perGame > 0) {
            EXPECT_EQ(rows.back()["File"], NumberedFile(Games - 1));
        }
    }
    // CSV holds the first table only.
    const auto records = test::ReadCsv(csvText);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 1 + Games * games_[0].Rows(OverviewTables[0]).size());
}

// The page is read back by xmllint, which only the Linux build has.
#ifndef _WIN32
// Runs xmllint on the page; its output, or none when it finds the page not well-formed.
std::optional<std::string> XmlLint(const std::string& page, const std::string& arguments)
{
    // The process number keeps test processes that run at the same time from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kesh-export-" + std::to_string(::getpid()) + ".html");
    // The unnamed stream closes at the end of this statement, so the page is fully on disk before
    // xmllint opens it.
    std::ofstream(file, std::ios::binary) << page;
    // The arguments pass through the shell, so callers put their XPath expressions in single
    // quotes.
    FILE* pipe = ::popen(("xmllint " + arguments + " '" + file.string() + "' 2>/dev/null").c_str(), "r");
    std::string output;
    char buffer[4096];
    // Reads to the end before closing the pipe, or xmllint could fail while still writing.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = ::pclose(pipe);
    std::filesystem::remove(file);
    if (status != 0)
        return std::nullopt;
    // Drops the line end xmllint puts after a result, so that a count compares equal to plain
    // digits.
    if (output.ends_with('\n'))
        output.pop_back();
    return output;
}

TEST_P(ExportWritersTest, HtmlIsOneWellFormedPageWithEveryRow)
{
    std::string page;
    WriteHtml(page, games_, {});

    // With --noout nothing is printed, and the empty text still counts as success; only a failed
    // run gives none.
    ASSERT_TRUE(XmlLint(page, "--noout")) << page.substr(0, 2000);
    std::size_t rows = 0;
    for (const OverviewTable table : OverviewTables)
        rows += games_[0].Rows(table).size();
    // Counts the rows in table bodies, so header rows stay out. Matching by local-name finds the
    // elements in whatever namespace the page uses, where a plain name in XPath finds only those
    // without one.
    EXPECT_EQ(XmlLint(page, "--xpath 'count(//*[local-name()=\"tbody\"]/*[local-name()=\"tr\"])'"), std::to_string(rows));
    EXPECT_EQ(XmlLint(page, "--xpath 'string(//*[local-name()=\"h1\"])'"), GetParam().File);
    // XML reads a CR LF as one line feed; the control character becomes U+FFFD.
    EXPECT_EQ(XmlLint(page, "--xpath 'string((//*[local-name()=\"td\"])[1])'"), "Q,\"r\"<&>\n'\xEF\xBF\xBD\xC3\xA9");
    EXPECT_NE(page.find("@media print"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    // The search starts at the head, so a namespace address on the html element before it is not
    // counted.
    EXPECT_EQ(page.find("http://", page.find("<head>")), std::string::npos) << "the page needs nothing from outside";
}
#endif

INSTANTIATE_TEST_SUITE_P(Kinds, ExportWritersTest,
                         testing::Values(KindCase{FileKind::StandardGame, "A.GM1"},
                                         KindCase{FileKind::StandardCampaign, "A.GMC"},
                                         KindCase{FileKind::ExpansionGame, "A.GX1"},
                                         KindCase{FileKind::ExpansionCampaign, "A.GXC"}),
                         [](const testing::TestParamInfo<KindCase>& info) {
                             // Cuts off "A." and leaves GM1, GMC, GX1 or GXC, as a test name may
                             // not hold a dot.
                             return std::string(info.param.File).substr(2);
                         });

} // namespace
} // namespace kesh
