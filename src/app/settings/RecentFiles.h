#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kesh {

// The games opened last, newest first, as the File menu offers them and the settings file keeps
// them.
inline constexpr std::size_t MaxRecentFiles = 8;

// Whether a path can stand in the list: absolute, of a sane length, without control characters,
// which would break the settings file's lines, and without a blank at its end, which the file's
// reader drops.
bool IsRecentFileEntry(std::string_view path);

// Puts path first; an earlier entry of it leaves its place, and the oldest beyond eight goes.
// A path that cannot stand in the list leaves it as it is.
void AddRecentFile(std::vector<std::string>& files, const std::string& path);
void RemoveRecentFile(std::vector<std::string>& files, std::string_view path);

// The list in the settings file (onDisk), which other copies of Kesh may have changed, after the
// changes of this copy, whose list went from known to current: the games it opened since go to
// the top in its order, and those it removed leave. A full list's oldest entries are not taken
// for removed: they fell off the end.
std::vector<std::string> MergeRecentFiles(std::vector<std::string> onDisk, const std::vector<std::string>& known,
                                          const std::vector<std::string>& current);

} // namespace kesh
