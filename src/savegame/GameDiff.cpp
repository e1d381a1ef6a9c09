/*
 * Finds the fields that differ between two parsed games and puts each difference into words.
 * CompareGames goes through the header field by field and through the players, heroes and castles
 * by their catalogues, while a Collector turns each unequal pair into a FieldChange. The naming
 * and describing functions take such a change together with a game, which supplies record names,
 * castle types and the expansion flag. Field links the two halves: a record's change finds its
 * caption again by matching Field against the Path of the catalogue entry it came from.
 */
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
#include "game/TranslationMark.h"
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
    // Holds the list by reference, so the list must outlive the collector. Collectors used one
    // after another append to the same list, which makes the order of their calls the order of the
    // report.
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
        // The length comes from before alone, so after must have at least as many elements.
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
    // Builds the path from three parts: prefix "Heroes[3].", field "ArmyCounts" and element 1 give
    // "Heroes[3].ArmyCounts[1]". Field keeps the bare "ArmyCounts", which is what the catalogue
    // lookup in RecordWording compares with.
    void add(std::string field, std::optional<std::size_t> element, ChangeValue before, ChangeValue after)
    {
        FieldChange change;
        change.Path = prefix_ + field;
        // Tests whether there is an element, not its number, so that element 0 still gets its
        // "[0]".
        if (element) {
            change.Path += '[';
            change.Path += std::to_string(*element);
            change.Path += ']';
        }
        change.Subject = subject_;
        change.Index = index_;
        // The name may be moved away only now, because the path above was built from it.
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
    // The closing dot lets the collector put the field name straight behind: "Heroes" and 3 give
    // "Heroes[3].".
    return std::string(list) + "[" + std::to_string(index) + "].";
}

// The record's fields of the file, as its catalogue lists them.
template <const auto& Catalogue, class Record>
void CompareRecord(Collector& c, const Record& a, const Record& b)
{
    for (const auto& entry : Catalogue) {
        // Values worked out from other fields are passed over. Otherwise a hero's changed
        // Experience could be reported a second time as a changed Level.
        if (!entry.InFile())
            continue;
        // The entry's kind picks the way it is read: a text as a whole, a list element by element
        // up to Count, and a single number as element 0. The last is reported without an element,
        // so its path ends in the field name and has no brackets.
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
        // The empty prefix gives the header's fields bare paths such as "ScenarioName" or
        // "Puzzle[7]".
        Collector game(changes, ChangeSubject::Game, 0, "");
        game.Text("ScenarioName", before.ScenarioName(), after.ScenarioName());
        game.Text("ScenarioText", before.ScenarioText(), after.ScenarioText());
        game.Texts("PlayerNames", before.PlayerNames(), after.PlayerNames());
        game.Number("NamedPlayerCount", before.NamedPlayerCount(), after.NamedPlayerCount());
        game.Numbers("Puzzle", before.Puzzle(), after.Puzzle());
    }
    const auto each = [&changes](std::string_view list, ChangeSubject subject, const auto& a, const auto& b, auto compare) {
        // Stops at the end of the shorter list, so a record that only one of the games has yields
        // no change.
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            // Each record gets a collector of its own, since the prefix and the index are fixed
            // when it is made.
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
    // An index past the end of the given game's list yields an empty name instead of a read beyond
    // the list. NamedPath and SubjectName take an empty name as "no name" and fall back to the
    // path or the number.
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
    // The first bracket closes the record's index, because a record's path begins with its list.
    // "Heroes[41].ArmyCounts[1]" therefore gets the name after "Heroes[41]" and not after the
    // element.
    const std::size_t index = change.Path.find(']');
    // In a path of the game itself, such as "Puzzle[7]", the bracket belongs to a list element, so
    // no name may be put there.
    if (name.empty() || change.Subject == ChangeSubject::Game || index == std::string::npos)
        return change.Path;
    return change.Path.substr(0, index + 1) + " (" + name + ")" + change.Path.substr(index + 1);
}

std::string SubjectName(const FieldChange& change, const GameData& game, const LineWords& words)
{
    // Indexed by the number of the ChangeSubject, so the order must stay Game, Player, Hero,
    // Castle. The first place is only a filler, as the game returns before the table is read.
    static constexpr const char* Kinds[] = {"", KESH_TR_NOOP("ReviewChanges", "Player %1"), KESH_TR_NOOP("ReviewChanges", "Hero %1"),
                                            KESH_TR_NOOP("ReviewChanges", "Castle %1")};
    if (change.Subject == ChangeSubject::Game)
        return {};
    const std::string name = RecordName(change, game);
    // The number shown counts from 1 while paths count from 0: a player without a name at index 2
    // reads "Player 3". The fallback is a translated word, whereas a name is a text of the saved
    // game and goes through the code page.
    return name.empty() ? Filled(words.Word("ReviewChanges", Kinds[static_cast<std::size_t>(change.Subject)]), std::to_string(change.Index + 1))
                        : words.Text(name);
}

namespace {

// How the words of one field are made: its label and how its values read.
struct Wording {
    std::string Label;
    // Called for numbers only; DescribeField quotes texts itself. The function may hold a
    // reference to the LineWords it was made with, so it must not be kept longer than those.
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
std::string Slot(const LineWords& words, const char* what, std::size_t element)
{
    return Filled(words.Word("ReviewChanges", what), std::to_string(element));
}

std::string Empty(const LineWords& words)
{
    return words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "empty"));
}

Wording GameWording(const FieldChange& change, const LineWords& words)
{
    // The 0 matters only to fields without an element, whose branches don't use it.
    const std::size_t e = change.Element.value_or(0);
    // The scenario's texts and the player names give Plain just to fill the place, because a text
    // value never reaches Value.
    if (change.Field == "ScenarioName")
        return {words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "Scenario Name")), Plain};
    if (change.Field == "ScenarioText")
        return {words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "Scenario Description")), Plain};
    if (change.Field == "PlayerNames")
        return {Slot(words, KESH_TR_NOOP("ReviewChanges", "Player Name %1"), e), Plain};
    if (change.Field == "Puzzle")
        return {Slot(words, KESH_TR_NOOP("ReviewChanges", "Puzzle Piece %1"), e), [&words](std::int64_t v) {
                    // A value that is neither of the two known states is shown as its number, so
                    // the line still tells what changed.
                    return v == PieceUncovered ? words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "uncovered"))
                        : v == 0               ? words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "covered"))
                                               : std::to_string(v);
                }};
    // A field without words of its own is labelled by its name, as in "NamedPlayerCount 2 -> 3".
    return {change.Field, Plain};
}

