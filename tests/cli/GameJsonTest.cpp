/*
 * Checks the JSON that GameToJson makes of a game, from its shape down to single values. Most
 * tests write sample bytes to a temporary file, patch them at offsets taken from the file kind's
 * SaveLayout, and read the file back through DumpOf, so parsing and dumping are tested together.
 * The last test opens the game itself, because it changes a hero in memory before dumping. The
 * file's extension must suit the kind of the bytes written, so the two are chosen together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "TempGame.h"
#include "cli/FailureText.h"
#include "overview/GameJson.h"
#include "game/Experience.h"
#include "savegame/GameData.h"
#include "savegame/SaveLayout.h"

namespace kesh::cli {
namespace {

using Pointer = Json::json_pointer;

// Uses EXPECT because ASSERT needs a function that returns void. A failed open is therefore
// reported, and the dump is still made from whatever the game holds.
Json DumpOf(const std::filesystem::path& path)
{
    GameData game;
    const Result opened = game.OpenPath(path.string(), OpenMode::ReadOnly);
    EXPECT_TRUE(opened.Ok()) << kesh::cli::FailureText(opened.Why());
    return GameToJson(game);
}

// Returns the keys in the object's own order. The tests compare these lists directly, so a moved
// key fails as much as a missing or an extra one.
std::vector<std::string> KeysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

TEST(GameJson, KeysAndListSizes)
{
    test::TempFolder folder;
    const auto path = folder / "G.GM1";
    sample::WriteBytes(path, sample::MakeSampleGame(FileKind::StandardGame));
    const Json dump = DumpOf(path);

    using Keys = std::vector<std::string>;
    EXPECT_EQ(KeysOf(dump), (Keys{"Path", "Title", "Kind", "ScenarioName", "ScenarioText", "PlayerNames",
                                  "NamedPlayerCount", "Puzzle", "Players", "Heroes", "Castles"}));
    // Player 5, hero 53 and castle 71 are the last of their lists of 6, 54 and 72, so the shape is
    // checked at the far end.
    EXPECT_EQ(KeysOf(dump["Players"][5]), (Keys{"Index", "FileOffset", "HeroCount", "CastleCount", "Name", "Heroes",
                                                "Castles", "Resources"}));
    EXPECT_EQ(KeysOf(dump["Players"][5]["Resources"]),
              (Keys{"Wood", "Mercury", "Ore", "Sulfur", "Crystal", "Gems", "Gold"}));
    EXPECT_EQ(KeysOf(dump["Heroes"][53]),
              (Keys{"FileOffset", "Index", "Owner", "SpellPoints", "Name", "SeaMovement", "LandMovement", "Experience",
                    "Level", "Attack", "Defense", "SpellPower", "Knowledge", "ArmyTypes", "ArmyCounts", "SkillLevels",
                    "SkillOrder", "SkillCount", "SkillNames", "Spells", "SpellNames", "Artifacts", "ArtifactNames"}));
    EXPECT_EQ(KeysOf(dump["Castles"][71]), (Keys{"Index", "FileOffset", "Owner", "Type", "TypeName", "ArmyTypes", "ArmyCounts",
                                                 "Buildings", "BuildingNames", "MageGuildLevel", "MageGuildName", "GuildSlots", "Name"}));

    const struct {
        const char* List;
        std::size_t Size;
    } lists[] = {
        {"/PlayerNames", 6},        {"/Puzzle", 48},
        {"/Players", 6},            {"/Players/5/Heroes", 8},
        {"/Players/5/Castles", 72}, {"/Heroes", 54},
        {"/Heroes/53/ArmyTypes", 5}, {"/Heroes/53/ArmyCounts", 5},
        {"/Heroes/53/SkillLevels", 14}, {"/Heroes/53/SkillOrder", 14},
        {"/Heroes/53/Spells", 65},  {"/Heroes/53/Artifacts", 14},
        {"/Castles", 72},           {"/Castles/71/ArmyTypes", 5},
        {"/Castles/71/ArmyCounts", 5}, {"/Castles/71/GuildSlots", 6},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.List);
        // The pointer form of at throws when the path does not exist, which fails the test instead
        // of giving a null value.
        const Json& value = dump.at(Pointer(list.List));
        // Needed before the size check, since size() also counts the members of an object.
        ASSERT_TRUE(value.is_array());
        EXPECT_EQ(value.size(), list.Size);
    }

    EXPECT_EQ(dump["Path"], path.string());
    // The title is the file's name without its folder and extension.
    EXPECT_EQ(dump["Title"], "G");
    EXPECT_EQ(dump["Heroes"][53]["Index"], 53);
    EXPECT_EQ(dump["Castles"][71]["Index"], 71);
}

// Every number comes from its own bytes with the width and signedness of its field, and every
// text's bytes above 127 become the characters of the same code points.
TEST(GameJson, ValuesFromTheirBytes)
{
    const FileKind kind = FileKind::ExpansionCampaign;
    const SaveLayout layout = *LayoutFor(kind);
    std::vector<std::uint8_t> bytes = sample::MakeSampleGame(kind);

    const std::size_t hero = layout.HeroOffset(3);
    const std::size_t castle = layout.CastleOffset(7);
    // The castle list starts at 67 and takes 72 bytes, so the resources start right behind it at
    // 67 + 72 = 139. Seven numbers of 4 bytes follow.
    const std::size_t resources = layout.PlayerOffset(2) + 139;
    constexpr std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();
    // The table serves twice, to patch the bytes and to say what the dump must show. An element's
    // offset is the array's start plus index times size: ArmyCounts/4 is at 106 + 4 * 2 = 114.
    // Many values have the top bit set, so a wrong signedness shows: a SpellPower of 255 must not
    // become -1, and a SeaMovement of -1 must not become 65535.
    const struct {
        const char* Field;
        std::size_t Offset;
        std::size_t Size;
        std::int64_t Value;
    } numbers[] = {
        {"/Heroes/3/SpellPoints", hero + 0, 2, -5},
        {"/Heroes/3/SeaMovement", hero + 49, 2, -1},
        {"/Heroes/3/LandMovement", hero + 53, 2, 1500},
        {"/Heroes/3/Experience", hero + 57, 4, -100000},
        {"/Heroes/3/Attack", hero + 63, 1, 200},
        {"/Heroes/3/Defense", hero + 64, 1, 7},
        {"/Heroes/3/SpellPower", hero + 65, 1, 255},
        {"/Heroes/3/Knowledge", hero + 66, 1, 0},
        {"/Heroes/3/ArmyTypes/4", hero + 105, 1, 254},
        {"/Heroes/3/ArmyCounts/0", hero + 106, 2, 32767},
        {"/Heroes/3/ArmyCounts/4", hero + 114, 2, -32768},
        {"/Heroes/3/SkillLevels/13", hero + 129, 1, 3},
        {"/Heroes/3/SkillOrder/0", hero + 130, 1, 9},
        {"/Heroes/3/SkillCount", hero + 144, 1, 14},
        {"/Heroes/3/Spells/64", hero + 212, 1, 1},
        {"/Heroes/3/Artifacts/13", hero + 226, 1, 250},
        {"/Castles/7/Type", castle + 0, 1, 5},
        {"/Castles/7/ArmyTypes/0", castle + 5, 1, 65},
        {"/Castles/7/ArmyCounts/0", castle + 10, 2, -2},
        {"/Castles/7/Buildings", castle + 21, 4, 0xFFFFFFFE},
        {"/Castles/7/MageGuildLevel", castle + 25, 1, 129},
        {"/Castles/7/GuildSlots/5", castle + 82, 1, 5},
        {"/Players/2/Resources/Wood", resources + 0, 4, int32Min},
        {"/Players/2/Resources/Mercury", resources + 4, 4, 2},
        {"/Players/2/Resources/Ore", resources + 8, 4, 3},
        {"/Players/2/Resources/Sulfur", resources + 12, 4, 4},
        {"/Players/2/Resources/Crystal", resources + 16, 4, 5},
        {"/Players/2/Resources/Gems", resources + 20, 4, 6},
        {"/Players/2/Resources/Gold", resources + 24, 4, -1},
        {"/Puzzle/47", static_cast<std::size_t>(layout.PuzzleOffset) + 47, 1, 201},
    };
    for (const auto& number : numbers)
        test::PutNumber(bytes, number.Offset, number.Size, number.Value);

    // These bytes are single-byte characters, not UTF-8, so 0xE9 has to leave the dump as the two
    // bytes of U+00E9.
    test::PutText(bytes, static_cast<std::size_t>(layout.ScenarioNameOffset), "Caf\xE9 \xFF");
    test::PutText(bytes, static_cast<std::size_t>(layout.ScenarioTextOffset), "\x7F\x80\xBF\xC0 end");
    // The leading spaces and the last word are there to be dropped: the dump is expected to show
    // just the name between them, both in PlayerNames and as an owner.
    test::PutText(bytes, static_cast<std::size_t>(layout.PlayerNamesOffset), "  \xC5sa Team");
    test::PutText(bytes, hero + static_cast<std::size_t>(layout.HeroNameAt), "\xD8rn");
    test::PutText(bytes, castle + static_cast<std::size_t>(layout.CastleNameAt), "T\xF6rnby");
    // Player 0 alone owns anything: hero 3 and castle 7.
    for (std::size_t p = 0; p < PlayerBlocks; ++p) {
        // Empties the 8 hero slots at the start of the block and the 72 castle slots at 67.
        // Otherwise the sample's own entries could give hero 3 or castle 7 another owner.
        const std::size_t player = layout.PlayerOffset(p);
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(player), 8, EmptySlot);
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(player + 67), 72, EmptySlot);
    }
    // Must follow the loop, which would wipe it. The slot holds the hero's index, and this is what
    // makes the Owner of hero 3 the first player's name.
    test::PutNumber(bytes, layout.PlayerOffset(0), 1, 3);
    test::PutNumber(bytes, layout.PlayerOffset(0) + 67, 1, 7);

    test::TempFolder folder;
    const auto path = folder / "G.GXC";
    sample::WriteBytes(path, bytes);
    // Through text and back: the output must be valid UTF-8 JSON.
    const Json dump = Json::parse(DumpOf(path).dump(2));

    // The kind is dumped as the number of its enumerator, not as a name.
    EXPECT_EQ(dump["Kind"], 3);
    for (const auto& number : numbers) {
        SCOPED_TRACE(number.Field);
        EXPECT_EQ(dump.at(Pointer(number.Field)), number.Value);
    }
    // Each hero's level stands beside its experience.
    EXPECT_EQ(dump.at(Pointer("/Heroes/3/Level")), -1);
    // The heroes left as in the sample are checked too, against the same function the game code
    // offers, so the level cannot drift from the experience shown beside it. The negative
    // experience of hero 3 gives -1, as expected above.
    for (const Json& other : dump["Heroes"])
        EXPECT_EQ(other["Level"], LevelForExperience(other["Experience"].get<std::int32_t>()));

    // Code points up to 0x7F stay one byte and higher ones take two: 0x7F is unchanged, 0x80
    // becomes C2 80, and 0xC0 becomes C3 80.
    const struct {
        const char* Field;
        const char* Utf8;
    } texts[] = {
        {"/ScenarioName", "Caf\u00E9 \u00FF"},
        {"/ScenarioText", "\x7F\xC2\x80\xC2\xBF\xC3\x80 end"},
        {"/PlayerNames/0", "\u00C5sa"},
        {"/Players/0/Name", "\u00C5sa"},
        {"/Heroes/3/Name", "\u00D8rn"},
        {"/Heroes/3/Owner", "\u00C5sa"},
        {"/Castles/7/Name", "T\u00F6rnby"},
        {"/Castles/7/Owner", "\u00C5sa"},
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.Field);
        EXPECT_EQ(dump.at(Pointer(text.Field)), text.Utf8);
    }
}

// Beside each castle's numbers, its type, guild and buildings by the names the castle editor shows.
TEST(GameJson, CastlesNameTheirTypeGuildAndBuildings)
{
    // Names depend on the castle's type and on the file's kind: bit 0x04 of a Necromancer castle
    // is a Tavern in N.GM1 and an Evil Shrine in N.GX1. A bit of the top byte can show as a
    // numbered upgrade, so 0x40 gives "Upgrade 7 (64)". Not every set bit gets a name: the first
    // row sets five and expects three. The last row has a type and a guild level outside the known
    // values.
    const struct {
        const char* File;
        std::uint8_t Type;
        std::uint8_t GuildLevel;
        std::uint32_t Buildings;
        const char* TypeName;
        const char* GuildName;
        std::vector<std::string> Names;
    } cases[] = {
        {"K.GM1", 0, 3, 0x01000801u | 0x80u << 16 | 0x20u, "Knight", "Level Three", {"Farm", "Jousting Arena", "Cathedral"}},
        {"N.GM1", 5, 0, 0x00000004u | 0x40u << 24, "Necromancer", "Not Present", {"Tavern", "Upgrade 7 (64)"}},
        {"N.GX1", 5, 0, 0x00000004u | 0x20u << 8, "Necromancer", "Not Present", {"Evil Shrine", "Storm"}},
        {"W.GM1", 4, 5, 0x00000001u | 0x02u << 24, "Wizard", "Level Five", {"Upgrade 2 (2)"}},
        {"U.GM1", 9, 8, 0x00000002u, "Unknown", "Unknown", {"Thieves Guild"}},
    };
    test::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const auto path = folder / c.File;
        // Taken from the name, so the layout, the sample bytes and the reader agree on the kind.
        const FileKind kind = KindFromName(c.File);
        const SaveLayout layout = *LayoutFor(kind);
        std::vector<std::uint8_t> bytes = sample::MakeSampleGame(kind);
        // Within the castle's record the type is at 0, the buildings at 21 and the guild level at
        // 25.
        const std::size_t at = layout.CastleOffset(7);
        test::PutNumber(bytes, at, 1, c.Type);
        test::PutNumber(bytes, at + 21, 4, c.Buildings);
        test::PutNumber(bytes, at + 25, 1, c.GuildLevel);
        sample::WriteBytes(path, bytes);

        const Json castle = DumpOf(path)["Castles"][7];
        // The raw number stays in the dump even where the name beside it is "Unknown", as with
        // type 9.
        EXPECT_EQ(castle["Type"], c.Type);
        EXPECT_EQ(castle["TypeName"], c.TypeName);
        EXPECT_EQ(castle["Buildings"], c.Buildings);
        // Compares whole lists, so an extra name or another order fails.
        EXPECT_EQ(castle["BuildingNames"], Json(c.Names));
        EXPECT_EQ(castle["MageGuildLevel"], c.GuildLevel);
        EXPECT_EQ(castle["MageGuildName"], c.GuildName);
    }
}

// Beside the numbers, the names of what a hero has, as the game of the file's kind calls them.
TEST(GameJson, HeroSkillSpellAndArtifactNames)
{
    // The same 14 slots are expected for both kinds. Artifact 88 has a name in the expansion file
    // alone, 83 has none in either, and the empty value 255 becomes null, so a name's place still
    // tells its slot.
    const struct {
        const char* File;
        Json Artifacts;
    } kinds[] = {
        {"G.GM2", Json::array({"Ultimate Crown", nullptr, "Unknown artifact 88", "Unknown artifact 83", nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr})},
        {"G.GX2", Json::array({"Ultimate Crown", nullptr, "Breastplate of Anduran", "Unknown artifact 83", nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr})},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.File);
        test::TempFolder folder;
        sample::WriteBytes(folder / kind.File, sample::MakeSampleGame(KindFromName(kind.File)));
        GameData game;
        ASSERT_TRUE(game.OpenPath((folder / kind.File).string(), OpenMode::ReadOnly));
        // A reference into the open game, so the changes below reach GameToJson without being
        // written to the file.
        HeroRecord& hero = game.Heroes()[9];
        // Level 0 leaves the skill out, and 5 lies past the named levels, so it is shown with its
        // number. The entries at 0, 7, 12 and 13 are Archery, Wisdom, Necromancy and Estates.
        hero.SkillLevels = {0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 2, 5};
        hero.Spells.fill(0);
        hero.Spells[0] = 1;
        hero.Spells[5] = 2; // not a value the game writes: no spell
        // The last of the 65 spells, so the list of names is checked up to its end.
        hero.Spells[64] = 1;
        hero.Artifacts = {6, 255, 88, 83, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};

        const Json dump = GameToJson(game)["Heroes"][9];
        EXPECT_EQ(dump["SkillNames"],
                  Json::parse(R"({"Archery": "Basic", "Wisdom": "Expert", "Necromancy": "Advanced", "Estates": "Unknown level 5"})"));
        // Checks the order on its own: the names follow the skills' positions in the record, not
        // the alphabet.
        EXPECT_EQ(KeysOf(dump["SkillNames"]), (std::vector<std::string>{"Archery", "Wisdom", "Necromancy", "Estates"}));
        // Unlike the artifacts, spells that are not in the book leave no null behind, so two names
        // remain.
        EXPECT_EQ(dump["SpellNames"], Json::array({"Fireball", "Set Water Elem. Guard"}));
        EXPECT_EQ(dump["ArtifactNames"], kind.Artifacts);
    }
}

} // namespace
} // namespace kesh::cli
