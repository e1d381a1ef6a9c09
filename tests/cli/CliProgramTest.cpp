/*
 * Runs the built command-line programs as child processes on sample saved games in a temporary
 * folder, and checks exit status, output, error text and the bytes left on disk. The fixture
 * writes a standard game before a test begins; Start launches a program, Finish waits for it and
 * then reads its output files, and Run does both. Tests of writing copy original_, patch the copy
 * at offsets from layout_ and compare the whole file, so a stray change anywhere in it fails as
 * well. A test that alters original_ first has to write it to disk again. Two parameterized suites
 * at the end reuse the fixture.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "SampleGame.h"
#include "TempGame.h"
#include "cli/Assignment.h"
#include "overview/GameJson.h"
#include "game/CastleBuildings.h"
#include "savegame/ProgramWords.h"
#include "savegame/CastleEdits.h"
#include "savegame/GameData.h"
#include "savegame/SaveLayout.h"

namespace kesh::cli {
namespace {

// What a finished program left behind. Status stays -1 when the program did not start or did not
// exit by itself, a value that no test here expects, so such a run fails its status check.
struct Outcome {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Binary mode keeps the line ends as the program wrote them, so a test can tell "\n" from "\r\n".
// A file that cannot be opened gives an empty text, the same as an empty file.
std::string TextOfFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Counts newline characters, not pieces of text: "a\nb" counts as 1 and "a" as 0. A message that
// must be one line therefore has to end its line to pass a check for 1.
std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// googletest makes a new fixture object for each test, so the folder, the sample bytes, the chosen
// program and the count of starts begin afresh, and no test sees what another one wrote.
class CliProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        // original_ mirrors what is on disk in Game(). A test that needs other starting bytes
        // changes original_ and calls WriteBytes again; if it changed just one of the two, its
        // comparison with the file would fail for the wrong reason.
        original_ = sample::MakeSampleGame(FileKind::StandardGame);
        // A partly uncovered puzzle, so that uncovering it changes bytes.
        for (std::size_t i = 0; i < PuzzleSize; ++i)
            original_[static_cast<std::size_t>(layout_.PuzzleOffset) + i] = i < 10 ? 1 : 0;
        sample::WriteBytes(Game(), original_);
    }

    // The extension matters, since the program takes the kind of game from the file's name. The
    // backup of G.GM1 is G.bak as long as no other game in the folder is named G;
    // BackupsOfGamesOfOneNameAreKeptApart shows the names used otherwise.
    std::filesystem::path Game() const { return folder_ / "G.GM1"; }
    std::filesystem::path Backup() const { return folder_ / "G.bak"; }

    // Runs the program with its output sent to files of the test's folder.
    Outcome Run(std::vector<std::string> arguments) { return Finish(Start(std::move(arguments))); }

    // A running program together with the files it writes to. Keeping the paths here lets Finish
    // read the right output even when another program was started in between, as
    // ConcurrentEditsLoseNothing does.
    struct Started {
        test::ChildProcess Child;
        std::filesystem::path Out;
        std::filesystem::path Err;
    };

    // Starts the program without waiting for it. Each start has output files of its own: no
    // program writes where one before it did, which may not have let go of its files yet.
    Started Start(std::vector<std::string> arguments, std::optional<std::filesystem::path> out = std::nullopt)
    {
        // The count goes up before it is used, so the first start writes stdout1.txt and
        // stderr1.txt. When a caller gives its own output path, the error file is still numbered.
        const std::string number = std::to_string(++starts_);
        Started started{{}, out.value_or(folder_ / ("stdout" + number + ".txt")), folder_ / ("stderr" + number + ".txt")};
        started.Child = test::StartChild(program_, arguments, started.Out, started.Err);
        // A fatal assertion can stand only in a function that returns void, so this records the
        // failure and goes on. Finish then sees the Id of -1 and returns an Outcome whose Status
        // is -1.
        if (started.Child.Id == -1)
            ADD_FAILURE() << "cannot start " << program_ << ": " << started.Child.Failure;
        return started;
    }

    // Waits before it reads, since the output is complete only once the program has ended. It must
    // be called once for each Started, because WaitChild uses the process up.
    Outcome Finish(const Started& started) const
    {
        Outcome outcome;
        if (started.Child.Id == -1)
            return outcome;
        outcome.Status = test::WaitChild(started.Child);
        // A device (an output that is always full) would be read without end.
        if (std::filesystem::is_regular_file(started.Out))
            outcome.Out = TextOfFile(started.Out);
        outcome.Err = TextOfFile(started.Err);
        return outcome;
    }

    // Not a constant: tests of the sample maker point it at KESH_MAKE_SAMPLE_PATH, and Start reads
    // it anew each time. A change lasts until the test ends.
    const char* program_ = KESH_CLI_PATH;
    test::TempFolder folder_;
    // Offsets of a standard game. They do not serve for the expansion and campaign games that some
    // tests write, whose bytes are compared whole or read through GameData instead.
    SaveLayout layout_ = *LayoutFor(FileKind::StandardGame);
    std::vector<std::uint8_t> original_;
    int starts_ = 0;
};

// The expected JSON is made in this process from the same file, by GameToJson. Both sides are
// compared as parsed values, so spacing and line breaks in the program's output do not count.
TEST_F(CliProgramTest, DumpPrintsTheGameAndChangesNothing)
{
    const Outcome outcome = Run({"dump", Game().string()});

    EXPECT_EQ(outcome.Status, 0) << outcome.Err;
    EXPECT_EQ(outcome.Err, "");
    GameData game;
    ASSERT_TRUE(game.OpenPath(Game().string(), OpenMode::ReadOnly));
    EXPECT_EQ(Json::parse(outcome.Out), GameToJson(game));
    EXPECT_EQ(test::ReadBytes(Game()), original_);
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

// The values try the edges of a signed 4-byte amount: a negative number and the largest one,
// 2147483647. Two assignments go to one player and one to another, so a mixed-up player offset
// would show.
TEST_F(CliProgramTest, SetWritesTheAmountsInPlace)
{
    const Outcome outcome = Run({"set", Game().string(), "Players[2].Resources.Gold=50000",
                                 "Players[5].Resources.Wood=-7", "Players[2].Resources.Gems=2147483647"});

    EXPECT_EQ(outcome.Status, 0) << outcome.Err;
    EXPECT_EQ(outcome.Err, "");
    std::vector<std::uint8_t> expected = original_;
    // The amounts begin 139 bytes into a player's record and take 4 bytes each: Wood is at +0,
    // Gems at +20 and Gold at +24.
    test::PutNumber(expected, layout_.PlayerOffset(2) + 139 + 24, 4, 50000);
    test::PutNumber(expected, layout_.PlayerOffset(5) + 139, 4, -7);
    test::PutNumber(expected, layout_.PlayerOffset(2) + 139 + 20, 4, 2147483647);
    EXPECT_EQ(test::ReadBytes(Game()), expected);
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

// Fields of 1, 2 and 4 bytes in three heroes, among them hero 0 and hero 53, so that both the
// offset of a record and the width of a field are tried.
TEST_F(CliProgramTest, SetWritesHeroFieldsInPlace)
{
    const Outcome outcome = Run({"set", Game().string(), "Heroes[3].Attack=12", "Heroes[3].ArmyTypes[4]=255",
                                 "Heroes[53].Experience=2000000000", "Heroes[0].ArmyCounts[1]=-1"});

    EXPECT_EQ(outcome.Status, 0) << outcome.Err;
    std::vector<std::uint8_t> expected = original_;
    test::PutNumber(expected, layout_.HeroOffset(3) + static_cast<std::size_t>(layout_.HeroPrimarySkillsAt), 1, 12);
    // The army is five type bytes followed by 2-byte counts. ArmyTypes[4] is therefore at +4, and
    // ArmyCounts[1], two lines below, at 5 + 1 * 2 = 7, where -1 fills both bytes with 255.
    test::PutNumber(expected, layout_.HeroOffset(3) + static_cast<std::size_t>(layout_.HeroArmyAt) + 4, 1, 255);
    test::PutNumber(expected, layout_.HeroOffset(53) + static_cast<std::size_t>(layout_.HeroExperienceAt), 4, 2000000000);
    test::PutNumber(expected, layout_.HeroOffset(0) + static_cast<std::size_t>(layout_.HeroArmyAt) + 5 + 2, 2, -1);
    EXPECT_EQ(test::ReadBytes(Game()), expected);
}

// A level is written as its least experience, and only there; a hero at that level already keeps
// its experience.
TEST_F(CliProgramTest, SetOfALevelWritesOnlyTheLevelsLeastExperience)
{
    const std::size_t fifth = layout_.HeroOffset(5) + static_cast<std::size_t>(layout_.HeroExperienceAt);
    const std::size_t sixth = layout_.HeroOffset(6) + static_cast<std::size_t>(layout_.HeroExperienceAt);
    // Level 10 begins at 13201 experience. Hero 5, with 500, is below it and gets raised to
    // exactly that; hero 6, with 15000, is at level 10 already and must keep its number. The
    // expected bytes below thus change for hero 5 alone.
    test::PutNumber(original_, fifth, 4, 500);
    test::PutNumber(original_, sixth, 4, 15000);
    sample::WriteBytes(Game(), original_);

    const Outcome outcome = Run({"set", Game().string(), "Heroes[5].Level=10", "Heroes[6].Level=10"});

    EXPECT_EQ(outcome.Status, 0) << outcome.Err;
    std::vector<std::uint8_t> expected = original_;
    test::PutNumber(expected, fifth, 4, 13201);
    EXPECT_EQ(test::ReadBytes(Game()), expected);
}

// A castle's guild level brings its guild bit and guild slots along, and nothing else.
TEST_F(CliProgramTest, SetWritesACastlesGuildWithItsBitAndSlots)
{
    CastleRecord castle;
    {
        // The inner block ends the life of this GameData before the program starts, so the test's
        // own reader is gone when the program opens the file. The castle's record is copied out,
        // as the old values are needed below.
        GameData game;
        ASSERT_TRUE(game.OpenPath(Game().string(), OpenMode::ReadOnly));
        castle = game.Castles()[10];
    }
    // The level is picked to differ from what the sample holds, 0 becoming 4 and anything else
    // becoming 0. The edit thus changes the file whatever the sample's castle looks like, and the
    // guild bit has to follow it in either direction.
    const std::uint8_t level = castle.MageGuildLevel == 0 ? 4 : 0;
    const Outcome outcome = Run({"set", Game().string(), "Castles[10].MageGuildLevel=" + std::to_string(level)});

    EXPECT_EQ(outcome.Status, 0) << outcome.Err;
    std::vector<std::uint8_t> expected = original_;
    const std::size_t at = layout_.CastleOffset(10);
    const std::uint32_t buildings = level > 0 ? castle.Buildings | GuildBit : castle.Buildings & ~GuildBit;
    test::PutNumber(expected, at + 21, 4, buildings);
    test::PutNumber(expected, at + 25, 1, level);
    // The slots depend on the level, the castle's type, its buildings and the old slots. The
    // buildings passed here already have the guild bit set or cleared; with the old bits the
    // expected slots could differ from those of the finished edit.
    const auto guildSlots = GuildSlotsFor(level, castle.Type, buildings, castle.GuildSlots);
    std::copy(guildSlots.begin(), guildSlots.end(), expected.begin() + static_cast<std::ptrdiff_t>(at + 77));
    EXPECT_EQ(test::ReadBytes(Game()), expected);
}

// A garrison count is all that set writes, though the castle's buildings, all 32 bits set, are
// not in the form the castle editor writes.
TEST_F(CliProgramTest, SetOfAGarrisonCountWritesOnlyThatCount)
{
    const std::size_t at = layout_.CastleOffset(10);
    // The file has to be written again after this, or the program would see the sample's own
    // buildings and the test would not try the odd form at all.
    test::PutNumber(original_, at + static_cast<std::size_t>(layout_.CastleBuildingsAt), 4, 0xFFFFFFFFu);
    sample::WriteBytes(Game(), original_);

    const Outcome outcome = Run({"set", Game().string(), "Castles[10].ArmyCounts[0]=77"});

    EXPECT_EQ(outcome.Status, 0) << outcome.Err;
    std::vector<std::uint8_t> expected = original_;
    // The counts follow the five type bytes, so ArmyCounts[0] is at +5. If the program also put
    // the buildings in order while saving, the whole-file comparison below would fail on those 4
    // bytes.
    test::PutNumber(expected, at + static_cast<std::size_t>(layout_.CastleArmyAt) + 5, 2, 77);
    EXPECT_EQ(test::ReadBytes(Game()), expected);
}

// One command edits a skill, a spell and two artifact slots, and each edit has to bring its
// dependent bytes along: the skill order and count for the skill, and the primary skills for the
// artifacts.
TEST_F(CliProgramTest, SetWritesHeroSkillsSpellsAndArtifactsInPlace)
{
    const std::size_t hero = layout_.HeroOffset(4);
    const std::size_t primary = hero + static_cast<std::size_t>(layout_.HeroPrimarySkillsAt);
    // The army takes 5 type bytes and 5 counts of 2 bytes, 15 in all. After it come 14 skill
    // levels, 14 order bytes and one byte with the number of skills.
    const std::size_t levels = hero + static_cast<std::size_t>(layout_.HeroArmyAt) + 15;
    const std::size_t order = levels + 14;
    const std::size_t count = order + 14;
    const std::size_t spells = hero + static_cast<std::size_t>(layout_.HeroSpellsAt);
    const std::size_t artifacts = hero + static_cast<std::size_t>(layout_.HeroArtifactsAt);
    // Expert Estates only; Ultimate Crown (4 to every primary skill) in slot 1.
    for (std::size_t i = 0; i < 14; ++i) {
        // The hero's state is set by hand, so that the results can be worked out below whatever
        // the sample holds. In the artifact slots 255 means empty; artifact 6, the crown, goes to
        // index 0, which is the slot 1 named above.
        original_[levels + i] = i == 13 ? 3 : 0;
        original_[order + i] = i == 13 ? 1 : 0;
        original_[artifacts + i] = i == 0 ? 6 : 255;
    }
    original_[count] = 1;
    original_[spells + 10] = 0;
    // The stored primary skills already include what the artifacts give: each 10 here is 6 of the
    // hero's own and 4 from the crown.
    std::fill_n(original_.begin() + static_cast<std::ptrdiff_t>(primary), 4, 10);
    sample::WriteBytes(Game(), original_);

    const Outcome outcome = Run({"set", Game().string(), "Heroes[4].SkillLevels[1]=2", "Heroes[4].Spells[10]=1",
                                 "Heroes[4].Artifacts[0]=255", "Heroes[4].Artifacts[5]=1"});

    EXPECT_EQ(outcome.Status, 0) << outcome.Err;
    std::vector<std::uint8_t> expected = original_;
    // The new skill sits at index 1, ahead of Estates at index 13. It takes place 1 in the order
    // and pushes Estates from 1 to 2, though it was learned later, and the count goes from 1 to 2.
    expected[levels + 1] = 2;
    expected[order + 1] = 1; // Archery now comes before Estates
    expected[order + 13] = 2;
    expected[count] = 2;
    expected[spells + 10] = 1;
    expected[artifacts + 0] = 255;
    expected[artifacts + 5] = 1; // Ultimate Sword of Dominion: attack 12
    // Taking the crown off costs 4 in each primary skill, and the sword adds 12 to attack: 10 - 4
    // + 12 = 18 for attack, and 10 - 4 = 6 for the other three.
    expected[primary + 0] = 10 - 4 + 12;
    expected[primary + 1] = 6;
    expected[primary + 2] = 6;
    expected[primary + 3] = 6;
    EXPECT_EQ(test::ReadBytes(Game()), expected);
}

TEST_F(CliProgramTest, BadAssignmentWritesNothing)
{
    // Each entry fails for one reason: a field that cannot be written, an index past the last
    // player, an unknown field, text in place of a number, or a value just outside its range. Gold
    // stops at 2147483647, Attack at 127 and ArmyCounts[0] at 32675.
    const char* const bad[] = {
        "Players[0].Name=Bob",
        "Players[6].Resources.Gold=1",
        "Players[0].Resources.Gold=2147483648",
        "Players[0].Resources.Gold=ten",
        "Castles[0].Nothing=1",
        "Castles[0].ArmyCounts[0]=32676",
        "Heroes[0].SkillLevels[0]=4",
        "Heroes[0].Spells[64]=2",
        "Heroes[0].Artifacts[0]=88", // an expansion artifact, and this is a standard game
        "Heroes[3].Attack=128",
        "Heroes[3].ArmyTypes[0]=66",
        "Heroes[3].Level=76",
        "Heroes[3].Level=0",
    };
    // Not even an earlier backup is replaced.
    const std::vector<std::uint8_t> earlierBackup(100, 7);
    // A recognisable older backup: 100 bytes of 7 cannot be mistaken for a copy of the game, so a
    // backup made too early, before the assignments were checked, would show.
    sample::WriteBytes(Backup(), earlierBackup);
    for (const char* assignment : bad) {
        SCOPED_TRACE(assignment);
        // A good assignment stands before the bad one. If the program applied them one by one as
        // it read them, Players[1] would already have its gold when the second was refused, and
        // the comparison with original_ would fail.
        const Outcome outcome = Run({"set", "--backup", Game().string(), "Players[1].Resources.Gold=1", assignment});

        EXPECT_EQ(outcome.Status, 1);
        // Named by the assignment, or by its path where its value is refused.
        const std::string path = std::string(assignment).substr(0, std::string(assignment).find('='));
        // rfind with position 0 looks at the start of the text only, so a result of 0 means that
        // the text begins so. For "Heroes[3].Attack=128" the error has to begin with "kesh-cli:
        // Heroes[3].Attack".
        EXPECT_EQ(outcome.Err.rfind("kesh-cli: " + path, 0), 0u) << outcome.Err;
        EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
        EXPECT_EQ(test::ReadBytes(Game()), original_);
        EXPECT_EQ(test::ReadBytes(Backup()), earlierBackup);
    }
}

TEST_F(CliProgramTest, UncoverPuzzleWritesOnlyThePuzzle)
{
    const Outcome outcome = Run({"uncover-puzzle", Game().string()});

    EXPECT_EQ(outcome.Status, 0) << outcome.Err;
    std::vector<std::uint8_t> expected = original_;
    // SetUp left the first ten bytes of the puzzle at 1 and the others at 0, so the command has
    // bytes to change, and those that were 1 already must stay so.
    std::fill_n(expected.begin() + layout_.PuzzleOffset, PuzzleSize, 1);
    EXPECT_EQ(test::ReadBytes(Game()), expected);
}

TEST_F(CliProgramTest, BackupHoldsTheFileAsItWas)
{
    const std::vector<std::vector<std::string>> commands = {
        {"set", "--backup", Game().string(), "Players[0].Resources.Ore=9"},
        {"uncover-puzzle", "--backup", Game().string()},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        // The command before this one changed the game, so it is put back; otherwise the second
        // backup would hold the edited file and not original_.
        sample::WriteBytes(Game(), original_);
        const Outcome outcome = Run(command);

        EXPECT_EQ(outcome.Status, 0) << outcome.Err;
        EXPECT_EQ(test::ReadBytes(Backup()), original_);
        // Shows that the command did edit the game. Without this check, a program that made the
        // backup and then changed nothing would pass.
        EXPECT_NE(test::ReadBytes(Game()), original_);
        // Removed so that the next command has to make a backup itself; the one left from this
        // round has the right bytes and would hide a backup that was never made.
        std::filesystem::remove(Backup());
    }
}

// The user asked for a copy of the file as it was; without one, nothing may change.
TEST_F(CliProgramTest, FailedBackupWritesNothing)
{
    // A folder stands where the backup would go, so no file can be written under that name. This
    // makes the backup fail alike on both systems, without touching any access rights.
    std::filesystem::create_directory(Backup());
    const std::vector<std::vector<std::string>> commands = {
        {"set", "--backup", Game().string(), "Players[0].Resources.Ore=9"},
        {"uncover-puzzle", "--backup", Game().string()},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        const Outcome outcome = Run(command);

        EXPECT_EQ(outcome.Status, 1);
        EXPECT_EQ(outcome.Err.rfind("kesh-cli: ", 0), 0u) << outcome.Err;
        // The error has to name the backup and not merely the game, as it is the backup's path
        // that the user must clear.
        EXPECT_NE(outcome.Err.find(Backup().string()), std::string::npos) << outcome.Err;
        EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
        EXPECT_EQ(test::ReadBytes(Game()), original_);
    }
}

// The lines of a text.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline and also yields a last line that has none, so "a\nb" gives two
    // lines here while LineCount gives 1. An empty text gives no lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every writable field is a row of set's table, path, what it is and its values in columns.
TEST_F(CliProgramTest, SetsHelpListsTheWritableFieldsAsATable)
{
    const Outcome help = Run({"set", "--help"});
    ASSERT_EQ(help.Status, 0) << help.Err;
    const std::vector<std::string> lines = Lines(help.Out);
    // The table is found by its heading, so the text above it may change freely. The columns are
    // then measured from the heading itself, not fixed in the test.
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("PATH") != std::string::npos && line.find("WHAT IT IS") != std::string::npos;
    });
    ASSERT_NE(heading, lines.end()) << help.Out;
    const std::size_t meaningColumn = heading->find("WHAT IT IS");
    const std::size_t valuesColumn = heading->find("VALUES");
    ASSERT_NE(valuesColumn, std::string::npos);
    // Fatal, because the loop below indexes from heading + 1 up to heading + the number of fields.
    // With fewer lines than that it would read past the end of the vector.
    ASSERT_GT(static_cast<std::size_t>(lines.end() - heading), WritableFields().size()) << "one row per field";
    EXPECT_TRUE(std::all_of(heading + static_cast<std::ptrdiff_t>(WritableFields().size()) + 1, lines.end(),
                            [](const std::string& line) { return line.empty(); }))
        << "the table ends the help";
    for (std::size_t i = 0; i < WritableFields().size(); ++i) {
        const WritableField& field = WritableFields()[i];
        const std::string& row = heading[static_cast<std::ptrdiff_t>(i) + 1];
        SCOPED_TRACE(row);
        EXPECT_EQ(row.rfind("  " + field.Pattern + " ", 0), 0u);
        // The cell is the text between the two columns, padded with blanks. Its last non-blank
        // position plus 1 is the length without padding: a cell of "Gold" and three blanks gives 3
        // + 1 = 4. Together with the next check, this means that the cell holds the meaning and
        // nothing after it.
        EXPECT_EQ(row.substr(meaningColumn, valuesColumn - meaningColumn).find_last_not_of(' ') + 1, FieldMeaning(field).size());
        EXPECT_EQ(row.substr(meaningColumn, FieldMeaning(field).size()), FieldMeaning(field));
        // The last column runs to the end of the row, so blanks left after the values would fail
        // here.
        EXPECT_EQ(row.substr(valuesColumn), ValuesText(field));
        EXPECT_EQ(row.substr(valuesColumn).rfind(RangeText(field), 0), 0u) << "the values begin with the range";
    }

    // What a few fields are, and what their values mean, in the user's words.
    const std::pair<const char*, const char*> rows[] = {
        {"Players[].Resources.Gold", "Gold  -2147483648 to 2147483647"},
        {"Heroes[].ArmyTypes[]", "Army Slot  0 to 65, or 255: a creature; 255 leaves the slot empty"},
        {"Heroes[].SkillLevels[]", "Secondary Skill Level  0 to 3: 0 None, 1 Basic, 2 Advanced, 3 Expert"},
        {"Castles[].Type", "Castle Type  0 to 5: 0 Knight, 1 Barbarian, 2 Sorceress, 3 Warlock, 4 Wizard, 5 Necromancer"},
        {"Castles[].ArmyCounts[]", "Garrison Slot Count  0 to 32765: [0] holds 0 to 32675"},
    };
    for (const auto& [path, expected] : rows) {
        // The capture turns the path into a std::string, as two plain character pointers could not
        // be joined with +. The blank after the path stops it from matching a longer path that
        // begins the same way.
        const auto row = std::find_if(heading, lines.end(), [path = std::string(path)](const std::string& line) {
            return line.rfind("  " + path + " ", 0) == 0;
        });
        ASSERT_NE(row, lines.end()) << path;
        std::string squeezed;
        // Starts at the first non-blank after the two blanks of indent and the path. A blank is
        // dropped once the result already ends with two, so a wide gap between columns shrinks to
        // two blanks, and the expected texts need not follow the widths of the columns.
        for (std::size_t i = row->find_first_not_of(' ', 2 + std::strlen(path)); i < row->size(); ++i) {
            if (!(row->at(i) == ' ' && squeezed.ends_with("  ")))
                squeezed += row->at(i);
        }
        EXPECT_EQ(squeezed, expected) << *row;
    }
}

// First both programs are asked for their version, then the sample maker for its help. The sample
// maker takes a folder as its argument, so an option taken for a folder name would leave a folder
// behind.
TEST_F(CliProgramTest, VersionAndHelpAreAnsweredWithoutTouchingAnything)
{
    // -v and --version agree, in both programs.
    for (const char* option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        program_ = KESH_CLI_PATH;
        const Outcome version = Run({option});
        EXPECT_EQ(version.Status, 0) << version.Err;
        EXPECT_EQ(version.Out, "kesh-cli " KESH_VERSION "\n");

        // program_ keeps this value when the loop ends, so all the runs further down in this test
        // go to kesh-make-sample, as their expected usage text shows.
        program_ = KESH_MAKE_SAMPLE_PATH;
        const Outcome sampleVersion = Run({option});
        EXPECT_EQ(sampleVersion.Status, 0) << sampleVersion.Err;
        EXPECT_EQ(sampleVersion.Out, "kesh-make-sample " KESH_VERSION "\n");
    }

    // Counts the entries of the current folder, which the started program shares, so a folder made
    // from a relative name would raise the count. The output files of the runs go to folder_.
    const auto before = std::distance(std::filesystem::directory_iterator(std::filesystem::current_path()),
                                      std::filesystem::directory_iterator());
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const Outcome outcome = Run({help});
        EXPECT_EQ(outcome.Status, 0) << outcome.Err;
        EXPECT_EQ(outcome.Out.rfind("Usage: kesh-make-sample FOLDER\n", 0), 0u) << outcome.Out;
    }
    // An unknown option is wrong usage: it exits with 2 and the usage goes to the error output,
    // whereas --help prints the same line to the standard output and exits with 0.
    const Outcome unknown = Run({"--nonsense"});
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_EQ(unknown.Err.rfind("Usage: kesh-make-sample FOLDER\n", 0), 0u) << unknown.Err;
    EXPECT_FALSE(std::filesystem::exists("--help"));
    EXPECT_FALSE(std::filesystem::exists("--nonsense"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::current_path()),
                            std::filesystem::directory_iterator()),
              before)
        << "no folder was made";
}

// Without a word, it says how it is called and where to read more, as command lines do.
TEST_F(CliProgramTest, WithoutArgumentsItPointsToTheHelp)
{
    const Outcome outcome = Run({});

    // Status 2 and an empty standard output mark this as wrong usage rather than a request for
    // help, so a script that captures the output does not take the hint for data.
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Out, "");
    EXPECT_EQ(outcome.Err, "Usage: kesh-cli COMMAND [OPTIONS] FILE...\n"
                           "The commands are dump, set, export, uncover-puzzle and diff.\n"
                           "Try 'kesh-cli --help' for more information.\n");
}

// The options and arguments that the programs share are described in the same words.
TEST_F(CliProgramTest, TheProgramsDescribeWhatTheyShareAlike)
{
    // Each row gives a program, its arguments and the shared words that its help must hold. The
    // words come from the same constants that ProgramWords.h offers, so rewording one there needs
    // no change here, but a help text with words of its own fails.
    const struct {
        const char* Program;
        std::vector<std::string> Arguments;
        std::vector<std::string> Words;
    } helps[] = {
        {KESH_CLI_PATH, {"--help"}, {words::HelpOption, words::VersionOption, words::KindFromName}},
        {KESH_CLI_PATH, {"dump", "--help"}, {words::HelpOption, words::SavedGameFile}},
        {KESH_CLI_PATH, {"set", "--help"}, {words::HelpOption, words::SavedGameFile}},
        {KESH_CLI_PATH, {"export", "--help"}, {words::HelpOption, words::SavedGameFiles}},
        {KESH_CLI_PATH, {"diff", "--help"}, {words::HelpOption, std::string(words::SavedGameFile) + " as it was"}},
        {KESH_MAKE_SAMPLE_PATH, {"--help"}, {words::HelpOption, words::VersionOption}},
    };
    for (const auto& help : helps) {
        // The rows use both programs, so the program is set anew for each row and not left from
        // the one before.
        program_ = help.Program;
        const Outcome outcome = Run(help.Arguments);
        ASSERT_EQ(outcome.Status, 0) << outcome.Err;
        // CLI11 breaks no line, but the words are looked for whole all the same.
        for (const std::string& words : help.Words)
            EXPECT_NE(outcome.Out.find(words), std::string::npos) << help.Program << " " << help.Arguments.front() << ": " << words;
    }
}

// set refuses a value as a command line refuses an option's argument: by the path, with the
// values the field takes, and writes nothing.
TEST_F(CliProgramTest, SetRefusesBadValuesByThePath)
{
    // The expected message is given whole, without the "kesh-cli: " in front. A number is quoted
    // back bare and other text in quotation marks, so an empty value shows as "". The range is
    // that of the very slot: garrison slot 0 stops at 32675, though the help gives 32765 for the
    // slots in general.
    const struct {
        const char* Assignment;
        const char* Message;
    } cases[] = {
        {"Heroes[3].Attack=200", "Heroes[3].Attack: must be an integer from 0 to 127, not 200"},
        {"Heroes[3].Attack=-1", "Heroes[3].Attack: must be an integer from 0 to 127, not -1"},
        {"Heroes[3].Attack=ten", "Heroes[3].Attack: must be an integer from 0 to 127, not \"ten\""},
        {"Heroes[3].Attack=", "Heroes[3].Attack: must be an integer from 0 to 127, not \"\""},
        {"Heroes[0].ArmyTypes[2]=66", "Heroes[0].ArmyTypes[2]: must be an integer from 0 to 65, or 255, not 66"},
        {"Players[1].Resources.Gold=2147483648",
         "Players[1].Resources.Gold: must be an integer from -2147483648 to 2147483647, not 2147483648"},
        {"Castles[0].ArmyCounts[0]=32676", "Castles[0].ArmyCounts[0]: must be an integer from 0 to 32675, not 32676"},
        {"Heroes[0].Artifacts[0]=82",
         "Heroes[0].Artifacts[0]: Standard Game has no artifact 82; it must be an artifact id of its catalogue, or 255 for none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Assignment);
        // A good assignment comes first, so an unchanged game also shows that nothing was written
        // before the bad one was found.
        const Outcome outcome = Run({"set", Game().string(), "Players[0].Resources.Gold=5", c.Assignment});

        EXPECT_EQ(outcome.Status, 1);
        // Compares the whole error output, so a second message or a usage text after the first
        // would fail.
        EXPECT_EQ(outcome.Err, std::string("kesh-cli: ") + c.Message + "\n");
        EXPECT_EQ(test::ReadBytes(Game()), original_);
    }
}

TEST_F(CliProgramTest, RefusedFilesExitOne)
{
    // Holds the bytes of a good game, so its name alone is the reason for the refusal. S.GM1 is
    // the opposite: a right name on the first 1000 bytes of a game.
    sample::WriteBytes(folder_ / "G.TXT", original_);
    sample::WriteBytes(folder_ / "S.GM1", std::vector<std::uint8_t>(original_.begin(), original_.begin() + 1000));
    std::filesystem::create_directory(folder_ / "D.GM3");
#ifndef _WIN32
    // Nobody ever writes to this pipe, so a program that opened it for reading would hang and the
    // test with it. The kind has to be refused before the file is opened for reading.
    ASSERT_EQ(mkfifo((folder_ / "P.GM4").c_str(), 0644), 0);
#endif
    const struct {
        const char* Why;
        std::string Name;
    } files[] = {
        {"no kind", "G.TXT"},
        {"too short", "S.GM1"},
        {"missing", "M.GM2"},
        {"a folder", "D.GM3"},
#ifdef _WIN32
        {"a device, which would be read without end", "NUL.GM4"},
#else
        {"a pipe, which would block a read", "P.GM4"},
#endif
    };
    for (const auto& file : files) {
        const std::string path = (folder_ / file.Name).string();
        // Asked before the commands run, as the test itself must not read the pipe or the device
        // either. It is false for the folder and the missing file too, and then no bytes are kept
        // to compare.
        const bool exists = std::filesystem::is_regular_file(path);
        const std::vector<std::uint8_t> before = exists ? test::ReadBytes(path) : std::vector<std::uint8_t>();
        const std::vector<std::vector<std::string>> commands = {
            {"dump", path},
            {"set", "--backup", path, "Players[0].Resources.Gold=1"},
            {"uncover-puzzle", "--backup", path},
        };
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(file.Why) + ", " + command.front());
            const Outcome outcome = Run(command);

            EXPECT_EQ(outcome.Status, 1);
            EXPECT_EQ(outcome.Out, "");
            EXPECT_EQ(outcome.Err.rfind("kesh-cli: ", 0), 0u) << outcome.Err;
            EXPECT_NE(outcome.Err.find(file.Name), std::string::npos) << outcome.Err;
            EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
            // A missing file must not come into being, and a regular file must not be removed or
            // replaced by something else.
            EXPECT_EQ(std::filesystem::is_regular_file(path), exists);
            if (exists) {
                EXPECT_EQ(test::ReadBytes(path), before);
            }
        }
    }
    // S.GM1 has a name that allows a backup, and two of the commands asked for one. The refusal
    // has to come before the backup is made.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "S.bak"));
}

// A path from the root is a path on every system, never a Windows-style option: the missing game
// is named, and not taken for a missing argument.
TEST_F(CliProgramTest, APathThatBeginsWithASlashIsTakenAsAPath)
{
    for (const char* command : {"dump", "uncover-puzzle"}) {
        SCOPED_TRACE(command);
        const Outcome outcome = Run({command, "/no-such-folder-of-kesh/M.GM2"});

        EXPECT_EQ(outcome.Status, 1);
        EXPECT_NE(outcome.Err.find("M.GM2"), std::string::npos) << outcome.Err;
        // CLI11 says that an argument is required when it is absent. Finding that word would mean
        // that the path had been swallowed as an option.
        EXPECT_EQ(outcome.Err.find("required"), std::string::npos) << outcome.Err;
    }
}

// A standard game renamed .GX3: read at the expansion's offsets its fields are garbage, so the
// commands that save refuse, naming the kind it is, and dump warns.
TEST_F(CliProgramTest, AGameNamedAsAnotherKindIsNotWritten)
{
    const std::string renamed = (folder_ / "R.GX3").string();
    sample::WriteBytes(renamed, original_);
    const std::vector<std::vector<std::string>> commands = {
        {"set", "--backup", renamed, "Players[0].Resources.Gold=77"},
        {"uncover-puzzle", "--backup", renamed},
    };
    for (const auto& command : commands) {
        // PrintToString shows the whole command in a failure's trace, as the first word alone
        // would not tell which arguments were given.
        SCOPED_TRACE(testing::PrintToString(command));
        const Outcome outcome = Run(command);

        EXPECT_EQ(outcome.Status, 1);
        EXPECT_NE(outcome.Err.find("looks like a Standard Game (.GM1 to .GM6), not "), std::string::npos) << outcome.Err;
        EXPECT_NE(outcome.Err.find("--kind"), std::string::npos) << outcome.Err;
        EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
        EXPECT_EQ(test::ReadBytes(renamed), original_);
        // The commands asked for a backup, but a refused game gets none, so the folder is left as
        // it was.
        EXPECT_FALSE(std::filesystem::exists(folder_ / "R.bak"));
    }

    // The commands that only read warn, once, that what they print is the game misread.
    const std::vector<std::vector<std::string>> readers = {
        {"dump", renamed},
        {"export", "--format", "json", renamed},
    };
    for (const auto& command : readers) {
        SCOPED_TRACE(testing::PrintToString(command));
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.Status, 0) << outcome.Err;
        // The warning goes to the error output and the status stays 0, so the standard output
        // still holds just the data and can be parsed, as the check after the loop does.
        EXPECT_EQ(outcome.Err.rfind("kesh-cli: warning: [" + renamed + "] looks like a Standard Game", 0), 0u) << outcome.Err;
        EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
        EXPECT_FALSE(outcome.Out.empty());
    }
    // Without --kind the name decides: the warning does not switch the reading to the kind the
    // game looks like.
    EXPECT_EQ(Json::parse(Run({"dump", renamed}).Out)["Kind"], static_cast<int>(FileKind::ExpansionGame));

    // The user who knows better names the kind; the game is then read and written as that kind.
    const Outcome forcedDump = Run({"dump", "--kind", "GM", renamed});
    EXPECT_EQ(forcedDump.Status, 0) << forcedDump.Err;
    EXPECT_EQ(forcedDump.Err, "");
    // The same bytes read as the same kind must give the same gold under either name. At the
    // expansion's offsets the number would come from another place in the file.
    EXPECT_EQ(Json::parse(forcedDump.Out)["Players"][0]["Resources"]["Gold"],
              Json::parse(Run({"dump", Game().string()}).Out)["Players"][0]["Resources"]["Gold"]);
    const Outcome forcedSet = Run({"set", "--kind", "gm", renamed, "Players[0].Resources.Gold=77"});
    EXPECT_EQ(forcedSet.Status, 0) << forcedSet.Err;
    std::vector<std::uint8_t> expected = original_;
    // The expected change is at the standard game's offset though the file is named .GX3, so
    // --kind has to steer the writing as well as the reading.
    test::PutNumber(expected, layout_.PlayerOffset(0) + 139 + 24, 4, 77);
    EXPECT_EQ(test::ReadBytes(renamed), expected);

    // A right name is never doubted, and --kind takes only the four kinds.
    EXPECT_EQ(Run({"dump", Game().string()}).Err, "");
    // An unknown kind is wrong usage and exits with 2, unlike a file that is refused, which exits
    // with 1.
    EXPECT_EQ(Run({"dump", "--kind", "gx9", Game().string()}).Status, 2);
}

// A standard game as short as the kind allows, named .GX1: too short for an expansion game, each
// command refuses it naming the kind its size fits and both ways to read it as that.
TEST_F(CliProgramTest, AGameWithTheSizeOfAnotherKindIsRefusedNamingIt)
{
    const std::string renamed = (folder_ / "S.GX1").string();
    std::vector<std::uint8_t> bytes = original_;
    // Cuts off whatever the sample holds beyond the least size of a standard game. The previous
    // test keeps the full length, where the program can compare the contents; here the size alone
    // decides.
    bytes.resize(layout_.RequiredSize());
    sample::WriteBytes(renamed, bytes);
    const std::vector<std::vector<std::string>> commands = {
        {"dump", renamed},
        {"set", renamed, "Players[0].Resources.Gold=77"},
        {"export", "--format", "json", renamed},
        {"uncover-puzzle", renamed},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(testing::PrintToString(command));
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.Status, 1);
        // The message has to offer both remedies, a new name and the --kind option; the last run
        // of this test then follows the second one and must succeed without a warning.
        EXPECT_NE(outcome.Err.find("the size of a Standard Game: rename it .GM1"), std::string::npos) << outcome.Err;
        EXPECT_NE(outcome.Err.find("--kind gm"), std::string::npos) << outcome.Err;
        EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
        EXPECT_EQ(test::ReadBytes(renamed), bytes);
    }
    const Outcome asAdvised = Run({"dump", "--kind", "gm", renamed});
    EXPECT_EQ(asAdvised.Status, 0) << asAdvised.Err;
    EXPECT_EQ(asAdvised.Err, "");
}

// A field that set works out from the one it was given (a skill's order and the skill count, a
// castle's guild bit and slots) is indented under that field, and --json still lists it.
TEST_F(CliProgramTest, DiffIndentsWorkedOutFieldsUnderTheEdit)
{
    std::vector<std::uint8_t> named = original_;
    // The diff shows a castle's name behind its index, so castle 5 gets a known one. It goes into
    // both files, and so is no difference itself.
    test::PutText(named, layout_.CastleOffset(5) + 84, "Zed");
    const auto game = folder_ / "O.GM1";
    const auto changed = folder_ / "N.GM1";
    sample::WriteBytes(game, named);
    sample::WriteBytes(changed, named);
    const Json dumped = Json::parse(Run({"dump", game.string()}).Out);
    // The new level and the new skill are chosen against what the dump shows: 0 becomes 2, and any
    // other value becomes 0. Both edits then cross between none and some, which is what makes the
    // skill count and the guild bit change along.
    const int level = dumped["Castles"][5]["MageGuildLevel"].get<int>() == 0 ? 2 : 0;
    const int skill = dumped["Heroes"][3]["SkillLevels"][2].get<int>() == 0 ? 2 : 0;
    const Outcome set = Run({"set", changed.string(), "Heroes[3].SkillLevels[2]=" + std::to_string(skill),
                             "Castles[5].MageGuildLevel=" + std::to_string(level)});
    ASSERT_EQ(set.Status, 0) << set.Err;
    // The start of a diff line for this hero, such as "Heroes[3] (", the name and ").", to which
    // the names of the fields are added below.
    const std::string hero = "Heroes[3] (" + dumped["Heroes"][3]["Name"].get<std::string>() + ").";
    const std::string castle = "Castles[5] (" + dumped["Castles"][5]["Name"].get<std::string>() + ").";

    const Outcome text = Run({"diff", game.string(), changed.string()});
    EXPECT_EQ(text.Status, 1) << text.Err;
    std::vector<std::string> lines;
    // Takes the lines from one newline to the next, with end + 1 as the next start. Text after the
    // last newline would be left out.
    for (std::size_t at = 0, end = 0; (end = text.Out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.Out.substr(at, end - at));
    // Each line's path without its values: an edit, or a worked-out field indented under it.
    std::vector<std::string> paths;
    // The search starts behind the ")" that closes the name, so the index in "Heroes[3]" does not
    // end the path. A line beginning "  Heroes[3] (X).SkillOrder[2]: " is cut to "  Heroes[3]
    // (X).SkillOrder", with its indent kept, as the indent is what the test is about.
    for (const std::string& line : lines)
        paths.push_back(line.substr(0, line.find_first_of("[:", line.find(')') + 1)));
    const std::vector<std::string> expected = {hero + "SkillLevels",     "  " + hero + "SkillOrder", "  " + hero + "SkillCount",
                                               castle + "MageGuildLevel", "  " + castle + "Buildings", "  " + castle + "GuildSlots"};
    std::vector<std::string> distinct = paths;
    // unique drops only neighbours that are equal, so several changed guild slots count once. A
    // field whose lines were scattered would still appear twice and fail, which is how the order
    // and the grouping are checked too.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(distinct, expected) << text.Out;
    // The JSON form has no indent, but it must have one entry for each line of the text form, the
    // worked-out fields included.
    EXPECT_EQ(Json::parse(Run({"diff", "--json", game.string(), changed.string()}).Out).size(), lines.size());
}

TEST_F(CliProgramTest, DiffNamesEveryChangedFieldAndExitsAsDiffDoes)
{
    const auto changed = folder_ / "N.GM1";
    std::vector<std::uint8_t> bytes = original_;
    const std::size_t hero = static_cast<std::size_t>(layout_.HeroOffset(3));
    // Byte 63 of a hero is the attack. It is changed relative to the sample's value, so the two
    // games differ here whatever that value is.
    bytes[hero + 63] = static_cast<std::uint8_t>(original_[hero + 63] + 2);
    test::PutNumber(bytes, layout_.PlayerOffset(2) + 139 + 24, 4, 99999);
    test::PutText(bytes, layout_.CastleOffset(5) + 84, "Zed");
    sample::WriteBytes(changed, bytes);
    const Json dumped = Json::parse(Run({"dump", Game().string()}).Out);
    const int attack = original_[hero + 63];
    const auto gold = dumped["Players"][2]["Resources"]["Gold"].get<int>();
    const auto castle = dumped["Castles"][5]["Name"].get<std::string>();
    const auto heroName = dumped["Heroes"][3]["Name"].get<std::string>();
    const auto player = dumped["PlayerNames"][2].get<std::string>();
    // The expected lines put these names in brackets, so the test has to have names to look for;
    // with an empty one it would compare against a form it was not written for.
    ASSERT_FALSE(heroName.empty());
    ASSERT_FALSE(player.empty());

    const Outcome text = Run({"diff", Game().string(), changed.string()});
    EXPECT_EQ(text.Status, 1) << text.Err;
    EXPECT_EQ(text.Err, "");
    // The lines come in the order players, heroes, castles, whatever the order of the changes.
    // Castle 5 is labelled with its new name, Zed, while its old name stands as the old value.
    EXPECT_EQ(text.Out, "Players[2] (" + player + ").Resources.Gold: " + std::to_string(gold) + " -> 99999\n"
                            "Heroes[3] (" + heroName + ").Attack: " + std::to_string(attack) + " -> " + std::to_string(attack + 2) + "\n"
                            "Castles[5] (Zed).Name: \"" + castle + "\" -> \"Zed\"\n");

    const Outcome json = Run({"diff", "--json", Game().string(), changed.string()});
    EXPECT_EQ(json.Status, 1) << json.Err;
    // Both sides are parsed, so spacing and the order of keys do not matter, but the order of the
    // entries and the type of each value do: 99999 has to be a number, not text.
    EXPECT_EQ(Json::parse(json.Out), Json::parse(R"([
        {"path": "Players[2].Resources.Gold", "name": ")" + player + R"(", "old": )" + std::to_string(gold) + R"(, "new": 99999},
        {"path": "Heroes[3].Attack", "name": ")" + heroName + R"(", "old": )" + std::to_string(attack) + R"(, "new": )" + std::to_string(attack + 2) + R"(},
        {"path": "Castles[5].Name", "name": "Zed", "old": ")" + castle + R"(", "new": "Zed"}])"));

    const Outcome same = Run({"diff", Game().string(), Game().string()});
    // Equal games give status 0 and no text. The JSON form still prints an empty list, so a reader
    // of it gets valid JSON in either case.
    EXPECT_EQ(same.Status, 0) << same.Err;
    EXPECT_EQ(same.Out, "");
    EXPECT_EQ(Json::parse(Run({"diff", "--json", Game().string(), Game().string()}).Out), Json::array());

    // Trouble: exit status 2 with one line that says what is wrong.
    sample::WriteBytes(folder_ / "X.GX1", sample::MakeSampleGame(FileKind::ExpansionGame));
    const struct {
        std::string New;
        std::string Says;
    } troubles[] = {
        {(folder_ / "X.GX1").string(), "only saved games of the same kind can be compared"},
        {(folder_ / "M.GM1").string(), "M.GM1"},
        {(folder_ / "G.TXT").string(), "G.TXT"},
    };
    for (const auto& trouble : troubles) {
        SCOPED_TRACE(trouble.New);
        const Outcome outcome = Run({"diff", Game().string(), trouble.New});
        // Here 1 already means that the games differ, so trouble has a status of its own. A script
        // could otherwise take an unreadable file for a changed one.
        EXPECT_EQ(outcome.Status, 2);
        EXPECT_EQ(outcome.Out, "");
        EXPECT_NE(outcome.Err.find(trouble.Says), std::string::npos) << outcome.Err;
        EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
    }
    EXPECT_EQ(test::ReadBytes(Game()), original_);
    EXPECT_EQ(test::ReadBytes(changed), bytes);
}

// A Russian edition's game: its names are Windows-1251, read so with --text cyrillic and as
// Latin-1 without it; the file is not changed.
TEST_F(CliProgramTest, TextNamesTheCodePageOfTheNamesForDumpExportAndDiff)
{
    std::vector<std::uint8_t> bytes = original_;
    const std::string ivan = "\xC8\xE2\xE0\xED";      // "Иван"
    const std::string castle = "\xCA\xE8\xE5\xE2";    // "Киев"
    test::PutText(bytes, layout_.HeroOffset(3) + static_cast<std::size_t>(layout_.HeroNameAt), ivan);
    test::PutText(bytes, layout_.CastleOffset(5) + static_cast<std::size_t>(layout_.CastleNameAt), castle);
    sample::WriteBytes(Game(), bytes);
    const auto changed = folder_ / "N.GM1";
    std::vector<std::uint8_t> after = bytes;
    // One differing field is enough to make the diff print hero 3's name, which is what the check
    // of the diff below looks at.
    after[layout_.HeroOffset(3) + 63] = static_cast<std::uint8_t>(bytes[layout_.HeroOffset(3) + 63] + 1);
    sample::WriteBytes(changed, after);

    const Outcome dump = Run({"dump", "--text", "cyrillic", Game().string()});
    EXPECT_EQ(dump.Status, 0) << dump.Err;
    const Json dumped = Json::parse(dump.Out);
    EXPECT_EQ(dumped["Heroes"][3]["Name"], "\u0418\u0432\u0430\u043D");
    EXPECT_EQ(dumped["Castles"][5]["Name"], "\u041A\u0438\u0435\u0432");
    // The same four bytes read as Latin-1: C8 becomes U+00C8 and so on, byte for byte. The next
    // line shows that western is the name of this default.
    EXPECT_EQ(Json::parse(Run({"dump", Game().string()}).Out)["Heroes"][3]["Name"], "\u00C8\u00E2\u00E0\u00ED");
    EXPECT_EQ(Json::parse(Run({"dump", "--text", "western", Game().string()}).Out)["Heroes"][3]["Name"], "\u00C8\u00E2\u00E0\u00ED");

    const Outcome exported = Run({"export", "--format", "csv", "--table", "castles", "--text", "cyrillic", Game().string()});
    EXPECT_EQ(exported.Status, 0) << exported.Err;
    EXPECT_NE(exported.Out.find("\u041A\u0438\u0435\u0432"), std::string::npos) << exported.Out;

    const Outcome diff = Run({"diff", "--text", "cyrillic", Game().string(), changed.string()});
    EXPECT_EQ(diff.Status, 1) << diff.Err;
    EXPECT_EQ(diff.Out.rfind("Heroes[3] (\u0418\u0432\u0430\u043D).Attack: ", 0), 0u) << diff.Out;

    // A code page the program does not offer is wrong usage, so it exits with 2 and names the
    // option at fault.
    const Outcome refused = Run({"dump", "--text", "koi8", Game().string()});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_NE(refused.Err.find("--text"), std::string::npos) << refused.Err;
    EXPECT_EQ(test::ReadBytes(Game()), bytes);
}

// Covers an unknown word and option, too few and too many files, an option that belongs to other
// commands (dump has no --backup) and set without an assignment. Each gets status 2 and one line,
// not the whole help.
TEST_F(CliProgramTest, WrongUsageExitsTwo)
{
    // Without any word it answers as WithoutArgumentsItPointsToTheHelp shows.
    const std::vector<std::vector<std::string>> usages = {
        {"bogus"},
        {"--bogus"},
        {"dump"},
        {"dump", Game().string(), Game().string()},
        {"dump", "--backup", Game().string()},
        {"set", Game().string()},
        {"set", "--nope", Game().string(), "Players[0].Resources.Gold=1"},
        {"uncover-puzzle"},
    };
    for (const auto& usage : usages) {
        SCOPED_TRACE(testing::PrintToString(usage));
        const Outcome outcome = Run(usage);

        EXPECT_EQ(outcome.Status, 2);
        EXPECT_EQ(outcome.Err.rfind("kesh-cli: ", 0), 0u) << outcome.Err;
        EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
        EXPECT_EQ(test::ReadBytes(Game()), original_);
    }
}

TEST_F(CliProgramTest, AWordThatIsNoCommandIsNamed)
{
    // The word is followed by a real game, so the message must blame the word and not the file.
    // The whole line is compared, so a new command has to be added to the expected list here.
    const Outcome outcome = Run({"edit", Game().string()});

    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Err, "kesh-cli: edit is not a command; the commands are dump, set, export, uncover-puzzle and diff\n");
    EXPECT_EQ(test::ReadBytes(Game()), original_);
}

// Two edits of the same file at the same time apply one after the other: neither is lost.
TEST_F(CliProgramTest, ConcurrentEditsLoseNothing)
{
    std::vector<std::uint8_t> expected = original_;
    // Both edits are patched into one expected file. If each program read the whole file, changed
    // its own part and wrote everything back without waiting for the other, the later one would
    // restore either the old gold or the covered puzzle.
    test::PutNumber(expected, layout_.PlayerOffset(0) + 139 + 24, 4, 111);
    std::fill_n(expected.begin() + layout_.PuzzleOffset, PuzzleSize, 1);
    // How far the two programs overlap differs from run to run, so one round would prove little.
    // The game is put back before each round, as it would otherwise already hold both edits.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        sample::WriteBytes(Game(), original_);
        // Both programs are started before either is waited for; with Run they would take turns
        // and never meet. Each has its own output files, so the order of the two Finish calls does
        // not matter.
        const Started set = Start({"set", Game().string(), "Players[0].Resources.Gold=111"});
        const Started uncover = Start({"uncover-puzzle", Game().string()});
        const Outcome setOutcome = Finish(set);
        const Outcome uncoverOutcome = Finish(uncover);

        EXPECT_EQ(setOutcome.Status, 0) << setOutcome.Err;
        EXPECT_EQ(uncoverOutcome.Status, 0) << uncoverOutcome.Err;
        // Fatal, so the test stops at the first round that lost an edit and its trace gives the
        // number of that round.
        ASSERT_EQ(test::ReadBytes(Game()), expected);
    }
}

TEST_F(CliProgramTest, HelpDescribesEveryCommand)
{
    const Outcome outcome = Run({"--help"});

    EXPECT_EQ(outcome.Status, 0);
    for (const char* command : {"dump", "set", "export", "uncover-puzzle", "diff"})
        EXPECT_NE(outcome.Out.find(command), std::string::npos) << command;

    const Outcome set = Run({"set", "--help"});
    EXPECT_EQ(set.Status, 0);
    // Looks for the option, the names of both arguments and a complete example of an assignment,
    // without fixing how the help is laid out.
    for (const char* item : {"--backup", "FILE", "ASSIGNMENT", "Players[2].Resources.Gold=50000"})
        EXPECT_NE(set.Out.find(item), std::string::npos) << item;
}

TEST_F(CliProgramTest, ExportJsonOfSeveralGamesReportsTheBadOneAndWritesTheOthers)
{
    const std::pair<const char*, FileKind> kinds[] = {
        {"A.GM1", FileKind::StandardGame},
        {"B.GMC", FileKind::StandardCampaign},
        {"C.GX1", FileKind::ExpansionGame},
        {"D.GXC", FileKind::ExpansionCampaign},
    };
    std::vector<std::string> arguments = {"export", "--format", "json"};
    std::size_t namedHeroes = 0;
    for (const auto& [name, kind] : kinds) {
        sample::WriteBytes(folder_ / name, sample::MakeSampleGame(kind, 3));
        arguments.push_back((folder_ / name).string());
        GameData game;
        ASSERT_TRUE(game.OpenPath((folder_ / name).string(), OpenMode::ReadOnly).Ok());
        // Counts the heroes whose name is not empty, over the four games. The export must list
        // just these, which the comparison with the size of its Heroes list checks.
        for (const HeroRecord& hero : game.Heroes())
            namedHeroes += hero.Name[0] != 0 ? 1 : 0;
    }
    // The list begins with export, --format and json, then A and B, so position 5 is between B.GMC
    // and C.GX1. With the bad file in the middle, the games after it show that the export goes on.
    arguments.insert(arguments.begin() + 5, (folder_ / "MISSING.GM1").string());

    const Outcome outcome = Run(arguments);

    // One bad file makes the status 1 although the output is complete for the other four games; a
    // script that reads only the output would not notice the gap.
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
    EXPECT_NE(outcome.Err.find("MISSING.GM1"), std::string::npos) << outcome.Err;
    const Json json = Json::parse(outcome.Out);
    ASSERT_EQ(json["Games"].size(), 4u);
    EXPECT_EQ(json["Heroes"].size(), namedHeroes);
    // Each hero carries the path exactly as it was given on the command line, so a reader can
    // match rows to files. The last hero coming from D.GXC shows that the games keep their order.
    for (const Json& hero : json["Heroes"])
        EXPECT_NE(std::find(arguments.begin(), arguments.end(), hero["File"].get<std::string>()), arguments.end());
    EXPECT_EQ(json["Heroes"].back()["File"], (folder_ / "D.GXC").string());
    // The JSON keeps structure and types: a garrison is a list and gold an integer, where a CSV
    // file would have text in a cell.
    EXPECT_TRUE(json["Castles"][0]["Garrison"].is_array());
    EXPECT_TRUE(json["Players"][0]["Gold"].is_number_integer());
}

TEST_F(CliProgramTest, ExportWritesTheChosenTableAndChangesNothing)
{
    const Outcome csv = Run({"export", "--format", "csv", "--table", "castles", Game().string()});
    const Outcome html = Run({"export", "--format", "html", "--table", "players", Game().string()});
    const Outcome noTable = Run({"export", "--format", "csv", Game().string()});
    const Outcome badFormat = Run({"export", "--format", "xls", Game().string()});

    EXPECT_EQ(csv.Status, 0) << csv.Err;
    // Takes the first line with its newline. The line has to end with "\r\n", which is visible
    // only because the output is read in binary mode.
    EXPECT_EQ(csv.Out.substr(0, csv.Out.find('\n') + 1), "Name,Owner,Type,Mage Guild,Buildings,Garrison\r\n");
    EXPECT_EQ(html.Status, 0) << html.Err;
    EXPECT_EQ(html.Out.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.Out.find("<h2>Players</h2>"), std::string::npos);
    EXPECT_EQ(html.Out.find("<h2>Heroes</h2>"), std::string::npos);
    EXPECT_EQ(noTable.Status, 2);
    EXPECT_EQ(noTable.Out, "");
    // CSV holds one table at a time, so without a chosen table the program cannot print one to the
    // standard output. The error names both ways out: choosing a table or giving a folder.
    EXPECT_NE(noTable.Err.find("--table"), std::string::npos) << noTable.Err;
    EXPECT_NE(noTable.Err.find("--output"), std::string::npos) << noTable.Err;
    EXPECT_EQ(badFormat.Status, 2);
    EXPECT_EQ(test::ReadBytes(Game()), original_);
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

TEST_F(CliProgramTest, ExportCsvToAFolderWritesEveryTableOfEachGame)
{
    const auto other = folder_ / "Other.GX1";
    sample::WriteBytes(other, sample::MakeSampleGame(FileKind::ExpansionGame, 3));
    const auto plain = folder_ / "plain";
    const auto marked = folder_ / "marked";
    std::filesystem::create_directory(plain);
    std::filesystem::create_directory(marked);

    const Outcome withoutMark = Run({"export", "--format", "csv", "--output", plain.string(), Game().string(), other.string()});
    const Outcome withMark = Run({"export", "--format", "csv", "--bom", "--output", marked.string(), Game().string()});

    ASSERT_EQ(withoutMark.Status, 0) << withoutMark.Err;
    EXPECT_EQ(withoutMark.Out, "");
    const Outcome castles = Run({"export", "--format", "csv", "--table", "castles", other.string()});
    // The file written to the folder has to match what --table prints for the same game, byte for
    // byte, so both ways of exporting give the same CSV.
    EXPECT_EQ(TextOfFile(plain / "Other-castles.csv"), castles.Out);
    const std::pair<const char*, const char*> heads[] = {
        {"G-heroes.csv", "Name,Owner,Level,"}, {"G-castles.csv", "Name,Owner,Type,"}, {"G-players.csv", "Player,Gold,Wood,"},
        {"Other-heroes.csv", "Name,Owner,Level,"}, {"Other-players.csv", "Player,Gold,Wood,"},
    };
    for (const auto& [file, head] : heads)
        EXPECT_EQ(TextOfFile(plain / file).rfind(head, 0), 0u) << file;
    // Two games with three tables each make 6 files. The count would also show a stray file that
    // the list of heads does not name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(plain), std::filesystem::directory_iterator()), 6);

    ASSERT_EQ(withMark.Status, 0) << withMark.Err;
    // EF BB BF is the UTF-8 byte order mark. It must be the sole difference that --bom makes; the
    // first run, without the option, is the one compared against.
    EXPECT_EQ(TextOfFile(marked / "G-players.csv"), "\xEF\xBB\xBF" + TextOfFile(plain / "G-players.csv"));
    EXPECT_EQ(test::ReadBytes(Game()), original_);
}

// One case of an export that must be refused. Name also becomes part of the test's name, where
// googletest takes only letters, digits and underscores.
struct RefusedExport {
    const char* Name;
    std::vector<std::string> Arguments; // after "export"; DIR is the test's folder, GAME its game
    const char* Said;
};

// googletest finds this by its argument's type and uses it to print the case; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const RefusedExport& refused, std::ostream* out)
{
    *out << refused.Name;
}

class CliExportRefusedTest : public CliProgramTest, public testing::WithParamInterface<RefusedExport> {};

TEST_P(CliExportRefusedTest, SaysWhyAndWritesNothing)
{
    // The second game has the same file name in another folder. It is made for all the cases and
    // before the entries are counted, so the count is the same whether or not a case uses it.
    std::filesystem::create_directory(folder_ / "sub");
    sample::WriteBytes(folder_ / "sub" / "G.GM1", original_);
    std::vector<std::string> arguments = {"export"};
    for (const std::string& argument : GetParam().Arguments) {
        // The cases are set up before any temporary folder exists, so they hold placeholder words
        // that become real paths here. Other words pass through as they are.
        if (argument == "DIR")
            arguments.push_back(folder_.Path().string());
        else if (argument == "GAME")
            arguments.push_back(Game().string());
        else if (argument == "TWIN")
            arguments.push_back((folder_ / "sub" / "G.GM1").string());
        else
            arguments.push_back(argument);
    }
    const auto before = std::distance(std::filesystem::directory_iterator(folder_.Path()), std::filesystem::directory_iterator());

    const Outcome outcome = Run(arguments);

    EXPECT_NE(outcome.Status, 0);
    EXPECT_EQ(outcome.Out, "");
    EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
    EXPECT_NE(outcome.Err.find(GetParam().Said), std::string::npos) << outcome.Err;
    // Only the program's own output files are new.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), std::filesystem::directory_iterator()), before + 2);
    EXPECT_EQ(test::ReadBytes(Game()), original_);
}

// The last function names each test after its case, so a failure reads OutputIsAFile rather than a
// number. In TwoGamesOfOneName both games are called G, so their tables would go to the same file
// names, such as G-heroes.csv.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliExportRefusedTest,
    testing::Values(RefusedExport{"OutputIsAFile", {"--format", "csv", "--output", "GAME", "GAME"}, "is not a folder"},
                    RefusedExport{"OutputWithATable", {"--format", "csv", "--table", "heroes", "--output", "DIR", "GAME"}, "--output"},
                    RefusedExport{"OutputOfJson", {"--format", "json", "--output", "DIR", "GAME"}, "--output"},
                    RefusedExport{"TwoGamesOfOneName", {"--format", "csv", "--output", "DIR", "GAME", "TWIN"}, "two games are named G"}),
    [](const testing::TestParamInfo<RefusedExport>& info) { return std::string(info.param.Name); });

TEST_F(CliProgramTest, SetFromPatchWritesWhatTheSameArgumentsWrite)
{
    const auto twin = folder_ / "T.GM1";
    sample::WriteBytes(twin, original_);
    const auto patch = folder_ / "patch.json";
    // The stream is a temporary that is closed at the end of this statement, so the patch is
    // complete on disk before the program reads it.
    std::ofstream(patch) << R"({"Players[2].Resources.Gold": 50000, "Heroes[3].Attack": 12, "Heroes[3].Artifacts[0]": 1})";

    // Patch and argument are mixed on purpose: three fields come from the file and the castle's
    // guild from the command line. The twin gets the same four as arguments, in the same order.
    const Outcome fromPatch = Run({"set", Game().string(), "--from", patch.string(), "Castles[0].MageGuildLevel=2"});
    const Outcome fromArguments = Run({"set", twin.string(), "Players[2].Resources.Gold=50000", "Heroes[3].Attack=12",
                                       "Heroes[3].Artifacts[0]=1", "Castles[0].MageGuildLevel=2"});

    EXPECT_EQ(fromPatch.Status, 0) << fromPatch.Err;
    EXPECT_EQ(fromArguments.Status, 0) << fromArguments.Err;
    // Without this, two runs that both wrote nothing would leave equal files and pass.
    EXPECT_NE(test::ReadBytes(Game()), original_);
    EXPECT_EQ(test::ReadBytes(Game()), test::ReadBytes(twin));
}

TEST_F(CliProgramTest, BadPatchWritesNothing)
{
    // The cases go from text that is not JSON, through JSON of the wrong shape, to single values
    // that do not fit. 1e1 equals 10 and is refused all the same, as it is not written as an
    // integer. Heroes[07] and Heroes[7] are different keys but one field, so which of them won
    // would depend on their order.
    const struct {
        const char* Patch;
        const char* Says;
    } cases[] = {
        {"{\"Heroes[0].Attack\": 1", "not JSON"},
        {"[[\"Heroes[0].Attack\", 1]]", "JSON object"},
        {"{\"Heroes[0].Attack\": \"12\"}", "Heroes[0].Attack: \"12\" is not an integer"},
        {"{\"Heroes[0].Attack\": 1.5}", "is not an integer"},
        {"{\"Players[0].Resources.Gold\": 1, \"Heroes[0].Attack\": 128}", "Heroes[0].Attack: must be an integer from 0 to 127, not 128"},
        {"{\"Heroes[0].Name\": 1}", "Heroes[0].Name=1: "},
        {"{}", "holds no assignment"},
        {"{\"Heroes[7].Attack\": 200, \"Heroes[07].Attack\": 3}", "Heroes[07].Attack names the same field as Heroes[7].Attack"},
        {"{\"Heroes[7].Attack\": 1e1}", "Heroes[7].Attack: 1e1 is not an integer"},
        // A level and the experience it is written as: the result would hang on their order.
        {"{\"Heroes[7].Experience\": 500, \"Heroes[7].Level\": 10}",
         "Heroes[7].Level is written as Heroes[7].Experience, which the patch gives as well; give Heroes[7].Experience alone"},
    };
    const auto patch = folder_ / "patch.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Patch);
        std::ofstream(patch, std::ios::trunc) << c.Patch;

        const Outcome outcome = Run({"set", "--backup", Game().string(), "--from", patch.string()});

        EXPECT_EQ(outcome.Status, 1);
        EXPECT_NE(outcome.Err.find(c.Says), std::string::npos) << outcome.Err;
        EXPECT_EQ(LineCount(outcome.Err), 1u) << outcome.Err;
        EXPECT_EQ(test::ReadBytes(Game()), original_);
        // Backup() must not exist after any case, although --backup was given: the patch is
        // checked as a whole before a backup is made.
        EXPECT_FALSE(std::filesystem::exists(Backup()));
    }
    const Outcome missing = Run({"set", Game().string(), "--from", (folder_ / "none.json").string()});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("none.json"), std::string::npos) << missing.Err;

    // Nested deeper than any stack holds, and larger than any patch: refused, on one short line.
    const struct {
        std::string Patch;
        const char* Says;
    } hostile[] = {
        {"{\"Heroes[0].Attack\": " + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}",
         "Heroes[0].Attack: a list is not an integer"},
        {"{\"Heroes[0].Attack\": \"" + std::string(5'000'000, 'x') + "\"}", "the 4194304 bytes (4 MiB) that a patch may hold"},
    };
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.Says);
        std::ofstream(patch, std::ios::trunc) << c.Patch;

        const Outcome outcome = Run({"set", "--backup", Game().string(), "--from", patch.string()});

        EXPECT_EQ(outcome.Status, 1);
        // The message is cut to 200 characters for the failure report, since an error that did
        // quote the patch would put megabytes into the test's log. The limit of 300 below checks
        // that it quotes no such thing.
        EXPECT_NE(outcome.Err.find(c.Says), std::string::npos) << outcome.Err.substr(0, 200);
        EXPECT_LT(outcome.Err.size(), 300u);
        EXPECT_EQ(test::ReadBytes(Game()), original_);
        EXPECT_FALSE(std::filesystem::exists(Backup()));
    }
}

// A backup of G.GX1 beside G.GM1 never replaces G.bak, which may be G.GM1's: each is named after
// its whole file name.
TEST_F(CliProgramTest, BackupsOfGamesOfOneNameAreKeptApart)
{
    const std::vector<std::uint8_t> earlierBackup(100, 7);
    // G.bak could belong to either game, so it gets bytes that match neither; the test can then
    // tell whether one of the two commands wrote over it.
    sample::WriteBytes(Backup(), earlierBackup);
    const auto expansion = folder_ / "G.GX1";
    const std::vector<std::uint8_t> expansionBytes = sample::MakeSampleGame(FileKind::ExpansionGame);
    sample::WriteBytes(expansion, expansionBytes);

    // Both games are in the folder before the first command runs, so each command sees that the
    // short name is shared: the backups become G.GX1.bak and G.GM1.bak.
    const Outcome first = Run({"set", "--backup", expansion.string(), "Players[0].Resources.Gold=5"});
    const Outcome second = Run({"uncover-puzzle", "--backup", Game().string()});

    EXPECT_EQ(first.Status, 0) << first.Err;
    EXPECT_EQ(second.Status, 0) << second.Err;
    EXPECT_EQ(test::ReadBytes(Backup()), earlierBackup);
    EXPECT_EQ(test::ReadBytes(folder_ / "G.GX1.bak"), expansionBytes);
    EXPECT_EQ(test::ReadBytes(folder_ / "G.GM1.bak"), original_);
}

// Output that cannot be written (here to a device that is always full) is trouble, whatever the
// command found: exit status 2 and the system's reason, never success or "the games differ".
struct FailedOutputCase {
    // Becomes the last part of the test's name, and is what PrintTo shows for a failing case.
    const char* Name;
    std::vector<std::string> Arguments; // GAME and OTHER stand for two games that differ
};

void PrintTo(const FailedOutputCase& c, std::ostream* out)
{
    *out << c.Name;
}

class FailedOutput : public CliProgramTest, public testing::WithParamInterface<FailedOutputCase> {};

TEST_P(FailedOutput, ExitsTwoSayingWhy)
{
#ifdef _WIN32
    GTEST_SKIP() << "/dev/full, a device that every write fills, is Linux's";
#else
    // A copy of the game with another amount of gold for player 2, so that the Diff case has a
    // difference to print and would exit with 1 if its output could be written.
    const auto other = folder_ / "O.GM1";
    std::vector<std::uint8_t> otherBytes = original_;
    test::PutNumber(otherBytes, layout_.PlayerOffset(2) + 139 + 24, 4, 99999);
    sample::WriteBytes(other, otherBytes);
    // GetParam gives a constant, so the arguments are copied before the placeholder words are
    // replaced by paths.
    std::vector<std::string> arguments = GetParam().Arguments;
    for (std::string& argument : arguments)
        argument = argument == "GAME" ? Game().string() : argument == "OTHER" ? other.string() : argument;

    // The device takes the place of the standard output, while errors still go to a file in the
    // folder. Finish does not read the device, as it is no regular file, so Out stays empty here.
    const Outcome outcome = Finish(Start(arguments, "/dev/full"));

    EXPECT_EQ(outcome.Status, 2);
    // Checked at the end of the text only, because the case with MISSING.GM1 may first report that
    // file. The failed output still has to be the last thing said.
    EXPECT_TRUE(outcome.Err.ends_with("kesh-cli: cannot write the output: No space left on device\n")) << outcome.Err;
    EXPECT_EQ(test::ReadBytes(Game()), original_);
#endif
}

// The cases would have different statuses if they could print: 0 for the dump, the help and equal
// games, and 1 for differing games or a bad file. All have to give way to 2. Equal games are
// compared with --json because that prints an empty list, whereas the text form prints nothing
// that could fail.
INSTANTIATE_TEST_SUITE_P(
    CliProgramTest, FailedOutput,
    testing::Values(FailedOutputCase{"Dump", {"dump", "GAME"}},
                    FailedOutputCase{"Diff", {"diff", "GAME", "OTHER"}},
                    FailedOutputCase{"DiffJsonOfEqualGames", {"diff", "--json", "GAME", "GAME"}},
                    FailedOutputCase{"ExportJson", {"export", "--format", "json", "GAME"}},
                    FailedOutputCase{"ExportCsvWithABadFile", {"export", "--format", "csv", "--table", "heroes", "GAME", "MISSING.GM1"}},
                    FailedOutputCase{"Help", {"--help"}},
                    FailedOutputCase{"Version", {"--version"}}),
    [](const testing::TestParamInfo<FailedOutputCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh::cli
