/*
 * Turns a parsed game's players, heroes and castles into JSON. RecordToJson walks a record's
 * catalogue and writes one value per entry; after certain fields it adds a second key that spells
 * out what the stored numbers name, made by the functions listed in HeroNames and CastleNames. The
 * per-record functions pick the catalogue and the name list, and GameToJson runs them over the
 * game's lists through ListToJson. Keys come out in the order they are inserted, so the order of
 * these steps is the order of the output.
 */
#include "overview/GameJson.h"

#include <span>
#include <string_view>

#include "game/Artifact.h"
#include "game/CastleBuildings.h"
#include "game/SecondarySkill.h"
#include "game/Spell.h"
#include "savegame/CastleCatalogue.h"
#include "savegame/CastleEdits.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/PlayerCatalogue.h"

namespace kesh {

namespace {

// A key that dump adds after a stored field: what the field's numbers name.
template <class Record>
struct NamesKey {
    // Compared with the entry's whole Path: a spelling that matches no path drops the key from the
    // output without an error.
    std::string_view After;
    const char* Key;
    Json (*Make)(const Record&, FileKind);
};

// The skills the hero has, by name, each with its level's name.
Json SkillNamesToJson(const HeroRecord& hero, FileKind)
{
    // Made an object at once, so that a hero without skills gives {} and not null.
    Json skills = Json::object();
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        const std::uint8_t level = hero.SkillLevels[skill];
        if (level == 0)
            continue;
        // The bound keeps a damaged level from reading past SkillLevelNames: a stored 255 comes
        // out as "Unknown level 255".
        skills[std::string(SecondarySkillNames[skill])] =
            level < SkillLevelCount ? std::string(SkillLevelNames[level]) : "Unknown level " + std::to_string(level);
    }
    return skills;
}

Json SpellNamesToJson(const HeroRecord& hero, FileKind)
{
    // In the order of the Spells table; the hero's own array is indexed by the spell's Id, not by
    // its place in that table.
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
    // An empty slot still takes a place, so that entry i here names entry i of "Artifacts" beside
    // it.
    Json artifacts = Json::array();
    for (const std::uint8_t id : hero.Artifacts) {
        if (id == NoArtifact)
            artifacts.push_back(nullptr);
        else
            artifacts.push_back(ArtifactName(id, IsExpansion(kind)));
    }
    return artifacts;
}

// The buildings whose boxes are checked, by the captions the castle editor shows for the type.
Json BuildingNames(const CastleRecord& castle, FileKind kind)
{
    // Each set bit is named without asking whether the look is Shown, so this can list more than
    // the overview's Buildings cell.
    Json names = Json::array();
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        if ((castle.Buildings & info.Bit()) != 0)
            names.push_back(std::string(LookOf(info.Box, castle.Type, IsExpansion(kind)).Caption));
    }
    return names;
}

// Each After must be a Path of HeroCatalogue.
constexpr NamesKey<HeroRecord> HeroNames[] = {
    {"SkillCount", "SkillNames", SkillNamesToJson},
    {"Spells", "SpellNames", SpellNamesToJson},
    {"Artifacts", "ArtifactNames", ArtifactNamesToJson},
};

// Type and MageGuildLevel are single numbers, so their names are single strings; Buildings is a
// set of bits and becomes an array.
constexpr NamesKey<CastleRecord> CastleNames[] = {
    {"Type", "TypeName", [](const CastleRecord& castle, FileKind) { return Json(std::string(CastleTypeName(castle.Type))); }},
    {"Buildings", "BuildingNames", BuildingNames},
    {"MageGuildLevel", "MageGuildName",
     [](const CastleRecord& castle, FileKind) { return Json(std::string(MageGuildLevelName(castle.MageGuildLevel))); }},
};

// The record's fields as its catalogue lists them; a path "Resources.Gold" becomes a key of the
// object "Resources".
template <class Catalogue, class Record>
Json RecordToJson(const Catalogue& entries, const Record& record, FileKind kind, CodePage page, std::span<const NamesKey<Record>> names)
{
    Json json = Json::object();
    for (const auto& entry : entries) {
        Json value;
        if (entry.IsText()) {
            value = Utf8FromGameText(entry.Text(record), page);
        } else if (entry.IsList()) {
            // A list stays an array even when Count is 1, so readers can rely on the shape.
            value = Json::array();
            for (std::size_t i = 0; i < entry.Count; ++i)
                value.push_back(entry.Read(record, i));
        } else {
            value = entry.Read(record, 0);
        }
        // Only the first dot splits. For "Resources.Gold", operator[] creates the object
        // "Resources" when it is first asked for, then sets "Gold" in it; a later "Resources.Wood"
        // finds the same object.
        const std::size_t dot = entry.Path.find('.');
        if (dot == std::string_view::npos)
            json[std::string(entry.Path)] = std::move(value);
        else
            json[std::string(entry.Path.substr(0, dot))][std::string(entry.Path.substr(dot + 1))] = std::move(value);
        // Runs right after the field is stored, which is what puts "SkillNames" behind
        // "SkillCount". The key goes to the top level of the record.
        for (const NamesKey<Record>& key : names) {
            if (key.After == entry.Path)
                json[key.Key] = key.Make(record, kind);
        }
    }
    return json;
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

Json PlayerToJson(const PlayerRecord& player, CodePage page)
{
    // No name list is given, so nothing reads the kind and None will do.
    return RecordToJson<decltype(PlayerCatalogue), PlayerRecord>(PlayerCatalogue, player, FileKind::None, page, {});
}

Json HeroToJson(const HeroRecord& hero, FileKind kind, CodePage page)
{
    // The template arguments are written out because Record cannot be deduced from an array passed
    // where a span is expected.
    return RecordToJson<decltype(HeroCatalogue), HeroRecord>(HeroCatalogue, hero, kind, page, HeroNames);
}

Json CastleToJson(const CastleRecord& castle, FileKind kind, CodePage page)
{
    return RecordToJson<decltype(CastleCatalogue), CastleRecord>(CastleCatalogue, castle, kind, page, CastleNames);
}

Json GameToJson(const GameData& game, CodePage page)
{
    Json playerNames = Json::array();
    for (const std::string& name : game.PlayerNames())
        playerNames.push_back(Utf8FromGameText(name, page));

    // The braces make an object only because each element is a pair that starts with a string; one
    // element of another shape would turn the whole value into an array.
    return Json{
        {"Path", game.Path()},
        {"Title", game.Title()},
        {"Kind", static_cast<int>(game.Kind())},
        {"ScenarioName", Utf8FromGameText(game.ScenarioName(), page)},
        {"ScenarioText", Utf8FromGameText(game.ScenarioText(), page)},
        {"PlayerNames", playerNames},
        {"NamedPlayerCount", game.NamedPlayerCount()},
        {"Puzzle", game.Puzzle()},
        {"Players", ListToJson(game.Players(), [page](const PlayerRecord& player) { return PlayerToJson(player, page); })},
        {"Heroes", ListToJson(game.Heroes(), [&game, page](const HeroRecord& hero) { return HeroToJson(hero, game.Kind(), page); })},
        {"Castles", ListToJson(game.Castles(), [&game, page](const CastleRecord& castle) { return CastleToJson(castle, game.Kind(), page); })},
    };
}

} // namespace kesh
