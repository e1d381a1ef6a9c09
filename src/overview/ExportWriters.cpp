/*
 * Turns game overviews into CSV, JSON or HTML text. ExportBuilder takes the games one by one: Add
 * formats each row at once and appends it to the text of its table, and Finish hands the heads,
 * rows and closings to a callback in their final order. Since rows are gathered per table, those
 * of several games come out together under one head. Finish belongs after the last Add, because
 * the list of games and the page heading are made from all the games added. The Write functions at
 * the end run a builder over a span of games and append the result to a string.
 */
#include "overview/ExportWriters.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "game/TranslationMark.h"

namespace kesh {

namespace {

struct FormatNames {
    ExportFormat Format;
    std::string_view Word;
};
// In the order of ExportFormat's values, since FormatExtension uses the value as the index.
constexpr std::array<FormatNames, 3> Formats = {{
    {ExportFormat::Csv, "csv"},
    {ExportFormat::Json, "json"},
    {ExportFormat::Html, "html"},
}};

void AppendNumber(std::string& out, std::int64_t number)
{
    // The longest 64-bit number, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room and its error code needs no check. It writes no terminating null; result.ptr
    // marks the end.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, result.ptr);
}

// RFC 4180: a field with a comma, quote or line break goes in quotes, its quotes doubled. A text
// cell that a spreadsheet would run as a formula starts with an apostrophe, which the spreadsheet
// takes as "this is text" and does not show.
void AppendCsvField(std::string& out, std::string_view text)
{
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos;
    if (quoted)
        out += '"';
    // The apostrophe goes inside the quotes, where it is part of the field's text: -5, "a" becomes
    // "'-5, ""a""".
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        out += '\'';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    if (quoted)
        out += '"';
}

void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Compared as unsigned: where char is signed, the bytes of a multi-byte UTF-8 character
        // are negative and would be taken for control characters. They are copied as they are, so
        // the text has to be UTF-8 already.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendJsonKey(std::string& out, std::string_view column)
{
    out += '"';
    // Spaces are dropped, so "Spell Power" would become the key SpellPower. Nothing is escaped, so
    // a name may hold no quote, backslash or control character.
    for (const char c : column) {
        if (c != ' ')
            out += c;
    }
    out += "\":";
}

// A list as an array of objects, each written by appendFields without its braces.
template <typename Entry, typename AppendFields>
void AppendJsonList(std::string& out, const std::vector<Entry>& entries, AppendFields appendFields)
{
    out += '[';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The comma goes before each object but the first, which leaves none trailing; an empty
        // list gives [].
        out += i == 0 ? "{" : ",{";
        appendFields(entries[i]);
        out += '}';
    }
    out += ']';
}

void AppendJsonField(std::string& out, std::string_view key, std::string_view text)
{
    AppendJsonKey(out, key);
    AppendJsonString(out, text);
}

void AppendJsonCell(std::string& out, const OverviewCell& cell)
{
    // Lists stay structured here, as arrays of objects, whereas CSV and HTML flatten them with
    // CellText.
    if (const auto* number = std::get_if<std::int64_t>(&cell)) {
        AppendNumber(out, *number);
    } else if (const auto* text = std::get_if<std::string>(&cell)) {
        AppendJsonString(out, *text);
    } else if (const auto* skills = std::get_if<SkillList>(&cell)) {
        AppendJsonList(out, *skills, [&out](const SkillItem& entry) {
            AppendJsonField(out, "Skill", entry.Skill);
            out += ',';
            AppendJsonField(out, "Level", entry.Level);
        });
    } else if (const auto* army = std::get_if<TroopList>(&cell)) {
        AppendJsonList(out, *army, [&out](const TroopItem& entry) {
            AppendJsonField(out, "Creature", entry.Creature);
            out += ',';
            AppendJsonKey(out, "Count");
            AppendNumber(out, entry.Count);
        });
    } else {
        // Reached for whatever the tests above let through. std::get throws for any type but
        // ArtifactList, so a new kind of cell needs its own branch before this one.
        AppendJsonList(out, std::get<ArtifactList>(cell),
                       [&out](const ArtifactItem& entry) { AppendJsonField(out, "Artifact", entry.Artifact); });
    }
}

// Text for an element's content or a quoted attribute; also well-formed XML.
void AppendEscaped(std::string& out, std::string_view text)
{
    // Going byte by byte is enough: the characters replaced are all ASCII, and no byte of a
    // multi-byte UTF-8 character lies below 0x80.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters other than tab and line breaks are not allowed in XML.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                out += "\xEF\xBF\xBD";
            else
                out += c;
        }
    }
}

