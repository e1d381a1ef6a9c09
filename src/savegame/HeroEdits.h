#pragma once

#include "game/Artifact.h"
#include "game/SecondarySkill.h"
#include "savegame/FileKind.h"
#include "savegame/Records.h"

namespace kesh {

// Edits of a hero that touch more than one field, shared by the hero dialogs and kesh-cli.

PrimarySkills PrimarySkillsOf(const HeroRecord& hero);
void SetPrimarySkills(HeroRecord& hero, const PrimarySkills& skills);

// Takes the levels and gives every skill its order number in id order, and the count. The same
// levels as the hero's write nothing, so that order numbers and a count in another form stay as
// read until a level changes.
void SetSkillLevels(HeroRecord& hero, const SkillLevels& levels);

// Puts the chosen artifacts into the slots and changes the primary skills by the bonuses of the
// artifacts taken off and put on, as the game of that kind knows them.
void SetArtifacts(HeroRecord& hero, const ArtifactSlots& chosen, FileKind kind);

} // namespace kesh
