#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "overview/GameJson.h"
#include "game/NumberText.h"
#include "savegame/CatalogueEntry.h"
#include "savegame/GameData.h"
#include "savegame/Result.h"

namespace kesh::cli {

// Writes one value into the document; indices are those of the path, outermost first.
using FieldSetter = std::function<void(GameData& game, std::span<const std::size_t> indices, std::int64_t value)>;

// Fails with why a value within the field's range is still not one that a game of this kind can
// hold.
using ValueCheck = Result (*)(FileKind kind, std::int64_t value);

// A field that assignments may change, as the catalogue of its record kind gives it: its path as
// dump prints it with the indices left out ("Players[].Resources.Gold"), the values it holds and
// how to store one.
struct WritableField {
    std::string Pattern;
    std::int64_t Min;
    std::int64_t Max;
    FieldSetter Set;
    // One more value allowed outside Min to Max.
    std::optional<std::int64_t> AlsoAllowed = std::nullopt;
    // Why a value within the range is still not one that a game of the kind can hold; none when
    // every value will do.
    ValueCheck Check = nullptr;
    // Where the editor's rule differs by the list's element (a castle's first garrison slot holds
    // fewer creatures than the others), it replaces Min and Max.
    NumberRule (*ElementRule)(std::size_t element) = nullptr;
    // For a field worked out from another of its record (a hero's Level): the name of the stored
    // field that setting it writes (Experience).
    std::string WrittenAs = {};
    // What the field is, as the editors name it ("Army Slot %1"), what its values mean, and the
    // list's length (0 for a single value).
    std::string_view Caption;
    ValueWords Words = ValueWords::Numbers;
    ElementNames Elements = ElementNames::Slots;
    std::size_t Count = 0;
};

std::span<const WritableField> WritableFields();

// The values a field takes: "MIN to MAX", and ", or VALUE" for its one value beside them.
std::string RangeText(const WritableField& field);

// What the field is, for the help of the set command: its caption without the element's place
// ("Army Slot"), or for a list named by its elements alone, what they are ("Secondary Skill").
std::string FieldMeaning(const WritableField& field);

// The values a field takes and what they mean: "0 to 65, or 255: a creature; 255 leaves the slot
// empty", with the elements whose range differs from the rest's.
std::string ValuesText(const WritableField& field);

// Every writable field as a table of three columns, path, what it is and the values it takes,
// one line each after a heading, for the help of the set command.
std::string WritableFieldsTable();

// A text as a message quotes it: whole when it is short, else its first bytes (never half a UTF-8
// character) and how long it was, so that a refusal of a huge text stays one short line. Control
// characters are shown as \xNN.
std::string Excerpt(std::string_view text);

// The path with its indices as dump prints them (Heroes[07] is Heroes[7]): two paths of the same
// key name the same field. A malformed path is its own key.
std::string PathKey(std::string_view path);

// PathKey of the stored field the path writes: a worked-out field's path (Heroes[3].Level) gives
// the key of the field it is written as (Heroes[3].Experience), any other path its own key.
std::string StoredPathKey(std::string_view path);

// One checked PATH=VALUE, ready to apply.
struct Assignment {
    std::string Text;
    const WritableField* Field = nullptr;
    std::vector<std::size_t> Indices;
    std::int64_t Value = 0;
};

// Checks the text against the game's fields as GameToJson shows them: a path that names no
// field there is unknown, one that names a field missing from WritableFields() is read-only. The
// fields' Kind tells which values a game of that kind can hold. A failure reads
// "<Excerpt(assignment)>: <reason>".
ResultOf<Assignment> ParseAssignment(std::string_view text, const Json& fields);

// Checks every text against the open game: all of them ready to apply, or the first failure.
ResultOf<std::vector<Assignment>> ParseAssignments(const GameData& game, std::span<const std::string> texts);

// Stores checked assignments in the document, in order, and marks it changed. The record lists
// have the same size in every saved game, so assignments checked against one file fit any other
// of its kind. The artifacts set for a hero change its primary skills once, by the net bonus.
void ApplyAssignments(GameData& game, std::span<const Assignment> assignments);

} // namespace kesh::cli