std::string SpellName(std::size_t id, const LineWords& words)
{
    // Compares the ids instead of using the id as a position, so the table's order doesn't matter.
    // An id that no entry has still gets a label made from its number.
    for (const SpellInfo& spell : Spells) {
        if (spell.Id == id)
            return words.Word("Spell", spell.Name);
    }
    return Filled(words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "Spell %1")), std::to_string(id));
}

// What stands for %1 in the caption of the list's element.
std::string ElementName(ElementNames names, std::size_t element, const LineWords& words)
{
    switch (names) {
    case ElementNames::Slots:
        return std::to_string(element);
    case ElementNames::SecondarySkills:
        // The element is checked against the count before it indexes the names; one beyond them is
        // shown by its number.
        return element < SecondarySkillCount ? words.Word("SecondarySkill", SecondarySkillNames[element]) : std::to_string(element);
    case ElementNames::Spells:
        return SpellName(element, words);
    }
    return std::to_string(element);
}

std::function<std::string(std::int64_t)> ValueText(ValueWords kind, bool expansion, const LineWords& words)
{
    // The returned functions refer to words but copy expansion, so words must live as long as they
    // are called. Buildings share the plain number here because DescribeField sends a castle's
    // Buildings to BuildingLines before it asks for a wording.
    switch (kind) {
    case ValueWords::Numbers:
    case ValueWords::Buildings:
        break;
    case ValueWords::Creatures:
        return [&words](std::int64_t id) {
            // The empty slot is tested on the full value, before the cast cuts the id down to one
            // byte for the lookup.
            return id == EmptySlot ? Empty(words) : words.Word("Creature", CreatureLabel(static_cast<std::uint8_t>(id)));
        };
    case ValueWords::SkillLevels:
        return [&words](std::int64_t level) {
            // Both bounds are tested before the level indexes the names. A level outside them
            // keeps its number, so -1 reads "level -1".
            return level >= 0 && level < static_cast<std::int64_t>(SkillLevelCount)
                ? words.Word("SkillLevel", SkillLevelNames[static_cast<std::size_t>(level)])
                : Filled(words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "level %1")), std::to_string(level));
        };
    case ValueWords::SpellFlags:
        return [&words](std::int64_t v) {
            // Three outcomes: a value HasSpell accepts, zero, and anything else, which is shown as
            // a raw number rather than passed off as one of the first two.
            return HasSpell(static_cast<std::uint8_t>(v)) ? words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "in book"))
                : v == 0                                   ? words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "not in book"))
                                                           : std::to_string(v);
        };
    case ValueWords::Artifacts:
        return [expansion, &words](std::int64_t id) {
            return id == NoArtifact ? Empty(words) : words.Word("Artifact", ArtifactName(static_cast<std::uint8_t>(id), expansion));
        };
    case ValueWords::CastleTypes:
        return [&words](std::int64_t t) { return words.Word("CastleType", CastleTypeName(static_cast<CastleType>(t))); };
    case ValueWords::MageGuildLevels:
        return [&words](std::int64_t level) { return words.Word("MageGuild", MageGuildLevelName(static_cast<std::uint8_t>(level))); };
    case ValueWords::ListEntries:
        return [&words](std::int64_t entry) { return entry == EmptySlot ? Empty(words) : std::to_string(entry); };
    }
    return Plain;
}

