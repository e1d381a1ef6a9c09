#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "savegame/GameDiff.h"

namespace kesh {

// The changed fields as the user made them: each edit with the fields Kesh worked out from it,
// which Review Changes and kesh-cli diff show indented under it rather than as edits of their own.
struct ChangeEdit {
    ChangeSubject Subject = ChangeSubject::Game;
    // The changes the user made: one field, or every piece of the puzzle.
    std::vector<FieldChange> Made;
    // The changes that follow from them: a hero's skill order and count from a skill's level,
    // a castle's guild slots and guild building bit from its mage guild level (or its type).
    std::vector<FieldChange> WorkedOut;
    // A mage guild level's change whose building bit changed with it: built before, built after.
    std::optional<std::pair<bool, bool>> GuildBuilt;
    // A change of buildings whose guild bit its castle's mage guild level tells instead.
    bool GuildBitWithLevel = false;
};

// The changes, in their order, as edits: the puzzle's pieces as one, and every worked-out field
// under the edit it follows from. A worked-out field without such an edit stands on its own.
std::vector<ChangeEdit> GroupEdits(const std::vector<FieldChange>& changes);

// The edit in words as Review Changes shows it: its own lines after the subject's name ("Lord
// Zanux: Attack Skill 3 -> 5"; "Puzzle: 38 pieces uncovered" for the puzzle), then the worked-out
// fields' lines indented by four spaces without it.
std::vector<std::string> DescribeEdit(const ChangeEdit& edit, const GameData& after, const LineWords& words = {});

} // namespace kesh
