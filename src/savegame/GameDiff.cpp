#include "savegame/GameDiff.h"

#include <array>
#include <cstdio>
#include <functional>

#include "game/Artifact.h"
#include "game/CastleBuildings.h"
#include "game/CastleType.h"
#include "game/Creature.h"
#include "game/Resource.h"
#include "game/SecondarySkill.h"
#include "game/Spell.h"

namespace kesh {

namespace {

ChangeValue NumberValue(std::int64_t number)
{
    return {false, number, {}};
}

ChangeValue TextValue(std::string text)
{
    return {true, 0, std::move(text)};
}

// Collects the changes of one record under its path prefix ("Heroes[3].").
class Collector {
public:
    Collector(std::vector<FieldChange>& changes, ChangeSubject subject, std::size_t index, std::string prefix)
        : changes_(changes), subject_(subject), index_(index), prefix_(std::move(prefix))
    {
    }

    void Number(std::string_view field, std::int64_t before, std::int64_t after)
    {
        if (before != after)
            add(std::string(field), std::nullopt, NumberValue(before), NumberValue(after));
    }

    void Text(std::string_view field, const std::string& before, const std::string& after)
    {
        if (before != after)
            add(std::string(field), std::nullopt, TextValue(before), TextValue(after));
    }

    template <class List>
    void Numbers(std::string_view field, const List& before, const List& after)
    {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i])
                add(std::string(field), i, NumberValue(before[i]), NumberValue(after[i]));
        }
    }

    template <class List>
    void Texts(std::string_view field, const List& before, const List& after)
    {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i])
                add(std::string(field), i, TextValue(before[i]), TextValue(after[i]));
        }
    }

private:
    void add(std::string field, std::optional<std::size_t> element, ChangeValue before, ChangeValue after)
    {
        FieldChange change;
        change.Path = prefix_ + field;
        if (element) {
            change.Path += '[';
            change.Path += std::to_string(*element);
            change.Path += ']';
        }
        change.Subject = subject_;
        change.Index = index_;
        change.Field = std::move(field);
        change.Element = element;
        change.Old = std::move(before);
        change.New = std::move(after);
        changes_.push_back(std::move(change));
    }

    std::vector<FieldChange>& changes_;
    ChangeSubject subject_;
    std::size_t index_;
    std::string prefix_;
};

std::string Indexed(std::string_view list, std::size_t index)
{
    return std::string(list) + "[" + std::to_string(index) + "].";
}

void ComparePlayer(Collector& c, const PlayerRecord& a, const PlayerRecord& b)
{
    c.Numbers("Heroes", a.Heroes, b.Heroes);
    c.Numbers("Castles", a.Castles, b.Castles);
    for (std::size_t r = 0; r < ResourceKinds; ++r) {
        const auto resource = static_cast<Resource>(r);
        c.Number("Resources." + std::string(ResourceNames[r]), a.Resources[resource], b.Resources[resource]);
    }
}

void CompareHero(Collector& c, const HeroRecord& a, const HeroRecord& b)
{
    c.Number("SpellPoints", a.SpellPoints, b.SpellPoints);
    c.Text("Name", TextOf(a.Name), TextOf(b.Name));
    c.Number("SeaMovement", a.SeaMovement, b.SeaMovement);
    c.Number("LandMovement", a.LandMovement, b.LandMovement);
    c.Number("Experience", a.Experience, b.Experience);
    c.Number("Attack", a.Attack, b.Attack);
    c.Number("Defense", a.Defense, b.Defense);
    c.Number("SpellPower", a.SpellPower, b.SpellPower);
    c.Number("Knowledge", a.Knowledge, b.Knowledge);
    c.Numbers("ArmyTypes", a.ArmyTypes, b.ArmyTypes);
    c.Numbers("ArmyCounts", a.ArmyCounts, b.ArmyCounts);
    c.Numbers("SkillLevels", a.SkillLevels, b.SkillLevels);
    c.Numbers("SkillOrder", a.SkillOrder, b.SkillOrder);
    c.Number("SkillCount", a.SkillCount, b.SkillCount);
    c.Numbers("Spells", a.Spells, b.Spells);
    c.Numbers("Artifacts", a.Artifacts, b.Artifacts);
}

void CompareCastle(Collector& c, const CastleRecord& a, const CastleRecord& b)
{
    c.Number("Type", TypeNumber(a.Type), TypeNumber(b.Type));
    c.Numbers("ArmyTypes", a.ArmyTypes, b.ArmyTypes);
    c.Numbers("ArmyCounts", a.ArmyCounts, b.ArmyCounts);
    c.Number("Buildings", a.Buildings, b.Buildings);
    c.Number("MageGuildLevel", a.MageGuildLevel, b.MageGuildLevel);
    c.Numbers("GuildSlots", a.GuildSlots, b.GuildSlots);
    c.Text("Name", TextOf(a.Name), TextOf(b.Name));
}

} // namespace

