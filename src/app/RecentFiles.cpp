#include "app/RecentFiles.h"

#include <algorithm>
#include <filesystem>

namespace kesh {

namespace {

// Longer than any path a system takes: a longer entry is no path at all.
constexpr std::size_t MaxPathLength = 4096;

} // namespace

bool IsRecentFileEntry(std::string_view path)
{
    if (path.empty() || path.size() > MaxPathLength || path.back() == ' ' || path.back() == '\t')
        return false;
    if (std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return false;
    return std::filesystem::path(path).is_absolute();
}

void AddRecentFile(std::vector<std::string>& files, const std::string& path)
{
    if (!IsRecentFileEntry(path))
        return;
    RemoveRecentFile(files, path);
    files.insert(files.begin(), path);
    if (files.size() > MaxRecentFiles)
        files.resize(MaxRecentFiles);
}

void RemoveRecentFile(std::vector<std::string>& files, std::string_view path)
{
    std::erase(files, path);
}

} // namespace kesh
