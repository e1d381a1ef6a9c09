#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "savegame/FileKind.h"

namespace kesh {

// The kind of a saved game is told by its name alone, and a file renamed to another kind would
// be read and written at the wrong offsets. These judge the content against every kind's layout.

// How many of the 54 heroes and 72 castles, read at the kind's offsets, hold what no saved game
// holds: a castle type or mage guild level out of range, a name without its terminating NUL or
// with control characters. Every record when the image is too short for the kind.
std::size_t ImplausibleRecords(std::span<const std::uint8_t> image, FileKind kind);

// The kind whose layout the content fits clearly better than the named kind's, or
// FileKind::None when the named kind fits as well as any (also for content that fits no kind).
FileKind BetterFittingKind(std::span<const std::uint8_t> image, FileKind named);

// For content too short for the named kind: the other kind whose size it has and whose layout
// finds most of its records in order; FileKind::None when it is too short for every kind.
FileKind KindOfSize(std::span<const std::uint8_t> image, FileKind named);

// The extensions that the game gives saved games of the kind: ".GM1" to ".GM6", or ".GMC" alone
// (first and last the same). The first is what a file of the kind is named by its first slot.
std::string_view FirstExtension(FileKind kind);
std::string_view LastExtension(FileKind kind);

} // namespace kesh
