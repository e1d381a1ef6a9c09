#pragma once

#include <array>
#include <string_view>

namespace kesh {

// The kind of a saved game, told from the last two characters of its name.
enum class FileKind : int {
    None = -1,
    StandardGame = 0,
    StandardCampaign = 1,
    ExpansionGame = 2,
    ExpansionCampaign = 3,
};

FileKind KindFromName(std::string_view path);

// Expansion games and campaigns know more artifacts and buildings than standard ones.
bool IsExpansion(FileKind kind);

// "Standard Game" ... "Expansion Campaign"; "None" for FileKind::None.
std::string_view KindName(FileKind kind);

struct OpenFilter {
    std::string_view Label;
    std::string_view Pattern;
};

// The open dialog's filters, in the order offered; the first, selected, offers every kind.
extern const std::array<OpenFilter, 6> OpenFilters;

} // namespace kesh
