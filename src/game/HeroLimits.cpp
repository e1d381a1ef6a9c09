/*
 * Ties eight hero fields to a text name and the range a number for them must lie in. The four
 * primary skills share one rule, the movement and spell points another, and experience has its
 * own, so a changed bound reaches every row using it.
 */
#include "game/HeroLimits.h"

namespace kesh {

namespace {

constexpr NumberRule PrimarySkillRule{NumberKind::Unsigned8, 0, 127};
constexpr NumberRule PointsRule{NumberKind::Signed16, 0, 32767};
constexpr NumberRule ExperienceRule{NumberKind::Signed32, 0, 2000000000};

} // namespace

const std::array<HeroFieldLimit, HeroFieldCount> HeroFieldLimits = {{
    {HeroField::Attack, "Attack", PrimarySkillRule},
    {HeroField::Defense, "Defense", PrimarySkillRule},
    {HeroField::Knowledge, "Knowledge", PrimarySkillRule},
    {HeroField::SpellPower, "SpellPower", PrimarySkillRule},
    {HeroField::LandMovement, "LandMovement", PointsRule},
    {HeroField::SeaMovement, "SeaMovement", PointsRule},
    {HeroField::SpellPoints, "SpellPoints", PointsRule},
    {HeroField::Experience, "Experience", ExperienceRule},
}};

} // namespace kesh
