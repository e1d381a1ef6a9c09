#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "savegame/Result.h"

namespace kesh {

// Puts bytes at path through a new file beside it that takes path's place only when complete
// on disk, so a failure half-way leaves what was there. A file at path that the user made
// read-only is kept; a symbolic link at path is replaced itself, never written through.
// The new file takes the permissions of modelPath, and its owner and group where the user may
// give them (POSIX; on Windows it inherits its folder's). A failure is the system's, during
// FileStep::Create or FileStep::Write of path.
Result WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                            const std::string& modelPath);

} // namespace kesh
