#include "cli/GameJson.h"

#include "game/Experience.h"
#include "game/Resource.h"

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

Json HeroToJson(const HeroRecord& hero)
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
        {"Spells", hero.Spells},
        {"Artifacts", hero.Artifacts},
    };
}

Json CastleToJson(const CastleRecord& castle)
{
    return Json{
        {"Index", castle.Index},
        {"FileOffset", castle.FileOffset},
        {"Owner", Utf8FromLatin1(castle.Owner)},
        {"Type", castle.Type},
        {"ArmyTypes", castle.ArmyTypes},
        {"ArmyCounts", castle.ArmyCounts},
        {"Buildings", castle.Buildings},
        {"MageGuildLevel", castle.MageGuildLevel},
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

std::string Utf8FromLatin1(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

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
        {"Heroes", ListToJson(game.Heroes(), HeroToJson)},
        {"Castles", ListToJson(game.Castles(), CastleToJson)},
    };
}

} // namespace kesh::cli
