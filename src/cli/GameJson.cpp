#include "cli/GameJson.h"

#include "game/Artifact.h"
#include "game/CastleBuildings.h"
#include "game/Experience.h"
#include "game/Resource.h"
#include "game/SecondarySkill.h"
#include "game/Spell.h"

namespace kesh::cli {

namespace {

Json ResourcesToJson(const ResourceSet& resources)
{
    Json json = Json::object();
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        json[std::string(ResourceNames[i])] = resources[static_cast<Resource>(i)];
    return json;
}

Json PlayerToJson(const PlayerRecord& player)
{
    return Json{
        {"Index", player.Index},
        {"FileOffset", player.FileOffset},
        {"HeroCount", player.HeroCount},
        {"CastleCount", player.CastleCount},
        {"Name", Utf8FromLatin1(player.Name)},
        {"Heroes", player.Heroes},
        {"Castles", player.Castles},
        {"Resources", ResourcesToJson(player.Resources)},
    };
}

// The skills the hero has, by name, each with its level's name.
Json SkillNamesToJson(const HeroRecord& hero)
{
    Json skills = Json::object();
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        const std::uint8_t level = hero.SkillLevels[skill];
        if (level == 0)
            continue;
        skills[std::string(SecondarySkillNames[skill])] =
            level < SkillLevelCount ? std::string(SkillLevelNames[level]) : "Unknown level " + std::to_string(level);
    }
    return skills;
}

Json SpellNamesToJson(const HeroRecord& hero)
{
    Json spells = Json::array();
    for (const SpellInfo& spell : Spells) {
        if (HasSpell(hero.Spells[spell.Id]))
            spells.push_back(spell.Name);
    }
    return spells;
}

// Slot by slot: the artifact's name, null for an empty slot.
Json ArtifactNamesToJson(const HeroRecord& hero, FileKind kind)
{
    Json artifacts = Json::array();
    for (const std::uint8_t id : hero.Artifacts) {
        if (id == NoArtifact)
            artifacts.push_back(nullptr);
        else
            artifacts.push_back(ArtifactName(id, IsExpansion(kind)));
    }
    return artifacts;
}

Json HeroToJson(const HeroRecord& hero, FileKind kind)
{
    return Json{
        {"FileOffset", hero.FileOffset},
        {"Index", hero.Index},
        {"Owner", Utf8FromLatin1(hero.Owner)},
        {"SpellPoints", hero.SpellPoints},
        {"Name", Utf8FromLatin1(TextOf(hero.Name))},
        {"SeaMovement", hero.SeaMovement},
        {"LandMovement", hero.LandMovement},
        {"Experience", hero.Experience},
        {"Level", LevelForExperience(hero.Experience)},
        {"Attack", hero.Attack},
        {"Defense", hero.Defense},
        {"SpellPower", hero.SpellPower},
        {"Knowledge", hero.Knowledge},
        {"ArmyTypes", hero.ArmyTypes},
        {"ArmyCounts", hero.ArmyCounts},
        {"SkillLevels", hero.SkillLevels},
        {"SkillOrder", hero.SkillOrder},
        {"SkillCount", hero.SkillCount},
        {"SkillNames", SkillNamesToJson(hero)},
        {"Spells", hero.Spells},
        {"SpellNames", SpellNamesToJson(hero)},
        {"Artifacts", hero.Artifacts},
        {"ArtifactNames", ArtifactNamesToJson(hero, kind)},
    };
}

// The buildings whose boxes are checked, by the captions the castle editor shows for the type.
Json BuildingNames(const CastleRecord& castle, bool expansion)
{
    Json names = Json::array();
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        if ((castle.Buildings & info.Bit()) != 0)
            names.push_back(std::string(LookOf(info.Box, castle.Type, expansion).Caption));
    }
    return names;
}

Json CastleToJson(const CastleRecord& castle, bool expansion)
{
    return Json{
        {"Index", castle.Index},
        {"FileOffset", castle.FileOffset},
        {"Owner", Utf8FromLatin1(castle.Owner)},
        {"Type", castle.Type},
        {"TypeName", std::string(CastleTypeName(castle.Type))},
        {"ArmyTypes", castle.ArmyTypes},
        {"ArmyCounts", castle.ArmyCounts},
        {"Buildings", castle.Buildings},
        {"BuildingNames", BuildingNames(castle, expansion)},
        {"MageGuildLevel", castle.MageGuildLevel},
        {"MageGuildName", std::string(MageGuildLevelName(castle.MageGuildLevel))},
        {"GuildSlots", castle.GuildSlots},
        {"Name", Utf8FromLatin1(TextOf(castle.Name))},
    };
}

template <typename Record, typename Convert>
Json ListToJson(const std::vector<Record>& records, Convert convert)
{
    Json list = Json::array();
    for (const Record& record : records)
        list.push_back(convert(record));
    return list;
}

} // namespace

Json GameToJson(const GameData& game)
{
    Json playerNames = Json::array();
    for (const std::string& name : game.PlayerNames())
        playerNames.push_back(Utf8FromLatin1(name));

    return Json{
        {"Path", game.Path()},
        {"Title", game.Title()},
        {"Kind", static_cast<int>(game.Kind())},
        {"ScenarioName", Utf8FromLatin1(game.ScenarioName())},
        {"ScenarioText", Utf8FromLatin1(game.ScenarioText())},
        {"PlayerNames", playerNames},
        {"NamedPlayerCount", game.NamedPlayerCount()},
        {"Puzzle", game.Puzzle()},
        {"Players", ListToJson(game.Players(), PlayerToJson)},
        {"Heroes", ListToJson(game.Heroes(), [&game](const HeroRecord& hero) { return HeroToJson(hero, game.Kind()); })},
        {"Castles", ListToJson(game.Castles(), [expansion = IsExpansion(game.Kind())](const CastleRecord& castle) {
             return CastleToJson(castle, expansion);
         })},
    };
}

} // namespace kesh::cli
