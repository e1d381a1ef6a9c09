#include "overview/OverviewTable.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "game/Artifact.h"
#include "game/CastleBuildings.h"
#include "game/CastleType.h"
#include "game/Creature.h"
#include "game/Experience.h"
#include "game/Resource.h"
#include "game/SecondarySkill.h"

namespace kesh {

namespace {

constexpr std::array<std::string_view, 12> HeroColumns = {
    "Name", "Owner", "Level", "Experience", "Attack", "Defense", "Spell Power", "Knowledge", "Spell Points",
    "Skills", "Army", "Artifacts",
};
constexpr std::array<std::string_view, 6> CastleColumns = {
    "Name", "Owner", "Type", "Mage Guild", "Buildings", "Garrison",
};
// The resources in the player view's order.
constexpr std::array<std::string_view, 1 + ResourceKinds> PlayerColumns = {
    "Player", "Gold", "Wood", "Mercury", "Ore", "Sulfur", "Crystal", "Gems",
};

struct TableNames {
    std::string_view Title;
    std::string_view Word;
};
constexpr std::array<TableNames, OverviewTableCount> Names = {{
    {"Heroes", "heroes"},
    {"Castles", "castles"},
    {"Players", "players"},
}};

void Append(std::string& list, std::string_view item)
{
    if (!list.empty())
        list += ", ";
    list += item;
}

// The owner as the player view names it; "none" for a record that no player lists.
std::string OwnerText(const std::string& owner)
{
    return owner.empty() ? std::string("none") : Utf8FromLatin1(owner);
}

SkillList SkillsOf(const HeroRecord& hero)
{
    SkillList skills;
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        if (hero.SkillLevels[skill] != 0)
            skills.push_back({std::string(SecondarySkillNames[skill]), SkillLevelWord(hero.SkillLevels[skill])});
    }
    return skills;
}

ArtifactList ArtifactsOf(const HeroRecord& hero, FileKind kind)
{
    ArtifactList artifacts;
    for (const std::uint8_t id : hero.Artifacts) {
        if (id != NoArtifact)
            artifacts.push_back({ArtifactName(id, IsExpansion(kind))});
    }
    return artifacts;
}

std::string BuildingsText(const CastleRecord& castle, FileKind kind)
{
    std::string text;
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        if ((castle.Buildings & info.Bit()) == 0)
            continue;
        const BoxLook look = LookOf(info.Box, castle.Type, IsExpansion(kind));
        if (look.Shown)
            Append(text, look.Caption);
    }
    return text;
}

} // namespace

std::string_view TableTitle(OverviewTable table)
{
    return Names[static_cast<std::size_t>(table)].Title;
}

std::string_view TableWord(OverviewTable table)
{
    return Names[static_cast<std::size_t>(table)].Word;
}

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
        break;
    }
    return PlayerColumns;
}

TroopList ArmyOf(std::span<const std::uint8_t> types, std::span<const std::int16_t> counts)
{
    TroopList army;
    for (std::size_t i = 0; i < types.size() && i < counts.size(); ++i) {
        if (types[i] != EmptySlot && types[i] != NoCreature)
            army.push_back({CreatureLabel(types[i]), counts[i]});
    }
    return army;
}

std::string SkillLevelWord(std::uint8_t level)
{
    return level < SkillLevelCount ? std::string(SkillLevelNames[level]) : "Level " + std::to_string(level);
}

OverviewRow HeroRow(const HeroRecord& hero, FileKind kind)
{
    return {hero.Index,
            {
                Utf8FromLatin1(TextOf(hero.Name)),
                OwnerText(hero.Owner),
                std::int64_t{LevelForExperience(hero.Experience)},
                std::int64_t{hero.Experience},
                std::int64_t{hero.Attack},
                std::int64_t{hero.Defense},
                std::int64_t{hero.SpellPower},
                std::int64_t{hero.Knowledge},
                std::int64_t{hero.SpellPoints},
                SkillsOf(hero),
                ArmyOf(hero.ArmyTypes, hero.ArmyCounts),
                ArtifactsOf(hero, kind),
            }};
}

OverviewRow CastleRow(const CastleRecord& castle, FileKind kind)
{
    return {castle.Index,
            {
                Utf8FromLatin1(TextOf(castle.Name)),
                OwnerText(castle.Owner),
                std::string(CastleTypeName(castle.Type)),
                std::string(MageGuildLevelName(castle.MageGuildLevel)),
                BuildingsText(castle, kind),
                ArmyOf(castle.ArmyTypes, castle.ArmyCounts),
            }};
}

OverviewRow PlayerRow(const PlayerRecord& player)
{
    OverviewRow row{player.Index, {Utf8FromLatin1(player.Name)}};
    for (const Resource resource : ResourceShownOrder)
        row.Cells.emplace_back(std::int64_t{player.Resources[resource]});
    return row;
}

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

std::vector<OverviewRow> TableRows(const GameData& game, OverviewTable table)
{
    std::vector<OverviewRow> rows;
    switch (table) {
    case OverviewTable::Heroes:
        for (const HeroRecord& hero : game.Heroes()) {
            if (HasRow(hero))
                rows.push_back(HeroRow(hero, game.Kind()));
        }
        break;
    case OverviewTable::Castles:
        for (const CastleRecord& castle : game.Castles()) {
            if (HasRow(castle))
                rows.push_back(CastleRow(castle, game.Kind()));
        }
        break;
    case OverviewTable::Players:
        for (const PlayerRecord& player : game.Players()) {
            if (HasRow(player))
                rows.push_back(PlayerRow(player));
        }
        break;
    }
    return rows;
}

GameOverview OverviewOf(const GameData& game)
{
    GameOverview overview{std::filesystem::path(game.Path()).filename().string(), Utf8FromLatin1(game.ScenarioName()), {}};
    for (const OverviewTable table : OverviewTables)
        overview.Tables[static_cast<std::size_t>(table)] = TableRows(game, table);
    return overview;
}

std::string CellText(const OverviewCell& cell)
{
    struct Text {
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(const SkillList& skills) const
        {
            std::string text;
            for (const SkillItem& entry : skills)
                Append(text, entry.Level + ' ' + entry.Skill);
            return text;
        }
        std::string operator()(const TroopList& army) const
        {
            std::string text;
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
