/*
 * Chooses the path of the settings file, beside the program or in a configuration folder, without
 * creating anything.
 */
#include "app/SettingsLocation.h"

namespace kesh {

std::filesystem::path SettingsFileBeside(const std::filesystem::path& programFile)
{
    std::filesystem::path file = programFile;
    return file.replace_extension(".INI");
}

bool IsBuildFolder(const std::filesystem::path& folder)
{
    // With an error code, a folder that cannot be examined counts as no build folder instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "CMakeCache.txt", error);
}

std::filesystem::path ChooseSettingsPath(const std::filesystem::path& programFile, bool beside,
                                         std::string_view configHome, std::string_view home)
{
    if (beside)
        return SettingsFileBeside(programFile);

    std::filesystem::path folder;
    // An empty or relative configHome is passed over for home; when neither is absolute, the
    // result is an empty path.
    if (const std::filesystem::path config(configHome); config.is_absolute())
        folder = config;
    else if (const std::filesystem::path user(home); user.is_absolute())
        folder = user / ".config";
    else
        return {};
    return folder / "kesh" / "kesh.INI";
}

} // namespace kesh
