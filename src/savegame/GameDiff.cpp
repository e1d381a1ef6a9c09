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
#include "savegame/CastleCatalogue.h"
#include "savegame/HeroCatalogue.h"
#include "savegame/PlayerCatalogue.h"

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

    void Element(std::string_view field, std::size_t element, std::int64_t before, std::int64_t after)
    {
        if (before != after)
            add(std::string(field), element, NumberValue(before), NumberValue(after));
    }

    template <class List>
    void Numbers(std::string_view field, const List& before, const List& after)
    {
        for (std::size_t i = 0; i < before.size(); ++i)
            Element(field, i, before[i], after[i]);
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

// The record's fields of the file, as its catalogue lists them.
template <const auto& Catalogue, class Record>
void CompareRecord(Collector& c, const Record& a, const Record& b)
{
    for (const auto& entry : Catalogue) {
        if (!entry.InFile())
            continue;
        if (entry.IsText())
            c.Text(entry.Path, entry.Text(a), entry.Text(b));
        else if (entry.IsList())
            for (std::size_t i = 0; i < entry.Count; ++i)
                c.Element(entry.Path, i, entry.Read(a, i), entry.Read(b, i));
        else
            c.Number(entry.Path, entry.Read(a, 0), entry.Read(b, 0));
    }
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
    each("Players", ChangeSubject::Player, before.Players(), after.Players(), CompareRecord<PlayerCatalogue, PlayerRecord>);
    each("Heroes", ChangeSubject::Hero, before.Heroes(), after.Heroes(), CompareRecord<HeroCatalogue, HeroRecord>);
    each("Castles", ChangeSubject::Castle, before.Castles(), after.Castles(), CompareRecord<CastleCatalogue, CastleRecord>);
    return changes;
}

std::string RecordName(const FieldChange& change, const GameData& game)
{
    switch (change.Subject) {
    case ChangeSubject::Game:
        return {};
    case ChangeSubject::Player:
        return change.Index < game.PlayerNames().size() ? game.PlayerNames()[change.Index] : std::string();
    case ChangeSubject::Hero:
        return change.Index < game.Heroes().size() ? TextOf(game.Heroes()[change.Index].Name) : std::string();
    case ChangeSubject::Castle:
        return change.Index < game.Castles().size() ? TextOf(game.Castles()[change.Index].Name) : std::string();
    }
    return {};
}

std::string NamedPath(const FieldChange& change, const GameData& game)
{
    const std::string name = RecordName(change, game);
    const std::size_t index = change.Path.find(']');
    if (name.empty() || change.Subject == ChangeSubject::Game || index == std::string::npos)
        return change.Path;
    return change.Path.substr(0, index + 1) + " (" + name + ")" + change.Path.substr(index + 1);
}

std::string SubjectName(const FieldChange& change, const GameData& game)
{
    static constexpr const char* Kinds[] = {"", "Player", "Hero", "Castle"};
    if (change.Subject == ChangeSubject::Game)
        return {};
    const std::string name = RecordName(change, game);
    return name.empty() ? std::string(Kinds[static_cast<std::size_t>(change.Subject)]) + " " + std::to_string(change.Index + 1) : name;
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

// An element by the number its path gives it, as kesh-cli names it: "Player Name 0" for
// PlayerNames[0].
std::string Slot(const char* what, std::size_t element)
{
    return std::string(what) + " " + std::to_string(element);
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
        return {Slot("Puzzle Piece", e), [](std::int64_t v) { return v == PieceUncovered ? std::string("uncovered") : v == 0 ? std::string("covered") : std::to_string(v); }};
    return {change.Field, Plain};
}

// What stands for %1 in the caption of the list's element.
std::string ElementName(ElementNames names, std::size_t element)
{
    switch (names) {
    case ElementNames::Slots:
        return std::to_string(element);
    case ElementNames::SecondarySkills:
        return element < SecondarySkillCount ? std::string(SecondarySkillNames[element]) : std::to_string(element);
    case ElementNames::Spells:
        return SpellName(element);
    }
    return std::to_string(element);
}

std::function<std::string(std::int64_t)> ValueText(ValueWords words, bool expansion)
{
    switch (words) {
    case ValueWords::Numbers:
    case ValueWords::Buildings:
        break;
    case ValueWords::Creatures:
        return CreatureOrEmpty;
    case ValueWords::SkillLevels:
        return SkillLevelText;
    case ValueWords::SpellFlags:
        return [](std::int64_t v) {
            return HasSpell(static_cast<std::uint8_t>(v)) ? std::string("in book") : v == 0 ? std::string("not in book") : std::to_string(v);
        };
    case ValueWords::Artifacts:
        return [expansion](std::int64_t id) {
            return id == NoArtifact ? std::string("empty") : ArtifactName(static_cast<std::uint8_t>(id), expansion);
        };
    case ValueWords::CastleTypes:
        return [](std::int64_t t) { return std::string(CastleTypeName(static_cast<CastleType>(t))); };
    case ValueWords::MageGuildLevels:
        return [](std::int64_t level) { return std::string(MageGuildLevelName(static_cast<std::uint8_t>(level))); };
    case ValueWords::ListEntries:
        return EntryText;
    }
    return Plain;
}

// A record's field in its catalogue's caption, with the element's name for %1.
template <class Catalogue>
Wording RecordWording(const Catalogue& entries, const FieldChange& change, bool expansion)
{
    for (const auto& entry : entries) {
        if (entry.Path != change.Field)
            continue;
        std::string label(entry.Caption);
        if (const std::size_t at = label.find("%1"); at != std::string::npos)
            label.replace(at, 2, ElementName(entry.Elements, change.Element.value_or(0)));
        return {std::move(label), ValueText(entry.Words, expansion)};
    }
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
std::vector<std::string> BuildingLines(const FieldChange& change, const GameData& after, bool leaveOutGuildBit)
{
    std::vector<std::string> lines;
    const auto before = static_cast<std::uint32_t>(change.Old.Number);
    const auto now = static_cast<std::uint32_t>(change.New.Number);
    const CastleType type = change.Index < after.Castles().size() ? after.Castles()[change.Index].Type : static_cast<CastleType>(255);
    const bool expansion = IsExpansion(after.Kind());
    const auto line = [&](std::string_view name, std::uint32_t bit) {
        const auto state = [bit](std::uint32_t bits) { return (bits & bit) != 0 ? "built" : "not built"; };
        lines.push_back(std::string(name) + " " + state(before) + " -> " + state(now));
    };
    std::uint32_t shown = GuildBit;
    if (((before ^ now) & GuildBit) != 0 && !leaveOutGuildBit)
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
        lines.push_back("Other Buildings Bits " + Hex(before & ~shown) + " -> " + Hex(now & ~shown));
    return lines;
}

} // namespace

std::vector<std::string> DescribeField(const FieldChange& change, const GameData& after, bool leaveOutGuildBit)
{
    if (change.Subject == ChangeSubject::Castle && change.Field == "Buildings")
        return BuildingLines(change, after, leaveOutGuildBit);
    Wording wording;
    switch (change.Subject) {
    case ChangeSubject::Game: wording = GameWording(change); break;
    case ChangeSubject::Player: wording = RecordWording(PlayerCatalogue, change, IsExpansion(after.Kind())); break;
    case ChangeSubject::Hero: wording = RecordWording(HeroCatalogue, change, IsExpansion(after.Kind())); break;
    case ChangeSubject::Castle: wording = RecordWording(CastleCatalogue, change, IsExpansion(after.Kind())); break;
    }
    const auto text = [&wording](const ChangeValue& value) {
        return value.IsText ? Quoted(value.Text) : wording.Value(value.Number);
    };
    return {wording.Label + " " + text(change.Old) + " -> " + text(change.New)};
}

} // namespace kesh
