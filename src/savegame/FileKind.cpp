/*
 * Tells a saved game's kind from the last two characters of its name, without opening the file,
 * and turns kinds into labels.
 */
#include "savegame/FileKind.h"

#include <cctype>

#include "game/TranslationMark.h"

namespace kesh {

// The patterns are looser than KindFromName: "A.GM7" matches "*.GM?" yet gives FileKind::None.
const std::array<OpenFilter, 6> OpenFilters = {{
    {KESH_TR_NOOP("FileKind", "All Saved Games (*.GM? *.GMC *.GX? *.GXC)"), "*.GM? *.GMC *.GX? *.GXC"},
    {KESH_TR_NOOP("FileKind", "Standard Game (*.GM?)"), "*.GM?"},
    {KESH_TR_NOOP("FileKind", "Standard Campaign (*.GMC)"), "*.GMC"},
    {KESH_TR_NOOP("FileKind", "Expansion Game (*.GX?)"), "*.GX?"},
    {KESH_TR_NOOP("FileKind", "Expansion Campaign (*.GXC)"), "*.GXC"},
    {KESH_TR_NOOP("FileKind", "All Files (*.*)"), "*.*"},
}};

FileKind KindFromName(std::string_view path)
{
    // Without this check, size() - 2 would wrap around on a shorter name.
    if (path.size() < 2)
        return FileKind::None;
    // The cast to unsigned char matters because std::toupper is undefined for negative values
    // other than EOF.
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    const char last = upper(path[path.size() - 1]);
    const char edition = upper(path[path.size() - 2]);
    const bool game = last >= '1' && last <= '6';
    const bool campaign = last == 'C';
    // No dot is required: "a.gx3" gives 'X' and '3', an ExpansionGame, and so does "agx3".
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
    // Ordered by FileKind's values 0 to 3, which index it.
    static constexpr std::array<std::string_view, 4> names = {
        KESH_TR_NOOP("FileKind", "Standard Game"), KESH_TR_NOOP("FileKind", "Standard Campaign"),
        KESH_TR_NOOP("FileKind", "Expansion Game"), KESH_TR_NOOP("FileKind", "Expansion Campaign")};
    const int index = static_cast<int>(kind);
    // FileKind::None is -1, so it fails the range check before the cast to size_t.
    return index >= 0 && index < 4 ? names[static_cast<std::size_t>(index)] : std::string_view("None");
}

} // namespace kesh
