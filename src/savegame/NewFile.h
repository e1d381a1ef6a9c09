#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kesh {

// Why a file could not be put in place: the step ("create" or "write") and the error number.
struct NewFileFailure {
    const char* Step = nullptr;
    int Error = 0;
};

// Puts bytes at path through a new file beside it that takes path's place only when complete
// on disk, so a failure half-way leaves what was there. A file at path that the user made
// read-only is kept; a symbolic link at path is replaced itself, never written through.
// Returns a failure with Step null on success.
NewFileFailure WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace kesh
