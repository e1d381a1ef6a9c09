#include "app/SettingsLocation.h"

namespace kesh {

std::filesystem::path SettingsFileBeside(const std::filesystem::path& programFile)
{
    std::filesystem::path file = programFile;
    return file.replace_extension(".INI");
}

std::filesystem::path ChooseSettingsPath(const std::filesystem::path& programFile, bool besideUsable,
                                         std::string_view configHome, std::string_view home)
{
    if (besideUsable)
        return SettingsFileBeside(programFile);

    std::filesystem::path folder;
    if (const std::filesystem::path config(configHome); config.is_absolute())
        folder = config;
    else if (!home.empty())
        folder = std::filesystem::path(home) / ".config";
    else
        return SettingsFileBeside(programFile); // nowhere better to go
    return folder / "kesh" / "kesh.INI";
}

} // namespace kesh
