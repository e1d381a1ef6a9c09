#include "game/Experience.h"

namespace kesh {

const std::array<std::uint32_t, 76> LevelThresholds = {
    0,         1000,      2000,      3200,      4500,      6000,      7700,      9000,      11000,
    13200,     15500,     18500,     22100,     26420,     31604,     37824,     45288,     54244,
    64991,     77887,     93362,     111932,    134216,    160953,    193044,    231549,    277755,
    333202,    399738,    479581,    575392,    690365,    828332,    993892,    1192564,   1430970,
    1717057,   2060361,   2472325,   2966681,   3559908,   4271780,   5126026,   6151121,   7381235,
    8857371,   10628734,  12754369,  15305131,  18366045,  22039141,  26446856,  31736114,  38083223,
    45699753,  54839589,  65807392,  78968755,  94762390,  113714752, 136457586, 163748986, 196498667,
    235798282, 292957821, 339549267, 407459002, 488950684, 586740702, 704088723, 844906348, 1013887498,
    1216664878, 1459997734, 1751997161, 2102396473,
};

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

} // namespace kesh
