#include "game/Experience.h"

namespace kesh {

int LevelForExperience(std::int32_t experience)
{
    if (experience == 0)
        return 1;
    // Every threshold fits in a signed 32-bit value, so the comparisons are made signed.
    for (std::size_t n = 1; n < LevelThresholds.size(); ++n) {
        const auto below = static_cast<std::int32_t>(LevelThresholds[n - 1]);
        const auto upTo = static_cast<std::int32_t>(LevelThresholds[n]);
        if (below < experience && experience <= upTo)
            return static_cast<int>(n);
    }
    return -1;
}

std::int32_t ExperienceAtLevel(std::int32_t experience, int level)
{
    return LevelForExperience(experience) == level ? experience : LeastExperienceOfLevel(level);
}

} // namespace kesh