std::vector<FieldChange> CompareGames(const GameData& before, const GameData& after)
{
    std::vector<FieldChange> changes;
    {
        Collector game(changes, ChangeSubject::Game, 0, "");
        game.Text("ScenarioName", before.ScenarioName(), after.ScenarioName());
        game.Text("ScenarioText", before.ScenarioText(), after.ScenarioText());
        game.Texts("PlayerNames", before.PlayerNames(), after.PlayerNames());
        game.Number("NamedPlayerCount", before.NamedPlayerCount(), after.NamedPlayerCount());
        game.Numbers("Puzzle", before.Puzzle(), after.Puzzle());
    }
    const auto each = [&changes](std::string_view list, ChangeSubject subject, const auto& a, const auto& b, auto compare) {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            Collector collector(changes, subject, i, Indexed(list, i));
            compare(collector, a[i], b[i]);
        }
    };
    each("Players", ChangeSubject::Player, before.Players(), after.Players(), ComparePlayer);
    each("Heroes", ChangeSubject::Hero, before.Heroes(), after.Heroes(), CompareHero);
    each("Castles", ChangeSubject::Castle, before.Castles(), after.Castles(), CompareCastle);
    return changes;
}

std::string SubjectName(const FieldChange& change, const GameData& game)
{
    const auto named = [](std::string name, const char* what, std::size_t index) {
        return name.empty() ? std::string(what) + " " + std::to_string(index + 1) : name;
    };
    switch (change.Subject) {
    case ChangeSubject::Game:
        return {};
    case ChangeSubject::Player:
        return named(change.Index < game.PlayerNames().size() ? game.PlayerNames()[change.Index] : std::string(), "Player",
                     change.Index);
    case ChangeSubject::Hero:
        return named(change.Index < game.Heroes().size() ? TextOf(game.Heroes()[change.Index].Name) : std::string(), "Hero",
                     change.Index);
    case ChangeSubject::Castle:
        return named(change.Index < game.Castles().size() ? TextOf(game.Castles()[change.Index].Name) : std::string(),
                     "Castle", change.Index);
    }
    return {};
}

namespace {

// How the words of one field are made: its label and how its values read.
struct Wording {
    std::string Label;
    std::function<std::string(std::int64_t)> Value;
};

std::string Plain(std::int64_t value)
{
    return std::to_string(value);
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string Slot(const char* what, std::size_t element)
{
    return std::string(what) + " " + std::to_string(element + 1);
}

std::string CreatureOrEmpty(std::int64_t id)
{
    return id == EmptySlot ? std::string("empty") : CreatureLabel(static_cast<std::uint8_t>(id));
}

std::string SkillLevelText(std::int64_t level)
{
    return level >= 0 && level < static_cast<std::int64_t>(SkillLevelCount) ? std::string(SkillLevelNames[static_cast<std::size_t>(level)])
                                                                               : "level " + std::to_string(level);
}

std::string SpellName(std::size_t id)
{
    for (const SpellInfo& spell : Spells) {
        if (spell.Id == id)
            return std::string(spell.Name);
    }
    return "Spell " + std::to_string(id);
}

std::string EntryText(std::int64_t entry)
{
    return entry == EmptySlot ? std::string("empty") : std::to_string(entry);
}

Wording GameWording(const FieldChange& change)
{
    const std::size_t e = change.Element.value_or(0);
    if (change.Field == "ScenarioName")
        return {"Scenario Name", Plain};
    if (change.Field == "ScenarioText")
        return {"Scenario Description", Plain};
    if (change.Field == "PlayerNames")
        return {Slot("Player Name", e), Plain};
    if (change.Field == "Puzzle")
        return {Slot("Puzzle Piece", e), [](std::int64_t v) { return v == 1 ? std::string("uncovered") : v == 0 ? std::string("covered") : std::to_string(v); }};
    return {change.Field, Plain};
}

Wording PlayerWording(const FieldChange& change)
{
    const std::size_t e = change.Element.value_or(0);
    if (change.Field.starts_with("Resources."))
        return {change.Field.substr(10), Plain};
    if (change.Field == "Heroes")
        return {Slot("Hero List Entry", e), EntryText};
    if (change.Field == "Castles")
        return {Slot("Castle List Entry", e), EntryText};
    return {change.Field, Plain};
}

Wording HeroWording(const FieldChange& change, bool expansion)
{
    static const std::array<std::pair<std::string_view, std::string_view>, 9> labels = {{
        {"SpellPoints", "Spell Points"},
        {"Name", "Name"},
        {"SeaMovement", "Sea Movement"},
        {"LandMovement", "Land Movement"},
        {"Experience", "Experience"},
        {"Attack", "Attack Skill"},
        {"Defense", "Defense Skill"},
        {"SpellPower", "Spell Power"},
        {"Knowledge", "Knowledge"},
    }};
    for (const auto& [field, label] : labels) {
        if (change.Field == field)
            return {std::string(label), Plain};
    }
    const std::size_t e = change.Element.value_or(0);
    if (change.Field == "ArmyTypes")
        return {Slot("Army Slot", e), CreatureOrEmpty};
    if (change.Field == "ArmyCounts")
        return {Slot("Army Slot", e) + " Count", Plain};
    if (change.Field == "SkillLevels" && e < SecondarySkillCount)
        return {std::string(SecondarySkillNames[e]), SkillLevelText};
    if (change.Field == "SkillOrder" && e < SecondarySkillCount)
        return {std::string(SecondarySkillNames[e]) + " Order", Plain};
    if (change.Field == "SkillCount")
        return {"Skill Count", Plain};
    if (change.Field == "Spells")
        return {"Spell " + SpellName(e), [](std::int64_t v) {
                    return HasSpell(static_cast<std::uint8_t>(v)) ? std::string("in book") : v == 0 ? std::string("not in book") : std::to_string(v);
                }};
    if (change.Field == "Artifacts")
        return {Slot("Artifact Slot", e), [expansion](std::int64_t id) {
                    return id == NoArtifact ? std::string("empty") : ArtifactName(static_cast<std::uint8_t>(id), expansion);
                }};
    return {change.Field, Plain};
}

Wording CastleWording(const FieldChange& change)
{
    const std::size_t e = change.Element.value_or(0);
    if (change.Field == "Type")
        return {"Castle Type", [](std::int64_t t) { return std::string(CastleTypeName(static_cast<CastleType>(t))); }};
    if (change.Field == "ArmyTypes")
        return {Slot("Garrison Slot", e), CreatureOrEmpty};
    if (change.Field == "ArmyCounts")
        return {Slot("Garrison Slot", e) + " Count", Plain};
    if (change.Field == "MageGuildLevel")
        return {"Mage Guild", [](std::int64_t level) { return std::string(MageGuildLevelName(static_cast<std::uint8_t>(level))); }};
    if (change.Field == "GuildSlots")
        return {Slot("Guild Slots", e), Plain};
    if (change.Field == "Name")
        return {"Name", Plain};
    return {change.Field, Plain};
}

std::string Hex(std::int64_t bits)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(bits));
    return text;
}

