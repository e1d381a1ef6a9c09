// The recent files list as the window keeps it: paths the user opened (any bytes a file name may
// hold) are put in, and some taken out again. The list stays newest first, eight at most, each
// path once and fit for the settings file, and written there it reads back the same. The input
// is paths apart by NUL bytes; one that starts with '-' takes the rest out instead.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "RecentFilesCheck.h"
#include "app/settings/RecentFiles.h"
#include "app/settings/SettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    kesh::StoredSettings settings;
    std::vector<std::string>& files = settings.Frame.RecentFiles;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\0'), input.size());
        const std::string_view piece = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        if (!piece.empty() && piece.front() == '-') {
            const std::string path(piece.substr(1));
            kesh::RemoveRecentFile(files, path);
            Check(std::find(files.begin(), files.end(), path) == files.end(), "a path taken out is gone");
            continue;
        }
        const std::string path(piece);
        kesh::AddRecentFile(files, path);
        Check(kesh::IsRecentFileEntry(path) ? !files.empty() && files.front() == path
                                            : std::find(files.begin(), files.end(), path) == files.end(),
              "a path put in is first, one that is none is not in");
    }

    CheckRecentFiles(files);
    const std::optional<std::string> written = kesh::WriteSettingsText(std::string(), settings);
    Check(written && kesh::IsSettingsText(*written), "written as a settings file");
    Check(kesh::ReadSettingsText(*written).Frame.RecentFiles == files, "the written list reads back the same");
    return 0;
}