// Goes into the style element unescaped, so it may hold no '<' or '&' if the page is to stay
// well-formed XML. The table-header-group rule lets a browser repeat the column heads on each
// printed page.
constexpr std::string_view PageStyle = R"(
body { font-family: sans-serif; margin: 1.5em; color: #111; background: #fff; }
h1 { font-size: 1.5em; margin-bottom: 0.2em; }
p.scenario { margin-top: 0; color: #444; }
h2 { font-size: 1.2em; margin-top: 1.5em; }
table { border-collapse: collapse; margin-bottom: 1em; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
th { background: #e4e4e4; }
td.number { text-align: right; font-variant-numeric: tabular-nums; }
tbody tr:nth-child(even) { background: #f4f4f4; }
@media print {
  body { margin: 0; font-size: 9pt; }
  thead { display: table-header-group; }
  tr { page-break-inside: avoid; }
  h2 { page-break-after: avoid; }
}
)";

// A table's rows in each format: the game's file name first when asked for.
void AppendCsvRow(std::string& out, const OverviewRow& row, std::string_view file, bool fileColumn)
{
    if (fileColumn) {
        AppendCsvField(out, file);
        out += ',';
    }
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
        out += i == 0 ? "" : ",";
        // Numbers bypass AppendCsvField, so a negative one gets no apostrophe and stays a number
        // to a spreadsheet: the number -5 is written -5, the text "-5" as '-5.
        if (const auto* number = std::get_if<std::int64_t>(&row.Cells[i]))
            AppendNumber(out, *number);
        else
            AppendCsvField(out, CellText(row.Cells[i]));
    }
    out += "\r\n";
}

// The row's object, without the separator before it.
void AppendJsonRow(std::string& out, const OverviewRow& row, std::span<const std::string_view> columns, std::string_view file,
                   bool fileColumn)
{
    // The opening brace is written by Add together with the separator; only the closing one is
    // written here.
    if (fileColumn) {
        AppendJsonKey(out, "File");
        AppendJsonString(out, file);
        out += ',';
    }
    AppendJsonKey(out, "Index");
    AppendNumber(out, static_cast<std::int64_t>(row.Position));
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
        out += ',';
        // Cells are matched to names by position, so there must be at least as many columns as
        // cells, in the same order.
        AppendJsonKey(out, columns[i]);
        AppendJsonCell(out, row.Cells[i]);
    }
    out += '}';
}

void AppendHtmlRow(std::string& out, const OverviewRow& row, std::string_view file, bool fileColumn)
{
    out += "<tr>";
    if (fileColumn) {
        out += "<td>";
        AppendEscaped(out, file);
        out += "</td>";
    }
    for (const OverviewCell& cell : row.Cells) {
        if (const auto* number = std::get_if<std::int64_t>(&cell)) {
            out += "<td class=\"number\">";
            AppendNumber(out, *number);
        } else {
            // Lists and texts alike become one plain string, escaped after CellText has joined it,
            // so that no part of a cell can be read as markup.
            out += "<td>";
            AppendEscaped(out, CellText(cell));
        }
        out += "</td>";
    }
    out += "</tr>\n";
}

void AppendCsvHead(std::string& out, OverviewTable table, bool fileColumn)
{
    const std::span<const std::string_view> columns = ColumnNames(table);
    // The same condition and place as in AppendCsvRow, which keeps the heads above their columns.
    if (fileColumn)
        out += "File,";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out += i == 0 ? "" : ",";
        AppendCsvField(out, columns[i]);
    }
    out += "\r\n";
}

void AppendJsonGames(std::string& out, std::span<const ExportBuilder::Game> games)
{
    // Opens the outer object and leaves it open: Finish adds the tables as further members and
    // writes the closing brace.
    out += "{\n\"Games\":[";
    for (std::size_t g = 0; g < games.size(); ++g) {
        out += g == 0 ? "\n{" : ",\n{";
        AppendJsonKey(out, "File");
        AppendJsonString(out, games[g].File);
        out += ',';
        AppendJsonKey(out, "Scenario");
        AppendJsonString(out, games[g].ScenarioName);
        out += '}';
    }
    out += "\n]";
}

void AppendHtmlHead(std::string& out, std::span<const ExportBuilder::Game> games, const ExportChoice& choice)
{
    // A single game gives its file name as the heading; several games, or none, get the general
    // words and a list below.
    const std::string heading = games.size() == 1 ? games[0].File : Say(choice.Words, "Overview", KESH_TR_NOOP("Overview", "Saved games"));
    // The namespace and the self-closed meta element let the page be read as XML as well as HTML.
    out += "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"";
    AppendEscaped(out, choice.Language);
    out += "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>";
    AppendEscaped(out, heading);
    out += "</title>\n<style>";
    out += PageStyle;
    out += "</style>\n</head>\n<body>\n<h1>";
    AppendEscaped(out, heading);
    out += "</h1>\n";
    if (games.size() == 1) {
        out += "<p class=\"scenario\">";
        AppendEscaped(out, games[0].ScenarioName);
        out += "</p>\n";
    } else {
        out += "<ul>\n";
        for (const ExportBuilder::Game& game : games) {
            out += "<li>";
            AppendEscaped(out, game.File);
            out += ": ";
            AppendEscaped(out, game.ScenarioName);
            out += "</li>\n";
        }
        out += "</ul>\n";
    }
}

void AppendHtmlTableHead(std::string& out, OverviewTable table, const ExportChoice& choice)
{
    out += "<h2>";
    AppendEscaped(out, TableHeading(table, choice.Words));
    out += "</h2>\n<table>\n<thead><tr>";
    if (choice.FileColumn) {
        out += "<th scope=\"col\">";
        AppendEscaped(out, Say(choice.Words, "Overview", KESH_TR_NOOP("Overview", "File")));
        out += "</th>";
    }
    // These headings follow the chosen words, while CSV heads and JSON keys come from ColumnNames,
    // which does not depend on them.
    for (const std::string& column : ColumnHeadings(table, choice.Words)) {
        out += "<th scope=\"col\">";
        AppendEscaped(out, column);
        out += "</th>";
    }
    // The table body stays open for the rows; Finish closes it after the last piece.
    out += "</tr></thead>\n<tbody>\n";
}

} // namespace

