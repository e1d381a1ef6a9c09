#include "savegame/FileKind.h"

#include <cctype>

namespace kesh {

const std::array<OpenFilter, 6> OpenFilters = {{
    {"All Saved Games (*.GM? *.GMC *.GX? *.GXC)", "*.GM? *.GMC *.GX? *.GXC"},
    {"Standard Game (*.GM?)", "*.GM?"},
    {"Standard Campaign (*.GMC)", "*.GMC"},
    {"Expansion Game (*.GX?)", "*.GX?"},
    {"Expansion Campaign (*.GXC)", "*.GXC"},
    {"All Files (*.*)", "*.*"},
}};

FileKind KindFromName(std::string_view path)
{
    if (path.size() < 2)
        return FileKind::None;
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    const char last = upper(path[path.size() - 1]);
    const char edition = upper(path[path.size() - 2]);
    const bool game = last >= '1' && last <= '6';
    const bool campaign = last == 'C';
    if (edition == 'M' && game)
        return FileKind::StandardGame;
    if (edition == 'M' && campaign)
        return FileKind::StandardCampaign;
    if (edition == 'X' && game)
        return FileKind::ExpansionGame;
    if (edition == 'X' && campaign)
        return FileKind::ExpansionCampaign;
    return FileKind::None;
}

bool IsExpansion(FileKind kind)
{
    return kind == FileKind::ExpansionGame || kind == FileKind::ExpansionCampaign;
}

std::string_view KindName(FileKind kind)
{
    static constexpr std::array<std::string_view, 4> names = {
        "Standard Game", "Standard Campaign", "Expansion Game", "Expansion Campaign"};
    const int index = static_cast<int>(kind);
    return index >= 0 && index < 4 ? names[static_cast<std::size_t>(index)] : std::string_view("None");
}

} // namespace kesh
