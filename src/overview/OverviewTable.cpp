/*
 * Builds the overview's tables of heroes, castles and players from a parsed game. Each table is
 * described once by a constant list of columns, from which both the headings and the cells are
 * taken, so the two cannot fall out of step. OverviewOf asks TableRows for each table; that skips
 * unnamed records and passes the others through RowOf, which asks each column for its cell. A
 * RowContext carries the file kind, code page and translator down to the cells. Cells keep their
 * lists as structured values, and CellText flattens one to plain text when a writer needs it.
 */
#include "overview/OverviewTable.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "game/Artifact.h"
#include "game/CastleBuildings.h"
#include "game/CastleType.h"
#include "game/Creature.h"
#include "game/Resource.h"
#include "game/SecondarySkill.h"
#include "game/TranslationMark.h"
#include "savegame/CastleCatalogue.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/PlayerCatalogue.h"

namespace kesh {

namespace {

// Title is the English heading, marked for translation; Word is the fixed name that TableFromWord
// matches and is not translated.
struct TableNames {
    std::string_view Title;
    std::string_view Word;
};
// Indexed by the value of OverviewTable, so the entries must stay in the enumeration's order.
constexpr std::array<TableNames, OverviewTableCount> Names = {{
    {KESH_TR_NOOP("Overview", "Heroes"), "heroes"},
    {KESH_TR_NOOP("Overview", "Castles"), "castles"},
    {KESH_TR_NOOP("Overview", "Players"), "players"},
}};

// Joins items with a comma: "10 Orc", then "5 Pikeman", gives "10 Orc, 5 Pikeman". An empty list
// is taken to mean that no item has come yet.
void Append(std::string& list, std::string_view item)
{
    if (!list.empty())
        list += ", ";
    list += item;
}

// What a row's cells are read with besides the record.
struct RowContext {
    // Decides, through IsExpansion, which artifact names and building captions apply.
    FileKind Kind;
    // For texts stored in the game, such as names and owners; the program's own words go through
    // Words instead.
    CodePage Page;
    Translator Words;
};

// The owner as the player view names it; "none" for a record that no player lists.
std::string OwnerText(const std::string& owner, const RowContext& context)
{
    return owner.empty() ? Say(context.Words, "Overview", KESH_TR_NOOP("Overview", "none")) : Utf8FromGameText(owner, context.Page);
}

SkillList SkillsOf(const HeroRecord& hero, const RowContext& context)
{
    SkillList skills;
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        const std::uint8_t level = hero.SkillLevels[skill];
        if (level == 0)
            continue;
        // A level without a name has no translation to look up, so SkillLevelWord writes it as a
        // number. The test also keeps the index within SkillLevelNames.
        std::string levelWord = level < SkillLevelCount ? Say(context.Words, "SkillLevel", SkillLevelNames[level]) : SkillLevelWord(level);
        skills.push_back({Say(context.Words, "SecondarySkill", SecondarySkillNames[skill]), std::move(levelWord)});
    }
    return skills;
}

ArtifactList ArtifactsOf(const HeroRecord& hero, const RowContext& context)
{
    // Empty slots are left out, so an artifact's place in this list is not its slot number; the
    // dump in GameJson.cpp keeps the slots.
    ArtifactList artifacts;
    for (const std::uint8_t id : hero.Artifacts) {
        if (id != NoArtifact)
            artifacts.push_back({Say(context.Words, "Artifact", ArtifactName(id, IsExpansion(context.Kind)))});
    }
    return artifacts;
}

TroopList TroopsOf(std::span<const std::uint8_t> types, std::span<const std::int16_t> counts, const RowContext& context)
{
    // ArmyOf gives the untranslated labels, which then serve as the keys for the translator; the
    // counts stay as they are.
    TroopList army = ArmyOf(types, counts);
    for (TroopItem& troop : army)
        troop.Creature = Say(context.Words, "Creature", troop.Creature);
    return army;
}

std::string BuildingsText(const CastleRecord& castle, const RowContext& context)
{
    std::string text;
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        if ((castle.Buildings & info.Bit()) == 0)
            continue;
        // The caption depends on the castle's type, so one bit can have different names in two
        // castles. A set bit whose box is not shown for this type is left out.
        const BoxLook look = LookOf(info.Box, castle.Type, IsExpansion(context.Kind));
        if (look.Shown)
            Append(text, Say(context.Words, "Building", look.Caption));
    }
    return text;
}