// A change of Buildings: one line for each box whose building came or went, by the caption the
// castle's type gives it, and one for the bits that no box shows.
std::vector<std::string> BuildingLines(const std::string& who, const FieldChange& change, const GameData& after)
{
    std::vector<std::string> lines;
    const auto before = static_cast<std::uint32_t>(change.Old.Number);
    const auto now = static_cast<std::uint32_t>(change.New.Number);
    const CastleType type = change.Index < after.Castles().size() ? after.Castles()[change.Index].Type : static_cast<CastleType>(255);
    const bool expansion = IsExpansion(after.Kind());
    const auto line = [&](std::string_view name, std::uint32_t bit) {
        const auto state = [bit](std::uint32_t bits) { return (bits & bit) != 0 ? "built" : "not built"; };
        lines.push_back(who + std::string(name) + " " + state(before) + " -> " + state(now));
    };
    std::uint32_t shown = GuildBit;
    if (((before ^ now) & GuildBit) != 0)
        line("Mage Guild", GuildBit);
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        shown |= info.Bit();
        if (((before ^ now) & info.Bit()) == 0)
            continue;
        // A box the type hides still names its bit by its general caption.
        const std::string_view caption = LookOf(info.Box, type, expansion).Caption;
        line(caption.empty() ? info.DefaultCaption : caption, info.Bit());
    }
    if (((before ^ now) & ~shown) != 0)
        lines.push_back(who + "Other Buildings Bits " + Hex(before & ~shown) + " -> " + Hex(now & ~shown));
    return lines;
}

} // namespace

std::vector<std::string> DescribeChange(const FieldChange& change, const GameData& after)
{
    const std::string subject = SubjectName(change, after);
    const std::string who = subject.empty() ? std::string() : subject + ": ";
    if (change.Subject == ChangeSubject::Castle && change.Field == "Buildings")
        return BuildingLines(who, change, after);
    Wording wording;
    switch (change.Subject) {
    case ChangeSubject::Game: wording = GameWording(change); break;
    case ChangeSubject::Player: wording = PlayerWording(change); break;
    case ChangeSubject::Hero: wording = HeroWording(change, IsExpansion(after.Kind())); break;
    case ChangeSubject::Castle: wording = CastleWording(change); break;
    }
    const auto text = [&wording](const ChangeValue& value) {
        return value.IsText ? Quoted(value.Text) : wording.Value(value.Number);
    };
    return {who + wording.Label + " " + text(change.Old) + " -> " + text(change.New)};
}

} // namespace kesh
