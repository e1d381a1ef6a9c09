#pragma once

#include <string>
#include <string_view>

namespace kesh {

// Paths may use '/' or '\' between folders.
bool IsSeparator(char c);

// The file's name without its folder and without its last extension.
std::string TitleOf(std::string_view path);

// The folder part of a path, without the trailing separator; empty when there is none.
std::string FolderOf(std::string_view path);

// The backup's name: the file name's extension replaced by ".bak" (appended when the name has
// none). A dot in a folder name is never taken for the extension.
std::string BackupPathOf(std::string_view path);

// A path as given on the command line: enclosing double quotes are removed.
std::string PathFromCommandLine(std::string_view argument);

} // namespace kesh
