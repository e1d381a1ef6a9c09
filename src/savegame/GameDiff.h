#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/CodePage.h"
#include "game/Wording.h"
#include "savegame/GameData.h"

namespace kesh {

// What a changed field belongs to.
enum class ChangeSubject { Game, Player, Hero, Castle };

// A field's value: a number, or a text of the saved game (single-byte characters).
struct ChangeValue {
    bool IsText = false;
    std::int64_t Number = 0;
    std::string Text;

    bool operator==(const ChangeValue&) const = default;
};

// One field whose value differs between two games of the same kind.
struct FieldChange {
    // The field's path as kesh-cli dump shows it and set takes it: "Heroes[3].Attack",
    // "Players[0].Resources.Gold", "Castles[5].ArmyCounts[1]", "Puzzle[7]".
    std::string Path;
    ChangeSubject Subject = ChangeSubject::Game;
    // The player's, hero's or castle's position in its list; 0 for the game.
    std::size_t Index = 0;
    // The field's name within its record ("Attack", "Resources.Gold", "ArmyCounts"), and the
    // element of a list field (1 for ArmyCounts[1]).
    std::string Field;
    std::optional<std::size_t> Element;
    ChangeValue Old;
    ChangeValue New;
};

// Every stored field whose value differs between two parsed games of the same kind, in the order
// dump lists them: the header texts, the puzzle, then each player, hero and castle. Texts compare
// up to their terminating NUL; values that dump works out (levels, names of ids) are left out.
std::vector<FieldChange> CompareGames(const GameData& before, const GameData& after);

// The record's own name: the player's, hero's or castle's; empty for the game and for a record
// without a name.
std::string RecordName(const FieldChange& change, const GameData& game);

// The change's path with the record's name beside its index, as kesh-cli diff prints it:
// "Heroes[41] (Lord Zanux).Attack"; the path alone where the record has no name.
std::string NamedPath(const FieldChange& change, const GameData& game);

// How the lines of Review Changes read: by default in English, with the saved game's texts as it
// holds them. The window gives its translation of the words and the code page it reads the
// saved game's texts in, and gets lines of UTF-8.
struct LineWords {
    Translator Translate = nullptr;
    std::optional<CodePage> Page;

    // A word marked in its context (Review Changes' own words in "ReviewChanges").
    std::string Word(std::string_view context, std::string_view text) const { return Say(Translate, context, text); }
    // A text of the saved game: a name, a scenario's text.
    std::string Text(const std::string& gameText) const { return Page ? Utf8FromGameText(gameText, *Page) : gameText; }
};

// The name a user knows a change's subject by: the player's name, the hero's or castle's name
// ("Player 3", "Hero 12", "Castle 40" when the record has none); empty for the game itself.
std::string SubjectName(const FieldChange& change, const GameData& game, const LineWords& words = {});

// The change in words, one line per fact, as the user sees the fields in the program, without the
// subject's name: "Attack Skill 3 -> 5", "Gold 5000 -> 99999", "Upg. Pyramid built -> not built"
// (a change of Buildings gives one line for each building that changed, and leaves out the mage
// guild's bit when the guild's level tells it). A list's element is named by its path's number:
// "Army Slot 0" for ArmyTypes[0]. Names come from the game after the change.
std::vector<std::string> DescribeField(const FieldChange& change, const GameData& after, bool leaveOutGuildBit = false,
                                       const LineWords& words = {});

} // namespace kesh