// A record's field in its catalogue's caption, with the element's name for %1.
template <class Catalogue>
Wording RecordWording(const Catalogue& entries, const FieldChange& change, bool expansion, const LineWords& words)
{
    for (const auto& entry : entries) {
        if (entry.Path != change.Field)
            continue;
        // The caption's %1 takes the element's name: "Army Slot %1" with element 0 becomes "Army
        // Slot 0". For SkillLevels the caption is "%1" alone, so the label is just the skill's
        // name.
        return {Filled(words.Word("Field", entry.Caption), ElementName(entry.Elements, change.Element.value_or(0), words)),
                ValueText(entry.Words, expansion, words)};
    }
    // A field the catalogue doesn't list still gets a line, with its own name and plain numbers.
    return {change.Field, Plain};
}

std::string Hex(std::int64_t bits)
{
    // "0x", eight digits and the terminator take 11 characters, so the buffer is large enough for
    // any 32-bit value. For example, 10 becomes "0x0000000A".
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(bits));
    return text;
}

// A change of Buildings: one line for each box whose building came or went, by the caption the
// castle's type gives it, and one for the bits that no box shows.
std::vector<std::string> BuildingLines(const FieldChange& change, const GameData& after, bool leaveOutGuildBit, const LineWords& words)
{
    std::vector<std::string> lines;
    // Both masks are brought back from the signed 64-bit number to 32 unsigned bits, so that the
    // complements and comparisons below work on the building bits alone.
    const auto before = static_cast<std::uint32_t>(change.Old.Number);
    const auto now = static_cast<std::uint32_t>(change.New.Number);
    // The type comes from the game after the change, so a castle whose type changed as well has
    // its buildings named by the new type.
    const CastleType type = change.Index < after.Castles().size() ? after.Castles()[change.Index].Type : static_cast<CastleType>(255);
    const bool expansion = IsExpansion(after.Kind());
    const std::string built = words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "built"));
    const std::string notBuilt = words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "not built"));
    const auto line = [&](std::string_view name, std::uint32_t bit) {
        const auto state = [&](std::uint32_t bits) { return (bits & bit) != 0 ? built : notBuilt; };
        lines.push_back(words.Word("Building", name) + " " + state(before) + " -> " + state(now));
    };
    // The guild's bit counts as shown from the start. Even when its line is left out, it must not
    // turn up among the other bits at the end.
    std::uint32_t shown = GuildBit;
    // The exclusive or leaves a one wherever the two masks differ, so this is true only if the
    // guild's bit was set or cleared.
    if (((before ^ now) & GuildBit) != 0 && !leaveOutGuildBit)
        line(KESH_TR_NOOP("Building", "Mage Guild"), GuildBit);
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        // Must come before the test for a change. If only changed boxes were added, the bits of
        // unchanged ones would appear in the hex numbers of the last line.
        shown |= info.Bit();
        if (((before ^ now) & info.Bit()) == 0)
            continue;
        // A box the type hides still names its bit by its general caption.
        const std::string_view caption = LookOf(info.Box, type, expansion).Caption;
        line(caption.empty() ? info.DefaultCaption : caption, info.Bit());
    }
    // Covers the bits that have no line of their own. With shown 0x0F, before 0x13 and now 0x21,
    // the bits left over are 0x10 and 0x20, and the line ends in "0x00000010 -> 0x00000020".
    if (((before ^ now) & ~shown) != 0)
        lines.push_back(words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "Other Buildings Bits")) + " " + Hex(before & ~shown) + " -> "
                        + Hex(now & ~shown));
    return lines;
}

} // namespace

std::vector<std::string> DescribeField(const FieldChange& change, const GameData& after, bool leaveOutGuildBit, const LineWords& words)
{
    // Goes first because one mask can yield several lines, or none if only the guild's bit changed
    // and is left out. Every other field yields exactly one line.
    if (change.Subject == ChangeSubject::Castle && change.Field == "Buildings")
        return BuildingLines(change, after, leaveOutGuildBit, words);
    Wording wording;
    switch (change.Subject) {
    case ChangeSubject::Game: wording = GameWording(change, words); break;
    case ChangeSubject::Player: wording = RecordWording(PlayerCatalogue, change, IsExpansion(after.Kind()), words); break;
    case ChangeSubject::Hero: wording = RecordWording(HeroCatalogue, change, IsExpansion(after.Kind()), words); break;
    case ChangeSubject::Castle: wording = RecordWording(CastleCatalogue, change, IsExpansion(after.Kind()), words); break;
    }
    const auto text = [&wording, &words](const ChangeValue& value) {
        // The quotes keep an empty text visible as "" beside the arrow.
        return value.IsText ? Quoted(words.Text(value.Text)) : wording.Value(value.Number);
    };
    return {wording.Label + " " + text(change.Old) + " -> " + text(change.New)};
}

} // namespace kesh
