#include "app/settings/RecentFiles.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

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

std::vector<std::string> MergeRecentFiles(std::vector<std::string> onDisk, const std::vector<std::string>& known,
                                          const std::vector<std::string>& current)
{
    if (current.size() < MaxRecentFiles) {
        for (const std::string& file : known) {
            if (std::find(current.begin(), current.end(), file) == current.end())
                RemoveRecentFile(onDisk, file);
        }
    }
    // Oldest first, so that the newest ends on top. An entry that only moved down as others came
    // before it, or up as others left, is no game opened.
    std::vector<std::string> kept;
    std::copy_if(known.begin(), known.end(), std::back_inserter(kept),
                 [&current](const std::string& file) { return std::find(current.begin(), current.end(), file) != current.end(); });
    for (std::size_t at = current.size(); at-- > 0;) {
        const auto was = std::find(kept.begin(), kept.end(), current[at]);
        if (was == kept.end() || static_cast<std::size_t>(was - kept.begin()) > at)
            AddRecentFile(onDisk, current[at]);
    }
    return onDisk;
}

} // namespace kesh
