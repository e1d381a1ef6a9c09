#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kesh {

// The text of a Windows-style profile (INI) file: "[Section]" lines and "Key=value" lines below
// them. Section and key names match without regard to case. Writing a key changes only that
// key's line, or adds one line, so every other line of the file (comments, unknown keys and
// sections, lines that are not keys at all) comes back as it was.
class ProfileText {
public:
    explicit ProfileText(std::string_view text = {});

    // The key's value with the blanks around it removed (and one pair of enclosing quotes);
    // nullopt when the section or the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Replaces the key's value, or adds the key at the end of its section (adding the section at
    // the end of the text when it is missing).
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    std::optional<std::size_t> findKey(std::string_view section, std::string_view key) const;
    std::optional<std::size_t> findSection(std::string_view section) const;
    void insertLine(std::size_t position, std::string content);

    // Each line without its "\n"; a line of a "\r\n" file keeps its "\r".
    std::vector<std::string> lines_;
    // The text's last line had no line end.
    bool lastLineOpen_ = false;
    bool crlf_ = false;
};

// A number as the profile functions read it: leading blanks, an optional sign, then digits up to
// the first character that is not one. No digits give 0; a number beyond 32 bits gives the
// nearest 32-bit limit.
std::int32_t ReadProfileNumber(std::string_view text);

} // namespace kesh
