#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kesh::cli {

// Turns a patch, a JSON object of path to integer ({"Heroes[3].Attack": 12}, the paths as dump
// prints them), into PATH=VALUE texts in the object's order. Returns why the text is no such
// object (naming the entry at fault), or an empty string when every entry is in texts.
std::string AssignmentsFromPatch(std::string_view patch, std::vector<std::string>& texts);

// Reads the patch file and turns it into texts; the error names the file.
std::string AssignmentsFromPatchFile(const std::string& path, std::vector<std::string>& texts);

} // namespace kesh::cli