std::optional<ExportFormat> FormatFromWord(std::string_view word)
{
    // The match is exact, so "CSV" in capitals finds nothing and gives nullopt.
    for (const FormatNames& names : Formats) {
        if (names.Word == word)
            return names.Format;
    }
    return std::nullopt;
}

std::string_view FormatExtension(ExportFormat format)
{
    // The format's word serves as the extension, without a dot.
    return Formats[static_cast<std::size_t>(format)].Word;
}

std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 0x41 gives 1, 0xC3 >> 5 is 6 and gives 2, 0xE2
        // >> 4 is 0xE and gives 3, 0xF0 >> 3 is 0x1E and gives 4. A continuation byte such as 0x80
        // cannot lead and gives 0.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // The length is held against the end of the text first, so the loop below reads no byte
        // beyond it.
        bool good = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; good && k < length; ++k)
            good = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (good) {
            valid.append(text.substr(i, length));
            i += length;
        } else {
            // Only the one byte is replaced and skipped, so what follows is tried afresh: 0xE2
            // then 'A' gives the replacement character and then 'A'. Each such byte grows to
            // three, so the result can be longer than the text.
            valid += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return valid;
}

ExportBuilder::ExportBuilder(ExportFormat format, const ExportChoice& choice)
    : format_(format)
    , choice_(choice)
{
    // A CSV file has one head and one set of columns, so only the first table is kept. The minimum
    // allows for an empty list, for which first(1) would be out of range. Tables is a span, so the
    // caller's list must outlive the builder.
    if (format_ == ExportFormat::Csv)
        choice_.Tables = choice_.Tables.first(std::min<std::size_t>(choice_.Tables.size(), 1));
}

std::string& ExportBuilder::tail(std::size_t table)
{
    constexpr std::size_t PieceSize = std::size_t{1} << 20;
    std::vector<std::string>& pieces = rows_[table];
    // A new piece starts once the last has reached 1 MiB, so a big export never has to move all
    // its text to grow. A row is never split: it may run past the limit, and the extra sixteenth
    // reserved (64 KiB) usually takes it without a reallocation.
    if (pieces.empty() || pieces.back().size() >= PieceSize)
        pieces.emplace_back().reserve(PieceSize + PieceSize / 16);
    return pieces.back();
}

