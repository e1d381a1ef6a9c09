/*
 * Builds the JSON object for a whole saved game out of its parsed records. GameToJson fills the
 * outer object and passes each list of records through ListToJson, which calls one converter per
 * record. Names and texts are turned from Latin-1 into UTF-8 on the way, because nlohmann's writer
 * by default throws on a string that is not valid UTF-8.
 */
#include "cli/GameJson.h"

#include "game/CastleBuildings.h"
#include "game/Resource.h"
#include "savegame/CastleEdits.h"

namespace kesh::cli {

namespace {

Json ResourcesToJson(const ResourceSet& resources)
{
    Json json = Json::object();
    // The index picks both the name and the amount, so ResourceNames must keep the order of the
    // Resource enum.
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        json[std::string(ResourceNames[i])] = resources[static_cast<Resource>(i)];
    return json;
}

Json PlayerToJson(const PlayerRecord& player)
{
    // nlohmann makes an object of this list because each element is a pair that starts with a
    // string; one element of another shape would turn the whole into an array.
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

// The buildings whose boxes are checked, by the captions the castle editor shows for the type.
Json BuildingNames(const CastleRecord& castle, bool expansion)
{
    // Starting from an array makes a castle with no buildings print [] and not null.
    Json names = Json::array();
    // The names come in the order of the BuildingBoxes table. A bit without a box gets no name
    // here, but it still shows in the Buildings number.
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
        {"Type", TypeNumber(castle.Type)},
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

// Convert may be a plain function or a lambda that brings along what a record does not know, such
// as the game's kind. The order of the records is kept, so a place in the list matches the
// record's place in the vector.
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
             // Whether the game is an expansion is worked out once, in the capture, and then
             // serves every castle.
             return CastleToJson(castle, expansion);
         })},
    };
}

} // namespace kesh::cli
