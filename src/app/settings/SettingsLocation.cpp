/*
 * Works out the path of the settings file from the paths handed in; only IsBuildFolder looks at
 * the disk, and nothing is created.
 */
#include "app/settings/SettingsLocation.h"

namespace kesh {

std::filesystem::path SettingsFileBeside(const std::filesystem::path& programFile)
{
    std::filesystem::path file = programFile;
    return file.replace_extension(".INI");
}

bool IsBuildFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // With the error argument a folder that cannot be examined gives false rather than an
    // exception.
    return std::filesystem::is_regular_file(folder / "CMakeCache.txt", error);
}

std::filesystem::path ChooseSettingsPath(const std::filesystem::path& programFile, bool beside,
                                         const std::filesystem::path& configFolder, const std::filesystem::path& home)
{
    if (beside)
        return SettingsFileBeside(programFile);

    // Without an absolute home, a configFolder of /.config equals this path and the result is
    // empty, while /srv/conf is still taken.
    const std::filesystem::path homeless = configFolder.root_path() / ".config";
    std::filesystem::path folder;
    if (configFolder.is_absolute() && (home.is_absolute() || configFolder.lexically_normal() != homeless))
        folder = configFolder;
    else if (home.is_absolute())
        folder = home / ".config";
    else
        return {};
    return folder / "kesh" / "kesh.INI";
}

} // namespace kesh
