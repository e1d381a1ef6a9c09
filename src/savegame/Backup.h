#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "savegame/Result.h"

namespace kesh {

// Where a saved game's backup goes: BackupPathOf (MY.bak for MY.GM1) for a game alone, but the
// whole name and .bak (MY.GX1.bak) when another saved game named MY.* lies beside it, so that
// the backup of one never replaces the other's.
std::string BackupPathFor(const std::string& gamePath);

// Copies a saved game's bytes, as read, to its backup beside it (BackupPathFor). The backup gets
// the game file's permissions, and its owner and group where the user may give them, so that a
// private save does not leave a copy that others can read. A backup that the user made
// read-only is kept; a symbolic link in the backup's place is replaced, never followed. The new
// backup is complete on disk before it takes the old one's place. A failure is
// Failure::BackupFailed.
Result MakeBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes);

} // namespace kesh