// A column of a record's table: a field of the catalogue, shown by its heading and its value
// (or by the words given for it), or one of the overview's own with its heading and cell.
template <class Record>
struct Column {
    // Null for a column of the overview's own. Such a column must have a Cell, for CellOf would
    // otherwise read through this pointer.
    const CatalogueEntry<Record>* Field;
    std::string_view Heading = {};
    // Wins over Field when both are set: the castle's Type column takes its heading from the
    // catalogue but shows the type's name instead of its number.
    OverviewCell (*Cell)(const Record&, const RowContext&) = nullptr;

    constexpr std::string_view Title() const { return Field != nullptr ? Field->Heading() : Heading; }

    OverviewCell CellOf(const Record& record, const RowContext& context) const
    {
        if (Cell != nullptr)
            return Cell(record, context);
        if (Field->IsText())
            return Utf8FromGameText(Field->Text(record), context.Page);
        // Reads element 0 only, so a catalogue field that is a list needs a Cell of its own.
        return Field->Read(record, 0);
    }
};

template <class Record>
constexpr Column<Record> Own(std::string_view heading, OverviewCell (*cell)(const Record&, const RowContext&))
{
    // The null Field makes Title() fall back to the heading given here.
    return {nullptr, heading, cell};
}

template <class Record, std::size_t N>
constexpr std::array<std::string_view, N> Titles(const std::array<Column<Record>, N>& columns)
{
    std::array<std::string_view, N> titles{};
    for (std::size_t i = 0; i < N; ++i)
        titles[i] = columns[i].Title();
    return titles;
}

template <class Record, std::size_t N>
OverviewRow RowOf(const std::array<Column<Record>, N>& columns, const Record& record, const RowContext& context)
{
    // The record's Index goes with the row because TableRows skips records, so a row's place in
    // the table may differ from the record's place in the game.
    OverviewRow row{record.Index, {}};
    row.Cells.reserve(N);
    for (const Column<Record>& column : columns)
        row.Cells.push_back(column.CellOf(record, context));
    return row;
}

// In HeroColumn's order.
constexpr std::array<Column<HeroRecord>, 12> HeroColumnList = {{
    {&HeroFieldEntry("Name")},
    Own<HeroRecord>(KESH_TR_NOOP("Field", "Owner"), [](const HeroRecord& hero, const RowContext& context) -> OverviewCell { return OwnerText(hero.Owner, context); }),
    {&HeroFieldEntry("Level")},
    {&HeroFieldEntry("Experience")},
    {&HeroFieldEntry("Attack")},
    {&HeroFieldEntry("Defense")},
    {&HeroFieldEntry("SpellPower")},
    {&HeroFieldEntry("Knowledge")},
    {&HeroFieldEntry("SpellPoints")},
    Own<HeroRecord>(KESH_TR_NOOP("Field", "Skills"), [](const HeroRecord& hero, const RowContext& context) -> OverviewCell { return SkillsOf(hero, context); }),
    Own<HeroRecord>(KESH_TR_NOOP("Field", "Army"), [](const HeroRecord& hero, const RowContext& context) -> OverviewCell { return TroopsOf(hero.ArmyTypes, hero.ArmyCounts, context); }),
    Own<HeroRecord>(KESH_TR_NOOP("Field", "Artifacts"), [](const HeroRecord& hero, const RowContext& context) -> OverviewCell { return ArtifactsOf(hero, context); }),
}};

