#include "savegame/ChangeEdits.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/CastleBuildings.h"
#include "game/TranslationMark.h"
#include "savegame/SaveLayout.h"

namespace kesh {

namespace {

bool Is(const FieldChange& change, ChangeSubject subject, std::string_view field)
{
    return change.Subject == subject && change.Field == field;
}

bool SameRecord(const FieldChange& a, const FieldChange& b)
{
    return a.Subject == b.Subject && a.Index == b.Index;
}

bool OnlyGuildBit(const FieldChange& buildings)
{
    return (static_cast<std::uint32_t>(buildings.Old.Number) ^ static_cast<std::uint32_t>(buildings.New.Number)) == GuildBit;
}

bool GuildBitChanged(const FieldChange& buildings)
{
    return ((static_cast<std::uint32_t>(buildings.Old.Number) ^ static_cast<std::uint32_t>(buildings.New.Number)) & GuildBit) != 0;
}

// The fields of the change's record whose edit it follows from, the first found giving the edit:
// a skill's order and the skill count follow the levels; the guild slots follow the mage guild
// level, else the castle's type, else its buildings (the Special bit); the guild's bit its level.
std::vector<std::string_view> Sources(const FieldChange& change)
{
    if (change.Subject == ChangeSubject::Hero && (change.Field == "SkillOrder" || change.Field == "SkillCount"))
        return {"SkillLevels"};
    if (Is(change, ChangeSubject::Castle, "GuildSlots"))
        return {"MageGuildLevel", "Type", "Buildings"};
    if (Is(change, ChangeSubject::Castle, "Buildings") && OnlyGuildBit(change))
        return {"MageGuildLevel"};
    return {};
}

// The position of the change that the change at `at` follows from, if any.
std::optional<std::size_t> SourceOf(const std::vector<FieldChange>& changes, std::size_t at)
{
    for (const std::string_view field : Sources(changes[at])) {
        // The last one: a skill's order follows the last level the arrangement was worked out for.
        for (std::size_t i = changes.size(); i-- > 0;) {
            if (SameRecord(changes[i], changes[at]) && changes[i].Field == field)
                return i;
        }
    }
    return std::nullopt;
}

// English says "1 piece"; a translation words the count so that it needs no plural form.
std::string Pieces(std::size_t count, bool uncovered, const LineWords& words)
{
    const std::string_view text = uncovered ? KESH_TR_NOOP("ReviewChanges", "Puzzle: %1 pieces uncovered")
                                            : KESH_TR_NOOP("ReviewChanges", "Puzzle: %1 pieces covered");
    if (const std::string translated = words.Word("ReviewChanges", text); translated != text)
        return Filled(translated, std::to_string(count));
    return "Puzzle: " + std::to_string(count) + (count == 1 ? " piece " : " pieces ") + (uncovered ? "uncovered" : "covered");
}

std::vector<std::string> PuzzleLines(const ChangeEdit& edit, const GameData& after, const LineWords& words)
{
    std::vector<std::string> lines;
    std::size_t uncovered = 0;
    std::size_t covered = 0;
    std::vector<std::string> others;
    for (const FieldChange& piece : edit.Made) {
        if (piece.New.Number == PieceUncovered)
            ++uncovered;
        else if (piece.New.Number == 0)
            ++covered;
        else
            for (std::string& line : DescribeField(piece, after, false, words))
                others.push_back(std::move(line));
    }
    if (uncovered != 0)
        lines.push_back(Pieces(uncovered, true, words));
    if (covered != 0)
        lines.push_back(Pieces(covered, false, words));
    lines.insert(lines.end(), others.begin(), others.end());
    return lines;
}

std::string Built(bool built, const LineWords& words)
{
    return built ? words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "built")) : words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "not built"));
}

} // namespace

std::vector<ChangeEdit> GroupEdits(const std::vector<FieldChange>& changes)
{
    std::vector<ChangeEdit> edits;
    // The edit each change stands in.
    std::vector<std::size_t> editOf(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const FieldChange& change = changes[i];
        if (SourceOf(changes, i))
            continue;
        if (Is(change, ChangeSubject::Game, "Puzzle") && !edits.empty() && Is(edits.back().Made.front(), ChangeSubject::Game, "Puzzle")) {
            edits.back().Made.push_back(change);
        } else {
            ChangeEdit edit;
            edit.Subject = change.Subject;
            edit.Made.push_back(change);
            edits.push_back(std::move(edit));
        }
        editOf[i] = edits.size() - 1;
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (const std::optional<std::size_t> source = SourceOf(changes, i))
            edits[editOf[*source]].WorkedOut.push_back(changes[i]);
    }
    // The guild's bit told by its level: under the level alone, or beside other buildings.
    for (ChangeEdit& edit : edits) {
        const FieldChange& made = edit.Made.front();
        if (!Is(made, ChangeSubject::Castle, "MageGuildLevel"))
            continue;
        for (ChangeEdit& other : edits) {
            const FieldChange& buildings = other.Made.front();
            if (&other != &edit && SameRecord(buildings, made) && buildings.Field == "Buildings" && GuildBitChanged(buildings)) {
                other.GuildBitWithLevel = true;
                edit.GuildBuilt = {(buildings.Old.Number & GuildBit) != 0, (buildings.New.Number & GuildBit) != 0};
            }
        }
        for (const FieldChange& worked : edit.WorkedOut) {
            if (worked.Field == "Buildings")
                edit.GuildBuilt = {(worked.Old.Number & GuildBit) != 0, (worked.New.Number & GuildBit) != 0};
        }
    }
    return edits;
}

std::vector<std::string> DescribeEdit(const ChangeEdit& edit, const GameData& after, const LineWords& words)
{
    const FieldChange& made = edit.Made.front();
    std::vector<std::string> lines;
    if (Is(made, ChangeSubject::Game, "Puzzle")) {
        lines = PuzzleLines(edit, after, words);
    } else {
        const std::string subject = SubjectName(made, after, words);
        lines = DescribeField(made, after, edit.GuildBitWithLevel, words);
        if (!subject.empty()) {
            for (std::string& line : lines)
                line.insert(0, subject + ": ");
        }
    }
    const std::string indent(4, ' ');
    if (edit.GuildBuilt)
        lines.push_back(indent + words.Word("ReviewChanges", KESH_TR_NOOP("ReviewChanges", "Building")) + " " + Built(edit.GuildBuilt->first, words)
                        + " -> " + Built(edit.GuildBuilt->second, words));
    for (const FieldChange& worked : edit.WorkedOut) {
        // The guild's bit is the line above.
        for (std::string& line : DescribeField(worked, after, edit.GuildBuilt.has_value(), words))
            lines.push_back(indent + line);
    }
    return lines;
}

} // namespace kesh
