#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/CodePage.h"
#include "game/Wording.h"
#include "savegame/FileKind.h"
#include "savegame/GameData.h"
#include "savegame/Records.h"

namespace kesh {

// The overview's tables: every named hero, every named castle and every named player's
// resources, in the words the editors show. Texts are UTF-8. The words are English, as kesh-cli,
// CSV and JSON give them, unless a Translator is given: the window's tables and its HTML export
// give the game's words and the headings in the window's language.

enum class OverviewTable { Heroes, Castles, Players };

inline constexpr std::size_t OverviewTableCount = 3;
inline constexpr std::array<OverviewTable, OverviewTableCount> OverviewTables = {
    OverviewTable::Heroes, OverviewTable::Castles, OverviewTable::Players};

// The entries of a hero's or castle's lists, kept apart so that an export can give each part
// its own field.
struct SkillItem {
    std::string Skill;
    std::string Level; // Basic, Advanced, Expert
    bool operator==(const SkillItem&) const = default;
};
struct TroopItem {
    std::string Creature;
    std::int64_t Count = 0;
    bool operator==(const TroopItem&) const = default;
};
struct ArtifactItem {
    std::string Artifact;
    bool operator==(const ArtifactItem&) const = default;
};
using SkillList = std::vector<SkillItem>;
using TroopList = std::vector<TroopItem>;
using ArtifactList = std::vector<ArtifactItem>;

// A number stays a number, so that it sorts and exports as one; a list stays a list.
using OverviewCell = std::variant<std::int64_t, std::string, SkillList, TroopList, ArtifactList>;

struct OverviewRow {
    // The record's position in the game's hero, castle or player list.
    std::size_t Position = 0;
    std::vector<OverviewCell> Cells;
};

// The table's name as a heading and a command line's word: "Heroes" / "heroes".
std::string_view TableTitle(OverviewTable table);
std::string_view TableWord(OverviewTable table);
std::optional<OverviewTable> TableFromWord(std::string_view word);

std::span<const std::string_view> ColumnNames(OverviewTable table);

// The table's heading and its columns' in the translator's words.
std::string TableHeading(OverviewTable table, Translator words);
std::vector<std::string> ColumnHeadings(OverviewTable table, Translator words);

// The columns, in the order of a row's cells. Scoped, so that their names stay clear of the
// functions that name heroes and castles elsewhere.
enum class HeroColumn : std::size_t {
    Name, Owner, Level, Experience, Attack, Defense, SpellPower, Knowledge, SpellPoints, Skills, Army, Artifacts,
};
enum class CastleColumn : std::size_t { Name, Owner, Type, MageGuild, Buildings, Garrison };

// The filled slots in slot order.
TroopList ArmyOf(std::span<const std::uint8_t> types, std::span<const std::int16_t> counts);

// A skill level as the skills dialog names it; a level the game never stores by its number.
std::string SkillLevelWord(std::uint8_t level);

// Names are read in the code page given; the game's own words are English or the translator's.
OverviewRow HeroRow(const HeroRecord& hero, FileKind kind, CodePage page = CodePage::Western, Translator words = nullptr);
OverviewRow CastleRow(const CastleRecord& castle, FileKind kind, CodePage page = CodePage::Western, Translator words = nullptr);
OverviewRow PlayerRow(const PlayerRecord& player, CodePage page = CodePage::Western, Translator words = nullptr);

// Whether the record has a row: a hero or castle with a name, a player with a name.
bool HasRow(const HeroRecord& hero);
bool HasRow(const CastleRecord& castle);
bool HasRow(const PlayerRecord& player);

// The rows of a parsed game, in list order.
std::vector<OverviewRow> TableRows(const GameData& game, OverviewTable table, CodePage page = CodePage::Western,
                                   Translator words = nullptr);

// One saved game's tables, ready to be written.
struct GameOverview {
    // The file's name without its folder.
    std::string File;
    std::string ScenarioName;
    std::array<std::vector<OverviewRow>, OverviewTableCount> Tables;

    const std::vector<OverviewRow>& Rows(OverviewTable table) const { return Tables[static_cast<std::size_t>(table)]; }
};

GameOverview OverviewOf(const GameData& game, CodePage page = CodePage::Western, Translator words = nullptr);

// The cell's text: a number in decimal digits, a list's entries joined by commas, such as
// "Advanced Archery, Expert Logistics" or "10 Orc, 5 Pikeman".
std::string CellText(const OverviewCell& cell);

} // namespace kesh
