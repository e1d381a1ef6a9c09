/*
 * Keeps an INI text as a list of lines, so that one value can be read or changed while the other
 * lines keep their text. The constructor splits the text and Text() joins it again; lastLineOpen_
 * remembers a missing final line end, and crlf_ the line end for added lines. Value() and
 * SetValue() find their line by walking from the top, so an inserted line needs no index brought
 * up to date.
 */
#include "app/ProfileText.h"

#include <algorithm>
#include <limits>

namespace kesh {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// A line's text without the "\r" of a "\r\n" line end.
std::string_view Content(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The section's name when the line is a "[Section]" line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trimmed(Content(line));
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    // Without a ']' the rest of the line is the name: "[Main" and "[ Main ] x" both give "Main".
    return Trimmed(line.substr(0, line.find(']')));
}

// Where the '=' of a "Key=value" line is; nullopt for sections, comments and other lines.
std::optional<std::size_t> KeyEnd(std::string_view line)
{
    const std::string_view text = Trimmed(Content(line));
    if (text.empty() || text.front() == ';' || text.front() == '[')
        return std::nullopt;
    // Searched in the untrimmed line, so that the position fits the caller's own text: "  Key=1"
    // gives 5.
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::nullopt : std::optional(equals);
}

} // namespace

ProfileText::ProfileText(std::string_view text)
{
    // New lines take the line end of the first line.
    const std::size_t firstEnd = text.find('\n');
    crlf_ = firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r';
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines_.emplace_back(text.substr(0, end));
        // A text that ends in "\n" gets no empty line after it: "a\n" gives one line, "a\nb" gives
        // two with the last one open.
        if (end == std::string_view::npos) {
            lastLineOpen_ = true;
            break;
        }
        text.remove_prefix(end + 1);
    }
}

std::optional<std::size_t> ProfileText::findSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (name && SameName(*name, section))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileText::findKey(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = lines_[i];
        if (const auto name = SectionName(line)) {
            // A section that occurs twice is searched in both places, and the first matching key
            // wins.
            inSection = SameName(*name, section);
            continue;
        }
        const auto equals = KeyEnd(line);
        if (inSection && equals && SameName(Trimmed(line.substr(0, *equals)), key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> ProfileText::Value(std::string_view section, std::string_view key) const
{
    const auto line = findKey(section, key);
    if (!line)
        return std::nullopt;
    const std::string_view text = Content(lines_[*line]);
    std::string_view value = Trimmed(text.substr(*KeyEnd(text) + 1));
    // Two characters are needed, so that a lone quote is not taken for both ends. Blanks inside
    // the quotes stay.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

void ProfileText::insertLine(std::size_t position, std::string content)
{
    // The new line becomes the last one, and Text() ends it with "\n" even when the text had no
    // final line end before.
    if (position == lines_.size())
        lastLineOpen_ = false;
    if (crlf_)
        content += '\r';
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), std::move(content));
}

void ProfileText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (const auto line = findKey(section, key)) {
        std::string& text = lines_[*line];
        // Noted beforehand, because cutting the line after its '=' drops the "\r" too.
        const bool cr = Content(text).size() != text.size();
        // The key keeps its spelling and the blanks before the '=': " Width = 5" set to "7"
        // becomes " Width =7".
        text = text.substr(0, *KeyEnd(text) + 1).append(value);
        if (cr)
            text += '\r';
        return;
    }

    const std::string keyLine = std::string(key) + '=' + std::string(value);
    if (const auto header = findSection(section)) {
        // After the section's last non-blank line, so the blank lines before the next section stay there.
        std::size_t position = *header + 1;
        // With the lines "[A]", "x=1", "" and "[B]", the position starts at 1, "x=1" moves it to
        // 2, and the blank line leaves it there.
        for (std::size_t i = position; i < lines_.size() && !SectionName(lines_[i]); ++i) {
            if (!Trimmed(Content(lines_[i])).empty())
                position = i + 1;
        }
        insertLine(position, keyLine);
        return;
    }

    // A blank line sets the new section off, unless the text is empty or already ends in one.
    if (!lines_.empty() && !Trimmed(Content(lines_.back())).empty())
        insertLine(lines_.size(), {});
    insertLine(lines_.size(), '[' + std::string(section) + ']');
    insertLine(lines_.size(), keyLine);
}

std::string ProfileText::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i];
        if (i + 1 < lines_.size() || !lastLineOpen_)
            text += '\n';
    }
    return text;
}

std::int32_t ReadProfileNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);

    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        // Before the cap the value is at most 21474836489, so any number of digits fits. The cap
        // is one above the positive limit because -2147483648 has that magnitude.
        magnitude = std::min(magnitude * 10 + (c - '0'), largest + 1);
    }
    if (negative)
        return static_cast<std::int32_t>(-magnitude);
    return static_cast<std::int32_t>(std::min(magnitude, largest));
}

} // namespace kesh
