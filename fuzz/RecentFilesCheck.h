#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Check.h"
#include "app/settings/RecentFiles.h"

// What the recent files list always is: eight entries at most, each a path fit for the settings
// file, and each once.
inline void CheckRecentFiles(const std::vector<std::string>& files)
{
    Check(files.size() <= kesh::MaxRecentFiles, "eight recent files at most");
    for (std::size_t i = 0; i < files.size(); ++i) {
        Check(kesh::IsRecentFileEntry(files[i]), "each recent file a path");
        for (std::size_t j = 0; j < i; ++j)
            Check(files[j] != files[i], "each recent file once");
    }
}