// In CastleColumn's order.
constexpr std::array<Column<CastleRecord>, 6> CastleColumnList = {{
    {&CastleFieldEntry("Name")},
    Own<CastleRecord>(KESH_TR_NOOP("Field", "Owner"), [](const CastleRecord& castle, const RowContext& context) -> OverviewCell { return OwnerText(castle.Owner, context); }),
    {&CastleFieldEntry("Type"), {},
     [](const CastleRecord& castle, const RowContext& context) -> OverviewCell { return Say(context.Words, "CastleType", CastleTypeName(castle.Type)); }},
    {&CastleFieldEntry("MageGuildLevel"), {},
     [](const CastleRecord& castle, const RowContext& context) -> OverviewCell { return Say(context.Words, "MageGuild", MageGuildLevelName(castle.MageGuildLevel)); }},
    {&CastleFieldEntry("Buildings"), {}, [](const CastleRecord& castle, const RowContext& context) -> OverviewCell { return BuildingsText(castle, context); }},
    Own<CastleRecord>(KESH_TR_NOOP("Field", "Garrison"),
                      [](const CastleRecord& castle, const RowContext& context) -> OverviewCell { return TroopsOf(castle.ArmyTypes, castle.ArmyCounts, context); }),
}};

// The resources in the player view's order.
constexpr std::array<Column<PlayerRecord>, 1 + ResourceKinds> PlayerColumnList = {{
    Own<PlayerRecord>(KESH_TR_NOOP("Field", "Player"), [](const PlayerRecord& player, const RowContext& context) -> OverviewCell { return Utf8FromGameText(player.Name, context.Page); }),
    {&PlayerFieldEntry("Resources.Gold")},
    {&PlayerFieldEntry("Resources.Wood")},
    {&PlayerFieldEntry("Resources.Mercury")},
    {&PlayerFieldEntry("Resources.Ore")},
    {&PlayerFieldEntry("Resources.Sulfur")},
    {&PlayerFieldEntry("Resources.Crystal")},
    {&PlayerFieldEntry("Resources.Gems")},
}};

// Filled at start-up rather than at compile time: with the undefined-behaviour sanitizer, GCC does
// not follow the columns' pointers into the catalogue in a constant expression.
const auto HeroColumns = Titles(HeroColumnList);
// ColumnNames hands out spans into these arrays, which last as long as the program. As they may be
// filled only at start-up, an initializer in another source file must not rely on them.
const auto CastleColumns = Titles(CastleColumnList);
const auto PlayerColumns = Titles(PlayerColumnList);

} // namespace

// The English title, which is also the key that TableHeading gives to the translator.
std::string_view TableTitle(OverviewTable table)
{
    return Names[static_cast<std::size_t>(table)].Title;
}

std::string_view TableWord(OverviewTable table)
{
    return Names[static_cast<std::size_t>(table)].Word;
}

std::string TableHeading(OverviewTable table, Translator words)
{
    // The context "Overview" has to match the one in the KESH_TR_NOOP marks of Names, or the
    // translation is not found.
    return Say(words, "Overview", TableTitle(table));
}

// Gives the headings in ColumnNames' order, so heading i belongs to cell i of each row. They are
// looked up under "Field", the context in which the overview's own headings are marked.
std::vector<std::string> ColumnHeadings(OverviewTable table, Translator words)
{
    std::vector<std::string> headings;
    for (const std::string_view name : ColumnNames(table))
        headings.push_back(Say(words, "Field", name));
    return headings;
}

// The match is exact, case included: "heroes" is found, while "Heroes" gives nullopt.
std::optional<OverviewTable> TableFromWord(std::string_view word)
{
    for (const OverviewTable table : OverviewTables) {
        if (TableWord(table) == word)
            return table;
    }
    return std::nullopt;
}

std::span<const std::string_view> ColumnNames(OverviewTable table)
{
    switch (table) {
    case OverviewTable::Heroes:
        return HeroColumns;
    case OverviewTable::Castles:
        return CastleColumns;
    case OverviewTable::Players:
        // Leaves the switch for the return below, so that each path returns a value. Without a
        // default label, compilers can warn when a new table is not handled here.
        break;
    }
    return PlayerColumns;
}

TroopList ArmyOf(std::span<const std::uint8_t> types, std::span<const std::int16_t> counts)
{
    TroopList army;
    // Stops at the shorter of the two spans, so neither is read past its end.
    for (std::size_t i = 0; i < types.size() && i < counts.size(); ++i) {
        // Two values mark a slot without troops, and both are skipped. The count is not looked at:
        // a creature with a count of 0 still gets an item.
        if (types[i] != EmptySlot && types[i] != NoCreature)
            army.push_back({CreatureLabel(types[i]), counts[i]});
    }
    return army;
}

