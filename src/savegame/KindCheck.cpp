#include "savegame/KindCheck.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/CastleType.h"
#include "savegame/Records.h"
#include "savegame/SaveLayout.h"

namespace kesh {

namespace {

inline constexpr std::uint8_t MaxMageGuildLevel = 5;

// A text field as the game writes it: printable single-byte characters up to a NUL inside the
// field. What follows the NUL is not looked at.
bool PlausibleName(const std::uint8_t* field)
{
    for (std::size_t i = 0; i < RecordNameSize; ++i) {
        const std::uint8_t c = field[i];
        if (c == 0)
            return true;
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return false;
    }
    return false;
}

constexpr std::array<FileKind, 4> Kinds = {
    FileKind::StandardGame, FileKind::StandardCampaign, FileKind::ExpansionGame, FileKind::ExpansionCampaign};

constexpr std::array<std::string_view, 4> FirstExtensions = {".GM1", ".GMC", ".GX1", ".GXC"};
constexpr std::array<std::string_view, 4> LastExtensions = {".GM6", ".GMC", ".GX6", ".GXC"};

std::string_view ExtensionOf(const std::array<std::string_view, 4>& extensions, FileKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < extensions.size() ? extensions[index] : std::string_view();
}

} // namespace

std::size_t ImplausibleRecords(std::span<const std::uint8_t> image, FileKind kind)
{
    const std::optional<SaveLayout> layout = LayoutFor(kind);
    if (!layout || image.size() < layout->RequiredSize())
        return HeroBlocks + CastleBlocks;
    std::size_t bad = 0;
    for (std::size_t h = 0; h < HeroBlocks; ++h) {
        const std::size_t at = layout->HeroOffset(h);
        bad += PlausibleName(image.data() + at + static_cast<std::size_t>(layout->HeroNameAt)) ? 0 : 1;
    }
    for (std::size_t c = 0; c < CastleBlocks; ++c) {
        const std::uint8_t* block = image.data() + layout->CastleOffset(c);
        const bool plausible = block[0] < CastleTypeCount
            && block[layout->CastleMageGuildAt] <= MaxMageGuildLevel
            && PlausibleName(block + layout->CastleNameAt);
        bad += plausible ? 0 : 1;
    }
    return bad;
}

FileKind BetterFittingKind(std::span<const std::uint8_t> image, FileKind named)
{
    // A saved game of the named kind has every record in order; a few odd ones (an edit by
    // another tool, a damaged block) are no reason to doubt its name. Only when a good share of
    // the records make no sense, and another kind's layout finds almost all of them in order,
    // does the content clearly belong to that kind.
    constexpr std::size_t doubtful = (HeroBlocks + CastleBlocks) / 4;
    if (LayoutFor(named) == std::nullopt)
        return FileKind::None;
    const std::size_t namedBad = ImplausibleRecords(image, named);
    if (namedBad < doubtful)
        return FileKind::None;
    FileKind best = FileKind::None;
    std::size_t bestBad = namedBad;
    for (const FileKind kind : Kinds) {
        if (kind == named)
            continue;
        const std::size_t bad = ImplausibleRecords(image, kind);
        if (bad < bestBad) {
            best = kind;
            bestBad = bad;
        }
    }
    return best != FileKind::None && bestBad * 3 <= namedBad ? best : FileKind::None;
}

FileKind KindOfSize(std::span<const std::uint8_t> image, FileKind named)
{
    FileKind best = FileKind::None;
    std::size_t bestBad = HeroBlocks + CastleBlocks + 1;
    for (const FileKind kind : Kinds) {
        if (kind == named || image.size() < LayoutFor(kind)->RequiredSize())
            continue;
        if (const std::size_t bad = ImplausibleRecords(image, kind); bad < bestBad) {
            best = kind;
            bestBad = bad;
        }
    }
    return best;
}

std::string_view FirstExtension(FileKind kind)
{
    return ExtensionOf(FirstExtensions, kind);
}

std::string_view LastExtension(FileKind kind)
{
    return ExtensionOf(LastExtensions, kind);
}

} // namespace kesh
