#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/GameJson.h"
#include "game/NumberText.h"
#include "savegame/GameData.h"

namespace kesh::cli {

// Writes one value into the document; indices are those of the path, outermost first.
using FieldSetter = void (*)(GameData& game, std::span<const std::size_t> indices, std::int64_t value);

// Why a value within the field's range is still not one that a game of this kind can hold; empty
// when it can.
using ValueCheck = std::string (*)(FileKind kind, std::int64_t value);

// The editor's rule for a field at these indices, where it differs by index.
using RuleAt = NumberRule (*)(std::span<const std::size_t> indices);

// A field that assignments may change: its path as dump prints it with the indices left out
// ("Players[].Resources.Gold"), the values it holds and how to store one.
struct WritableField {
    std::string_view Pattern;
    std::int64_t Min;
    std::int64_t Max;
    FieldSetter Set;
    // A field that an editor shows: a value outside Min to Max is refused in the editor's words,
    // naming the range it accepts.
    std::optional<NumberRule> EditorRule = std::nullopt;
    // One more value allowed outside Min to Max.
    std::optional<std::int64_t> AlsoAllowed = std::nullopt;
    // Why a value within the range is still not one that a game of the kind can hold; none when
    // every value will do.
    ValueCheck Check = nullptr;
    // Where the editor's rule differs by index (a castle's first garrison slot holds fewer
    // creatures than the others), it replaces Min, Max and EditorRule.
    RuleAt RuleFor = nullptr;
};

std::span<const WritableField> WritableFields();

// The values a field takes: "MIN to MAX", and ", or VALUE" for its one value beside them.
std::string RangeText(const WritableField& field);

// Every writable field with its values, "Players[].Resources.Wood (-2147483648 to 2147483647), ...",
// for the help of the set command.
std::string WritableFieldsSummary();

// One checked PATH=VALUE, ready to apply.
struct Assignment {
    std::string Text;
    const WritableField* Field = nullptr;
    std::vector<std::size_t> Indices;
    std::int64_t Value = 0;
};

struct ParsedAssignment {
    Assignment Parsed;
    // "<assignment>: <reason>" when it cannot be applied; empty otherwise.
    std::string Error;
};

// Checks the text against the game's fields as GameToJson shows them: a path that names no
// field there is unknown, one that names a field missing from WritableFields() is read-only. The
// fields' Kind tells which values a game of that kind can hold.
ParsedAssignment ParseAssignment(std::string_view text, const Json& fields);

// Checks every text against the open game; returns the first error, or an empty string when
// all of them are good and in assignments.
std::string ParseAssignments(const GameData& game, std::span<const std::string> texts, std::vector<Assignment>& assignments);

// Stores checked assignments in the document, in order, and marks it changed. The record lists
// have the same size in every saved game, so assignments checked against one file fit any other
// of its kind. The artifacts set for a hero change its primary skills once, by the net bonus.
void ApplyAssignments(GameData& game, std::span<const Assignment> assignments);

} // namespace kesh::cli