std::string SkillLevelWord(std::uint8_t level)
{
    // A level past the named ones is told by its number, such as "Level 255".
    return level < SkillLevelCount ? std::string(SkillLevelNames[level]) : "Level " + std::to_string(level);
}

OverviewRow HeroRow(const HeroRecord& hero, FileKind kind, CodePage page, Translator words)
{
    // RowOf reads the columns from HeroColumnList, so a new hero column is added there and not
    // here.
    return RowOf(HeroColumnList, hero, {kind, page, words});
}

OverviewRow CastleRow(const CastleRecord& castle, FileKind kind, CodePage page, Translator words)
{
    return RowOf(CastleColumnList, castle, {kind, page, words});
}

OverviewRow PlayerRow(const PlayerRecord& player, CodePage page, Translator words)
{
    // A player's table shows no artifacts or buildings: any kind reads the same.
    return RowOf(PlayerColumnList, player, {FileKind::StandardGame, page, words});
}

// A record whose name is empty counts as unused and gets no row. Heroes and castles hold the name
// as characters ended by a zero, so the first one tells.
bool HasRow(const HeroRecord& hero)
{
    return hero.Name[0] != '\0';
}

bool HasRow(const CastleRecord& castle)
{
    return castle.Name[0] != '\0';
}

bool HasRow(const PlayerRecord& player)
{
    return !player.Name.empty();
}

std::vector<OverviewRow> TableRows(const GameData& game, OverviewTable table, CodePage page, Translator words)
{
    // Rows keep the order of the game's lists. If record 0 has no name and record 1 has one, the
    // first row is that of record 1.
    std::vector<OverviewRow> rows;
    switch (table) {
    case OverviewTable::Heroes:
        for (const HeroRecord& hero : game.Heroes()) {
            if (HasRow(hero))
                rows.push_back(HeroRow(hero, game.Kind(), page, words));
        }
        break;
    case OverviewTable::Castles:
        for (const CastleRecord& castle : game.Castles()) {
            if (HasRow(castle))
                rows.push_back(CastleRow(castle, game.Kind(), page, words));
        }
        break;
    case OverviewTable::Players:
        for (const PlayerRecord& player : game.Players()) {
            if (HasRow(player))
                rows.push_back(PlayerRow(player, page, words));
        }
        break;
    }
    return rows;
}

GameOverview OverviewOf(const GameData& game, CodePage page, Translator words)
{
    // Only the last part of the path is kept. The name is passed on as it is, and the export
    // writers make it valid UTF-8.
    GameOverview overview{std::filesystem::path(game.Path()).filename().string(), Utf8FromGameText(game.ScenarioName(), page), {}};
    // Each table is stored at its own enumeration value, so a reader can index Tables by
    // OverviewTable whatever the order of this loop.
    for (const OverviewTable table : OverviewTables)
        overview.Tables[static_cast<std::size_t>(table)] = TableRows(game, table, page, words);
    return overview;
}

std::string CellText(const OverviewCell& cell)
{
    // One overload for each kind of value a cell can hold; std::visit picks by the stored type. A
    // new kind in OverviewCell needs its overload here.
    struct Text {
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(const SkillList& skills) const
        {
            std::string text;
            // The level comes first, as in "Basic" followed by the skill's name. Both words were
            // translated, if at all, when the row was built.
            for (const SkillItem& entry : skills)
                Append(text, entry.Level + ' ' + entry.Skill);
            return text;
        }
        std::string operator()(const TroopList& army) const
        {
            std::string text;
            // The count comes before the creature, as in "10 Orc"; an empty army gives an empty
            // text.
            for (const TroopItem& entry : army)
                Append(text, std::to_string(entry.Count) + ' ' + entry.Creature);
            return text;
        }
        std::string operator()(const ArtifactList& artifacts) const
        {
            std::string text;
            for (const ArtifactItem& entry : artifacts)
                Append(text, entry.Artifact);
            return text;
        }
    };
    return std::visit(Text{}, cell);
}

} // namespace kesh
