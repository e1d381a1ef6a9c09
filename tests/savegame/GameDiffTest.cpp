// The differences between two games of one kind: by path for kesh-cli diff, and in words for a
// review of the changes, each edit once with the fields worked out from it under it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "TestSupport.h"
#include "game/CastleBuildings.h"
#include "savegame/ChangeEdits.h"
#include "savegame/GameData.h"
#include "savegame/GameDiff.h"
#include "Words.h"

namespace kesh::test {
namespace {

// Runs edits on one of two equal games and checks how the differences come out. A sample image
// gets known names and values, is parsed into a before and an after game, and a case's edit
// changes the after game alone. CompareGames then gives the field changes, GroupEdits gathers them
// into edits and DescribeEdit turns each edit into lines. One suite checks the paths and the plain
// English lines; the other passes a marking translator and a code page and checks the lines alone.
// The expected old values come from the image, so the tables and NamedSample must change together.
struct DiffCase {
    const char* Name;
    // Applied to the parsed after game; what it leaves alone must not show up in the result.
    std::function<void(GameData&)> Edit;
    // Compared as a whole list, so the order of the changes counts as well as their number.
    std::vector<std::string> Paths;
    // A line that starts with four spaces belongs to the edit above it and carries no owner's
    // name.
    std::vector<std::string> Words;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DiffCase; without it a failure would show the struct's raw bytes.
void PrintTo(const DiffCase& c, std::ostream* out)
{
    *out << c.Name;
}

// A game of the sample's content whose players, heroes and castles are named for the wording.
void Parse(GameData& game, FileKind kind, const Bytes& bytes)
{
    // ParseImage is given bytes only, so the kind reaches the game through this name, which has to
    // be set first.
    game.PrepareFile(NameFor(kind));
    const Result parsed = game.ParseImage(bytes);
    // A failed parse is reported with its text but does not stop the caller, as this is an EXPECT
    // and not an ASSERT.
    EXPECT_TRUE(parsed) << Text(parsed);
}

// Builds the before state that both tables rely on. Numbers added to HeroAt, CastleAt and PlayerAt
// are offsets within one record; the record indexes count from 0, as the paths do.
Bytes NamedSample(FileKind kind)
{
    Bytes bytes = sample::MakeSampleGame(kind, 5);
    PutField(bytes, NameFieldAt(kind, 1), 21, "Blue Lords");
    PutField(bytes, HeroAt(kind, 3) + 10, 13, "Lord Zanux");
    // With no name the hero is called by its number counted from 1, so index 4 reads "Hero 5" in
    // the expected lines.
    PutField(bytes, HeroAt(kind, 4) + 10, 13, "");
    PutField(bytes, CastleAt(kind, 7) + 84, 13, "Goldmoor");
    bytes[CastleAt(kind, 7)] = 5;                                   // Necromancer
    // The guild's own bit stays clear although the level below is four. That lets a case set
    // GuildBit and get "not built -> built" with or without a change of level.
    PutLe(bytes, CastleAt(kind, 7) + 21, 0x04000000u | 0x40u, 4); // Upg. Pyramid and Castle
    // The lowest byte is stored first, so the record holds 3, 3, 2, 1 from offset 63 on and the
    // attack skill starts at 3.
    PutLe(bytes, HeroAt(kind, 3) + 63, 0x01020303, 4);            // Attack 3 ...
    PutLe(bytes, PlayerAt(kind, 1) + 139 + 24, 5000, 4);          // Gold
    // 255 marks an empty entry, which a later case fills with hero 3.
    bytes[PlayerAt(kind, 1) + 7] = 255;                           // the last hero list entry
    bytes[CastleAt(kind, 7) + 25] = 4;                            // Mage Guild Level Four
    // The old guild slots of each castle case: slots 2 and 3 hold 2 and slot 5 holds 5, so lines
    // such as "Guild Slots 5 5 -> 3" give the slot's index first and then its old and new values.
    for (std::size_t i = 0; i < 6; ++i)
        bytes[CastleAt(kind, 7) + 77 + i] = std::array<std::uint8_t, 6>{3, 3, 2, 2, 0, 5}[i];
    bytes[HeroAt(kind, 4) + 101 + 1] = 10;                        // a Crusader in slot 2
    bytes[HeroAt(kind, 4) + 101 + 15 + 7] = 1;                    // Basic Wisdom
    bytes[HeroAt(kind, 4) + 148] = 0;                             // no Fireball
    bytes[HeroAt(kind, 4) + 213] = 12;                            // Medal Of Valor
    // Only piece 5 starts covered (0), so uncovering the whole puzzle changes exactly one byte.
    for (std::size_t i = 0; i < 48; ++i)
        bytes[KnownOf(kind).Puzzle + i] = i == 5 ? 0 : 1;
    return bytes;
}

// "Puzzle[5]" and then "Puzzle[first]" up to before "Puzzle[end]".
std::vector<std::string> Paths(const char* list, std::size_t alone, std::size_t first, std::size_t end)
{
    // The lone index goes first, so it has to be below the range to match the order of the
    // comparison. Paths("Puzzle", 5, 10, 48) gives Puzzle[5] and then Puzzle[10] to Puzzle[47], 39
    // paths in all.
    std::vector<std::string> paths{std::string(list) + "[" + std::to_string(alone) + "]"};
    for (std::size_t i = first; i < end; ++i)
        paths.push_back(std::string(list) + "[" + std::to_string(i) + "]");
    return paths;
}

class Differences : public ::testing::TestWithParam<DiffCase> {};

TEST_P(Differences, AreListedByPathAndInWords)
{
    // The puzzle cases that patch the saved image name this same kind, so a change here has to be
    // made there too.
    const FileKind kind = FileKind::ExpansionGame;
    const Bytes bytes = NamedSample(kind);
    GameData before;
    GameData after;
    Parse(before, kind, bytes);
    Parse(after, kind, bytes);
    // Both games came from the same bytes, so each difference found below stems from this call.
    GetParam().Edit(after);

    const std::vector<FieldChange> changes = CompareGames(before, after);
    std::vector<std::string> paths;
    std::vector<std::string> words;
    for (const FieldChange& change : changes)
        paths.push_back(change.Path);
    for (const ChangeEdit& edit : GroupEdits(changes)) {
        // The after game supplies the names: a renamed hero's line starts with the new name, as in
        // "Kraeg: Name "Lord Zanux" -> "Kraeg"".
        for (std::string& line : DescribeEdit(edit, after))
            words.push_back(std::move(line));
    }
    EXPECT_EQ(paths, GetParam().Paths);
    EXPECT_EQ(words, GetParam().Words);
}

// One changed Buildings value can give several lines. From 0x04000040 to 0x84080001, bit 0x01 is
// the guild built, 0x40 the castle gone and 0x00080000 the dig built, while 0x80000000 has no
// building's name and is shown as a raw value.
const DiffCase Cases[] = {
    {"Nothing", [](GameData&) {}, {}, {}},
    {"AttackSkill", [](GameData& g) { g.Heroes()[3].Attack = 5; }, {"Heroes[3].Attack"}, {"Lord Zanux: Attack Skill 3 -> 5"}},
    {"Gold", [](GameData& g) { g.Players()[1].Resources.Gold = 99999; }, {"Players[1].Resources.Gold"}, {"Blue: Gold 5000 -> 99999"}},
    {"Building",
     [](GameData& g) { g.Castles()[7].Buildings &= ~0x04000000u; },
     {"Castles[7].Buildings"},
     {"Goldmoor: Upg. Pyramid built -> not built"}},
    {"BuildingsAndGuild",
     [](GameData& g) { g.Castles()[7].Buildings = 0x04000000u | 0x01u | 0x08u << 16 | 0x80000000u; },
     {"Castles[7].Buildings"},
     {"Goldmoor: Mage Guild not built -> built", "Goldmoor: Castle built -> not built", "Goldmoor: Dig not built -> built",
      "Goldmoor: Other Buildings Bits 0x00000000 -> 0x80000000"}},
    {"CastleTypeAndGuild",
     [](GameData& g) {
         g.Castles()[7].Type = CastleType::Wizard;
         // With both the type and the level changed, the slots are listed under the level and not
         // under the type.
         g.Castles()[7].MageGuildLevel = 2;
         g.Castles()[7].GuildSlots = {3, 3, 0, 0, 0, 3};
     },
     {"Castles[7].Type", "Castles[7].MageGuildLevel", "Castles[7].GuildSlots[2]", "Castles[7].GuildSlots[3]",
      "Castles[7].GuildSlots[5]"},
     {"Goldmoor: Castle Type Necromancer -> Wizard", "Goldmoor: Mage Guild Level Four -> Level Two",
      "    Guild Slots 2 2 -> 0", "    Guild Slots 3 2 -> 0", "    Guild Slots 5 5 -> 3"}},
    {"GuildSlotsOfTheType",
     [](GameData& g) {
         g.Castles()[7].Type = CastleType::Wizard;
         // The level stays at four here, so the slot's change goes under the castle type instead.
         g.Castles()[7].GuildSlots[5] = 3;
     },
     {"Castles[7].Type", "Castles[7].GuildSlots[5]"},
     {"Goldmoor: Castle Type Necromancer -> Wizard", "    Guild Slots 5 5 -> 3"}},
    {"GuildBuiltWithItsLevel",
     [](GameData& g) {
         g.Castles()[7].MageGuildLevel = 1;
         // The bit changes along with the level, so it becomes a "Building" line under the level's
         // edit rather than a line of its own, even though the Buildings path comes first.
         g.Castles()[7].Buildings |= GuildBit;
         g.Castles()[7].GuildSlots = {3, 0, 0, 0, 0, 0};
     },
     {"Castles[7].Buildings", "Castles[7].MageGuildLevel", "Castles[7].GuildSlots[1]", "Castles[7].GuildSlots[2]",
      "Castles[7].GuildSlots[3]", "Castles[7].GuildSlots[5]"},
     {"Goldmoor: Mage Guild Level Four -> Level One", "    Building not built -> built", "    Guild Slots 1 3 -> 0",
      "    Guild Slots 2 2 -> 0", "    Guild Slots 3 2 -> 0", "    Guild Slots 5 5 -> 0"}},
    {"GuildBuiltBesideOtherBuildings",
     [](GameData& g) {
         g.Castles()[7].MageGuildLevel = 1;
         // Clears 0x40 and sets the guild's bit in one value. The single path is split: the castle
         // keeps its own line and the guild's bit moves under the level.
         g.Castles()[7].Buildings = 0x04000000u | GuildBit;
     },
     {"Castles[7].Buildings", "Castles[7].MageGuildLevel"},
     {"Goldmoor: Castle built -> not built", "Goldmoor: Mage Guild Level Four -> Level One", "    Building not built -> built"}},
    {"GuildBitWithoutItsLevel",
     [](GameData& g) { g.Castles()[7].Buildings |= GuildBit; },
     {"Castles[7].Buildings"},
     {"Goldmoor: Mage Guild not built -> built"}},
    {"HeroArmyArtifactSpellSkill",
     [](GameData& g) {
         HeroRecord& h = g.Heroes()[4];
         h.ArmyTypes[1] = 255;
         // Set before the spell, yet listed after it: the order follows the comparison, not the
         // order of assignment.
         h.Artifacts[0] = 255;
         h.Spells[0] = 1;
         h.SkillLevels[7] = 3;
     },
     {"Heroes[4].ArmyTypes[1]", "Heroes[4].SkillLevels[7]", "Heroes[4].Spells[0]", "Heroes[4].Artifacts[0]"},
     {"Hero 5: Army Slot 1 Crusader -> empty", "Hero 5: Wisdom Basic -> Expert", "Hero 5: Spell Fireball not in book -> in book",
      "Hero 5: Artifact Slot 0 Medal Of Valor -> empty"}},
    {"SkillArrangementUnderItsLevel",
     [](GameData& g) {
         HeroRecord& h = g.Heroes()[4];
         h.SkillLevels[2] = 2;
         // Order and count follow from learning a fifth skill, so they appear under the level's
         // line; the next case changes the count alone and it gets a full line.
         h.SkillOrder[2] = 5;
         h.SkillCount = 5;
     },
     {"Heroes[4].SkillLevels[2]", "Heroes[4].SkillOrder[2]", "Heroes[4].SkillCount"},
     {"Hero 5: Logistics None -> Advanced", "    Logistics Order 0 -> 5", "    Skill Count 4 -> 5"}},
    {"SkillArrangementAlone",
     [](GameData& g) { g.Heroes()[4].SkillCount = 0; },
     {"Heroes[4].SkillCount"},
     {"Hero 5: Skill Count 4 -> 0"}},
    {"Names",
     [](GameData& g) {
         g.Heroes()[3].Name = {'K', 'r', 'a', 'e', 'g'};
         // The castle at index 7 now has no name, so its line starts with "Castle 8" and only the
         // old value still says "Goldmoor".
         g.Castles()[7].Name = {};
     },
     {"Heroes[3].Name", "Castles[7].Name"},
     {"Kraeg: Name \"Lord Zanux\" -> \"Kraeg\"", "Castle 8: Name \"Goldmoor\" -> \"\""}},
    {"PuzzleAndList",
     [](GameData& g) {
         g.UncoverPuzzle();
         g.Players()[1].Heroes[7] = 3;
     },
     {"Puzzle[5]", "Players[1].Heroes[7]"},
     {"Puzzle: 1 piece uncovered", "Blue: Hero List Entry 7 empty -> 3"}},
    {"PuzzleCoveredAndUncovered",
     [](GameData& g) {
         // Works on the saved bytes and parses them again, as the edit needs pieces covered as
         // well as uncovered, which UncoverPuzzle does not give.
         Bytes bytes = g.SavedImage();
         bytes[KnownOf(FileKind::ExpansionGame).Puzzle + 5] = 1;
         // Covers pieces 10 to 47, 48 - 10 = 38 of them, summed up in one line apart from the
         // uncovered piece.
         for (std::size_t i = 10; i < 48; ++i)
             bytes[KnownOf(FileKind::ExpansionGame).Puzzle + i] = 0;
         Parse(g, FileKind::ExpansionGame, bytes);
     },
     Paths("Puzzle", 5, 10, 48),
     {"Puzzle: 1 piece uncovered", "Puzzle: 38 pieces covered"}},
};

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique
// within the suite.
std::string CaseName(const ::testing::TestParamInfo<DiffCase>& info)
{
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Edits, Differences, ::testing::ValuesIn(Cases), CaseName);

// A translation as the window gives one: each word marked with the context it was asked in, so
// that a word left English or asked in another context than the translation files hold it in shows.
std::string Marked(std::string_view context, std::string_view text)
{
    // Marked("Field", "Attack Skill") gives "<Field:Attack Skill>". Marks can nest, as in
    // "<Field:Spell <Spell:Fireball>>", where the spell's name is asked for apart from the phrase
    // around it.
    std::string marked(1, '<');
    marked.append(context).append(1, ':').append(text).append(1, '>');
    return marked;
}

struct WordedCase {
    const char* Name;
    std::function<void(GameData&)> Edit;
    // The encoding in which the names' bytes are read; the lines themselves come out as UTF-8.
    CodePage Page;
    std::vector<std::string> Words;
};

void PrintTo(const WordedCase& c, std::ostream* out)
{
    *out << c.Name;
}

class TranslatedLines : public ::testing::TestWithParam<WordedCase> {};

TEST_P(TranslatedLines, AskForEachWordInItsContextAndReadNamesInTheCodePage)
{
    const FileKind kind = FileKind::ExpansionGame;
    const Bytes bytes = NamedSample(kind);
    GameData before;
    GameData after;
    Parse(before, kind, bytes);
    Parse(after, kind, bytes);
    GetParam().Edit(after);

    std::vector<std::string> words;
    for (const ChangeEdit& edit : GroupEdits(CompareGames(before, after))) {
        // The same grouping as in the plain test, but with the translator and code page handed
        // over. Names from the save and plain numbers must come back without marks.
        for (std::string& line : DescribeEdit(edit, after, {Marked, GetParam().Page}))
            words.push_back(std::move(line));
    }
    EXPECT_EQ(words, GetParam().Words);
}

const WordedCase Worded[] = {
    {"AttackSkill", [](GameData& g) { g.Heroes()[3].Attack = 5; }, CodePage::Western, {"Lord Zanux: <Field:Attack Skill> 3 -> 5"}},
    {"HeroArmyArtifactSpellSkill",
     [](GameData& g) {
         HeroRecord& h = g.Heroes()[4];
         h.ArmyTypes[1] = 255;
         h.Artifacts[0] = 255;
         h.Spells[0] = 1;
         h.SkillLevels[7] = 3;
     },
     CodePage::Western,
     {"<ReviewChanges:Hero 5>: <Field:Army Slot 1> <Creature:Crusader> -> <ReviewChanges:empty>",
      "<ReviewChanges:Hero 5>: <Field:<SecondarySkill:Wisdom>> <SkillLevel:Basic> -> <SkillLevel:Expert>",
      "<ReviewChanges:Hero 5>: <Field:Spell <Spell:Fireball>> <ReviewChanges:not in book> -> <ReviewChanges:in book>",
      "<ReviewChanges:Hero 5>: <Field:Artifact Slot 0> <Artifact:Medal Of Valor> -> <ReviewChanges:empty>"}},
    {"BuildingsAndGuild",
     [](GameData& g) { g.Castles()[7].Buildings = 0x04000000u | 0x01u | 0x08u << 16 | 0x80000000u; },
     CodePage::Western,
     {"Goldmoor: <Building:Mage Guild> <ReviewChanges:not built> -> <ReviewChanges:built>",
      "Goldmoor: <Building:Castle> <ReviewChanges:built> -> <ReviewChanges:not built>",
      "Goldmoor: <Building:Dig> <ReviewChanges:not built> -> <ReviewChanges:built>",
      "Goldmoor: <ReviewChanges:Other Buildings Bits> 0x00000000 -> 0x80000000"}},
    {"TypeGuildAndItsBuilding",
     [](GameData& g) {
         g.Castles()[7].Type = CastleType::Wizard;
         // "Mage Guild" is asked in the context Field when the level changes, but in Building when
         // only the bit does, as the case before shows.
         g.Castles()[7].MageGuildLevel = 1;
         g.Castles()[7].Buildings = 0x04000000u | GuildBit;
     },
     CodePage::Western,
     {"Goldmoor: <Field:Castle Type> <CastleType:Necromancer> -> <CastleType:Wizard>",
      "Goldmoor: <Building:Castle> <ReviewChanges:built> -> <ReviewChanges:not built>",
      "Goldmoor: <Field:Mage Guild> <MageGuild:Level Four> -> <MageGuild:Level One>",
      "    <ReviewChanges:Building> <ReviewChanges:not built> -> <ReviewChanges:built>"}},
    {"PuzzleCoveredAndUncovered",
     [](GameData& g) {
         Bytes bytes = g.SavedImage();
         // The translated phrase keeps its plural, "1 pieces", where the plain English line says
         // "1 piece".
         bytes[KnownOf(FileKind::ExpansionGame).Puzzle + 5] = 1;
         for (std::size_t i = 10; i < 48; ++i)
             bytes[KnownOf(FileKind::ExpansionGame).Puzzle + i] = 0;
         Parse(g, FileKind::ExpansionGame, bytes);
     },
     CodePage::Western,
     {"<ReviewChanges:Puzzle: 1 pieces uncovered>", "<ReviewChanges:Puzzle: 38 pieces covered>"}},
    // Cyrillic "Да" in the Windows code page 1251.
    {"NamesInTheCodePage",
     [](GameData& g) {
         // In code page 1251 these two bytes are U+0414 and U+0430, which take two bytes each in
         // UTF-8: D0 94 and D0 B0. Read as Western they would give accented Latin letters instead.
         g.Heroes()[3].Name = {'\xC4', '\xE0'};
         g.Castles()[7].Name = {};
     },
     CodePage::Cyrillic,
     {"\xD0\x94\xD0\xB0: <Field:Name> \"Lord Zanux\" -> \"\xD0\x94\xD0\xB0\"", "<ReviewChanges:Castle 8>: <Field:Name> \"Goldmoor\" -> \"\""}},
};

INSTANTIATE_TEST_SUITE_P(Edits, TranslatedLines, ::testing::ValuesIn(Worded),
                         [](const ::testing::TestParamInfo<WordedCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh::test