void ExportBuilder::Add(const GameOverview& game)
{
    games_.push_back({ValidUtf8(game.File), game.ScenarioName});
    // A view into the stored copy, good for the rest of this call; the next Add may move games_
    // and its strings.
    const std::string_view file = games_.back().File;
    // Tables beyond the size of rows_ are left out, and Finish has to use the same bound.
    for (std::size_t t = 0; t < choice_.Tables.size() && t < rows_.size(); ++t) {
        const OverviewTable table = choice_.Tables[t];
        for (const OverviewRow& row : game.Rows(table)) {
            // Asked before tail, which adds a piece and so makes the list non-empty. It is true
            // once per table, not per game, so the comma also separates one game's last row from
            // the next game's first.
            const bool first = rows_[t].empty();
            std::string& out = tail(t);
            switch (format_) {
            case ExportFormat::Csv:
                AppendCsvRow(out, row, file, choice_.FileColumn);
                break;
            case ExportFormat::Json:
                out += first ? "\n{" : ",\n{";
                AppendJsonRow(out, row, ColumnNames(table), file, choice_.FileColumn);
                break;
            case ExportFormat::Html:
                AppendHtmlRow(out, row, file, choice_.FileColumn);
                break;
            }
        }
    }
}

void ExportBuilder::Finish(const std::function<void(std::string_view)>& write) const
{
    // The text around the rows is gathered here and goes out before each table's rows.
    std::string text;
    // The mark counts only as the very first bytes of the output, so it goes in ahead of any head.
    if (format_ == ExportFormat::Csv && choice_.ByteOrderMark)
        text += "\xEF\xBB\xBF";
    if (format_ == ExportFormat::Json)
        AppendJsonGames(text, games_);
    else if (format_ == ExportFormat::Html)
        AppendHtmlHead(text, games_, choice_);
    for (std::size_t t = 0; t < choice_.Tables.size() && t < rows_.size(); ++t) {
        const OverviewTable table = choice_.Tables[t];
        switch (format_) {
        case ExportFormat::Csv:
            AppendCsvHead(text, table, choice_.FileColumn);
            break;
        case ExportFormat::Json:
            // The comma is right even for the first table, as the Games array always stands before
            // it.
            text += ",\n";
            AppendJsonKey(text, TableTitle(table));
            text += '[';
            break;
        case ExportFormat::Html:
            AppendHtmlTableHead(text, table, choice_);
            break;
        }
        // Goes out before the pieces, as it holds the end of the table before and this one's head.
        // The text is cleared and used again, so the callback must take what it needs during the
        // call. A table without rows still gets its head.
        write(text);
        text.clear();
        for (const std::string& piece : rows_[t])
            write(piece);
        if (format_ == ExportFormat::Json)
            text += "\n]";
        else if (format_ == ExportFormat::Html)
            text += "</tbody>\n</table>\n";
    }
    if (format_ == ExportFormat::Json)
        text += "\n}\n";
    else if (format_ == ExportFormat::Html)
        text += "</body>\n</html>\n";
    // After a CSV table nothing is left to close and this text is empty, so the callback must
    // accept an empty view.
    write(text);
}

namespace {

void Write(std::string& out, ExportFormat format, std::span<const GameOverview> games, const ExportChoice& choice)
{
    ExportBuilder builder(format, choice);
    for (const GameOverview& game : games)
        builder.Add(game);
    // Appended to out, whose earlier content stays.
    builder.Finish([&out](std::string_view text) { out += text; });
}

} // namespace

void WriteCsv(std::string& out, std::span<const GameOverview> games, OverviewTable table, bool fileColumn)
{
    // The span points at the parameter itself, which lives until this call returns and so outlasts
    // the builder.
    Write(out, ExportFormat::Csv, games, {std::span(&table, 1), fileColumn});
}

void WriteCsv(std::string& out, std::span<const GameOverview> games, const ExportChoice& choice)
{
    // The builder cuts the choice to its first table; with none chosen, no head or row is written.
    Write(out, ExportFormat::Csv, games, choice);
}

void WriteJson(std::string& out, std::span<const GameOverview> games, const ExportChoice& choice)
{
    Write(out, ExportFormat::Json, games, choice);
}

void WriteHtml(std::string& out, std::span<const GameOverview> games, const ExportChoice& choice)
{
    Write(out, ExportFormat::Html, games, choice);
}

} // namespace kesh
