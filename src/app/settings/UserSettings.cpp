/*
 * Keeps the game folder in a cache that the const getter fills; an empty findGameFolder_ marks it
 * as settled.
 */
#include "app/settings/UserSettings.h"

#include <utility>

namespace kesh {

UserSettings::UserSettings(std::function<std::string()> findGameFolder)
    : findGameFolder_(std::move(findGameFolder))
{
}

const std::string& UserSettings::GameFolder() const
{
    if (findGameFolder_) {
        gameFolder_ = findGameFolder_();
        // The search is not repeated, even when it found nothing.
        findGameFolder_ = nullptr;
    }
    return gameFolder_;
}

void UserSettings::SetGameFolder(std::string folder)
{
    gameFolder_ = std::move(folder);
    findGameFolder_ = nullptr;
}

} // namespace kesh
