#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/Result.h"

namespace kesh::cli {

// The largest patch read. Every writable field of the largest game, one to a line, takes well
// under a megabyte; a larger text is no patch a person or a script meant.
inline constexpr std::size_t MaxPatchSize = 4 * 1024 * 1024;

// Turns a patch, a JSON object of path to integer ({"Heroes[3].Attack": 12}, the paths as dump
// prints them), into PATH=VALUE texts appended in the object's order. Fails when the text is no
// such object (naming the entry at fault), adding nothing to texts. A patch is
// flat: a value that is an object or a list is refused as it starts, so no depth of nesting is
// ever held. A field named twice, even in two ways (Heroes[7] and Heroes[07]), is refused. An
// integer too large for JSON's reader goes on as written, for the field's range to refuse.
Result AssignmentsFromPatch(std::string_view patch, std::vector<std::string>& texts);

// Reads the patch file (at most MaxPatchSize bytes) and turns it into texts; a failure names the
// file.
Result AssignmentsFromPatchFile(const std::string& path, std::vector<std::string>& texts);

} // namespace kesh::cli
