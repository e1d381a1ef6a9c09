#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "savegame/Result.h"

// The calls that SaveFile makes of each system (SaveFile.cpp for POSIX, SaveFileWin.cpp for
// Windows); SaveFileShared.cpp builds the same promises on them for both.
namespace kesh::platform {

// Reserves disk space for a span of the file, as posix_fallocate does: 0 or an error number.
int ReserveSpace(int fd, std::int64_t offset, std::int64_t length);

// Writes some of bytes at offset, at least one, and sets written.
Result WriteSome(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset, std::size_t& written);

// The file's length in bytes.
Result FileSize(int fd, std::uint64_t& size);

// A file of this size is too large for a saved game (past MaxGameFileSize) ...
Fault TooLarge(std::uint64_t size);
// ... or grew so while it was read.
Fault GrewTooLarge();

} // namespace kesh::platform
