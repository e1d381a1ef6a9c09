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
constexpr std::array<std::string_view, 1 + ResourceKinds> PlayerColumns = {
    "Player", "Wood", "Mercury", "Ore", "Sulfur", "Crystal", "Gems", "Gold",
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

std::string SkillsText(const HeroRecord& hero)
{
    std::string text;
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        if (hero.SkillLevels[skill] != 0)
            Append(text, std::string(SecondarySkillNames[skill]) + ' ' + std::to_string(hero.SkillLevels[skill]));
    }
    return text;
}

std::string ArtifactsText(const HeroRecord& hero, FileKind kind)
{
    std::string text;
    for (const std::uint8_t id : hero.Artifacts) {
        if (id != NoArtifact)
            Append(text, ArtifactName(id, IsExpansion(kind)));
    }
    return text;
}

std::string BuildingsText(const CastleRecord& castle, FileKind kind)
{
    std::string text;
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        if ((castle.Buildings & info.Bit()) == 0)
            continue;
        const BoxLook look = LookOf(info.Box, static_cast<CastleType>(castle.Type), IsExpansion(kind));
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

std::string ArmyText(std::span<const std::uint8_t> types, std::span<const std::int16_t> counts)
{
    std::string text;
    for (std::size_t i = 0; i < types.size() && i < counts.size(); ++i) {
        if (types[i] == EmptySlot || types[i] == NoCreature)
            continue;
        Append(text, std::to_string(counts[i]) + ' ' + CreatureLabel(types[i]));
    }
    return text;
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
                SkillsText(hero),
                ArmyText(hero.ArmyTypes, hero.ArmyCounts),
                ArtifactsText(hero, kind),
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
                ArmyText(castle.ArmyTypes, castle.ArmyCounts),
            }};
}

OverviewRow PlayerRow(const PlayerRecord& player)
{
    OverviewRow row{player.Index, {Utf8FromLatin1(player.Name)}};
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        row.Cells.emplace_back(std::int64_t{player.Resources[static_cast<Resource>(i)]});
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
    if (const auto* number = std::get_if<std::int64_t>(&cell))
        return std::to_string(*number);
    return std::get<std::string>(cell);
}

} // namespace kesh
