#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "overview/OverviewTable.h"

namespace kesh {

enum class ExportFormat { Csv, Json, Html };

std::optional<ExportFormat> FormatFromWord(std::string_view word);
// The file name's extension for the format, without the dot.
std::string_view FormatExtension(ExportFormat format);

// What to write: the tables, in order, whether each row starts with its file's name (when the
// rows of several saved games share one table), and whether CSV starts with a byte-order mark,
// by which spreadsheets tell UTF-8 from their own code page. An HTML page, which people read,
// may be headed in another language than English: the translator's words, in the language of
// the code given (its rows' words come with the overviews added). CSV and JSON stay English,
// for programs read them.
struct ExportChoice {
    std::span<const OverviewTable> Tables = OverviewTables;
    bool FileColumn = false;
    bool ByteOrderMark = false;
    Translator Words = nullptr;
    std::string_view Language = "en";
};

// Builds an export one saved game at a time, so that the rows of many games need not be held at
// once: each game's rows are written out as it is added, into pieces of about a mebibyte that are
// never copied to grow. Finish() gives the whole export, as the writers below describe it, piece
// by piece. CSV takes the first of the chosen tables.
class ExportBuilder {
public:
    struct Game {
        std::string File; // valid UTF-8
        std::string ScenarioName;
    };

    ExportBuilder(ExportFormat format, const ExportChoice& choice);

    void Add(const GameOverview& game);
    bool Empty() const { return games_.empty(); }
    void Finish(const std::function<void(std::string_view)>& write) const;

private:
    // The text to append the next row to.
    std::string& tail(std::size_t table);

    ExportFormat format_;
    ExportChoice choice_;
    std::vector<Game> games_;
    std::array<std::vector<std::string>, OverviewTableCount> rows_; // of each chosen table, in the chosen order
};

// The writers append to out. Every text is UTF-8; a file name that is not is made valid first.

// One table as RFC 4180 text: a header line, then one line per row, CRLF at each line's end.
// A text cell that a spreadsheet would take for a formula (one starting with =, +, -, @, tab or
// carriage return) gets a leading apostrophe, so that it is shown as text and never run; number
// cells are written as they are. Lists are one cell of text, such as "10 Orc, 5 Pikeman".
void WriteCsv(std::string& out, std::span<const GameOverview> games, OverviewTable table, bool fileColumn);
// The same for the first of the chosen tables, with the choice's byte-order mark.
void WriteCsv(std::string& out, std::span<const GameOverview> games, const ExportChoice& choice);

// One object: "Games" lists each file with its scenario, then one array of row objects per
// table, keyed by column name without spaces; numbers are JSON numbers, and lists are arrays of
// objects: {"Skill", "Level"} (Level a word: Basic, Advanced, Expert), {"Creature", "Count"}
// and {"Artifact"}. Each row also carries "Index", the record's position in the game's list, so
// that a script can name it in a path.
void WriteJson(std::string& out, std::span<const GameOverview> games, const ExportChoice& choice);

// One self-contained page, well-formed as XML, with its own style for the screen and for print:
// the saved game's name and scenario, then the tables.
void WriteHtml(std::string& out, std::span<const GameOverview> games, const ExportChoice& choice);

// The text with every byte sequence that is not UTF-8 replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

} // namespace kesh
