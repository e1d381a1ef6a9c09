#include "overview/ExportWriters.h"

#include <array>
#include <charconv>

namespace kesh {

namespace {

struct FormatNames {
    ExportFormat Format;
    std::string_view Word;
};
constexpr std::array<FormatNames, 3> Formats = {{
    {ExportFormat::Csv, "csv"},
    {ExportFormat::Json, "json"},
    {ExportFormat::Html, "html"},
}};

void AppendNumber(std::string& out, std::int64_t number)
{
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, result.ptr);
}

// RFC 4180: a field with a comma, quote or line break goes in quotes, its quotes doubled.
void AppendCsvField(std::string& out, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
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
    for (const char c : column) {
        if (c != ' ')
            out += c;
    }
    out += "\":";
}

// Text for an element's content or a quoted attribute; also well-formed XML.
void AppendEscaped(std::string& out, std::string_view text)
{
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

void AppendHtmlTable(std::string& out, std::span<const GameOverview> games, OverviewTable table, bool fileColumn)
{
    out += "<h2>";
    out += TableTitle(table);
    out += "</h2>\n<table>\n<thead><tr>";
    if (fileColumn)
        out += "<th scope=\"col\">File</th>";
    for (const std::string_view column : ColumnNames(table)) {
        out += "<th scope=\"col\">";
        out += column;
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (const GameOverview& game : games) {
        const std::string file = ValidUtf8(game.File);
        for (const OverviewRow& row : game.Rows(table)) {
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
                    out += "<td>";
                    AppendEscaped(out, std::get<std::string>(cell));
                }
                out += "</td>";
            }
            out += "</tr>\n";
        }
    }
    out += "</tbody>\n</table>\n";
}

// Room for the text of the rows, so that a large export is not copied as it grows.
void ReserveFor(std::string& out, std::span<const GameOverview> games, std::span<const OverviewTable> tables)
{
    constexpr std::size_t BytesPerRow = 320;
    std::size_t rows = 0;
    for (const GameOverview& game : games) {
        for (const OverviewTable table : tables)
            rows += game.Rows(table).size();
    }
    out.reserve(out.size() + rows * BytesPerRow + 4096);
}

} // namespace

std::optional<ExportFormat> FormatFromWord(std::string_view word)
{
    for (const FormatNames& names : Formats) {
        if (names.Word == word)
            return names.Format;
    }
    return std::nullopt;
}

std::string_view FormatExtension(ExportFormat format)
{
    return Formats[static_cast<std::size_t>(format)].Word;
}

std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool good = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; good && k < length; ++k)
            good = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (good) {
            valid.append(text.substr(i, length));
            i += length;
        } else {
            valid += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return valid;
}

void WriteCsv(std::string& out, std::span<const GameOverview> games, OverviewTable table, bool fileColumn)
{
    const std::span<const std::string_view> columns = ColumnNames(table);
    ReserveFor(out, games, std::span(&table, 1));
    if (fileColumn)
        out += "File,";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out += i == 0 ? "" : ",";
        AppendCsvField(out, columns[i]);
    }
    out += "\r\n";
    for (const GameOverview& game : games) {
        const std::string file = ValidUtf8(game.File);
        for (const OverviewRow& row : game.Rows(table)) {
            if (fileColumn) {
                AppendCsvField(out, file);
                out += ',';
            }
            for (std::size_t i = 0; i < row.Cells.size(); ++i) {
                out += i == 0 ? "" : ",";
                if (const auto* number = std::get_if<std::int64_t>(&row.Cells[i]))
                    AppendNumber(out, *number);
                else
                    AppendCsvField(out, std::get<std::string>(row.Cells[i]));
            }
            out += "\r\n";
        }
    }
}

void WriteJson(std::string& out, std::span<const GameOverview> games, const ExportChoice& choice)
{
    ReserveFor(out, games, choice.Tables);
    out += "{\n\"Games\":[";
    for (std::size_t g = 0; g < games.size(); ++g) {
        out += g == 0 ? "\n{" : ",\n{";
        AppendJsonKey(out, "File");
        AppendJsonString(out, ValidUtf8(games[g].File));
        out += ',';
        AppendJsonKey(out, "Scenario");
        AppendJsonString(out, games[g].ScenarioName);
        out += '}';
    }
    out += "\n]";
    for (const OverviewTable table : choice.Tables) {
        const std::span<const std::string_view> columns = ColumnNames(table);
        out += ",\n";
        AppendJsonKey(out, TableTitle(table));
        out += '[';
        bool first = true;
        for (const GameOverview& game : games) {
            const std::string file = choice.FileColumn ? ValidUtf8(game.File) : std::string();
            for (const OverviewRow& row : game.Rows(table)) {
                out += first ? "\n{" : ",\n{";
                first = false;
                if (choice.FileColumn) {
                    AppendJsonKey(out, "File");
                    AppendJsonString(out, file);
                    out += ',';
                }
                AppendJsonKey(out, "Index");
                AppendNumber(out, static_cast<std::int64_t>(row.Position));
                for (std::size_t i = 0; i < row.Cells.size(); ++i) {
                    out += ',';
                    AppendJsonKey(out, columns[i]);
                    if (const auto* number = std::get_if<std::int64_t>(&row.Cells[i]))
                        AppendNumber(out, *number);
                    else
                        AppendJsonString(out, std::get<std::string>(row.Cells[i]));
                }
                out += '}';
            }
        }
        out += "\n]";
    }
    out += "\n}\n";
}

void WriteHtml(std::string& out, std::span<const GameOverview> games, const ExportChoice& choice)
{
    ReserveFor(out, games, choice.Tables);
    const std::string heading = games.size() == 1 ? ValidUtf8(games[0].File) : std::string("Saved games");
    out += "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n"
           "<meta charset=\"utf-8\"/>\n<title>";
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
        for (const GameOverview& game : games) {
            out += "<li>";
            AppendEscaped(out, ValidUtf8(game.File));
            out += ": ";
            AppendEscaped(out, game.ScenarioName);
            out += "</li>\n";
        }
        out += "</ul>\n";
    }
    for (const OverviewTable table : choice.Tables)
        AppendHtmlTable(out, games, table, choice.FileColumn);
    out += "</body>\n</html>\n";
}

} // namespace kesh
