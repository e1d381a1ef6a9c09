#pragma once

#include <cstddef>
#include <vector>

#include <QString>

#include "app/overviewwindow/SetForSelectedDlg.h"
#include "savegame/EditorSettings.h"

namespace kesh {

// What Set for Selected offers: the heroes' fields in the order of HeroSetFields, or a castle's
// garrison slots, each with the catalogue's words and rule and the Options' bounds for "M".
std::vector<SetChoice> HeroChoices(const EditorSettings& settings);
std::vector<SetChoice> GarrisonChoices(const EditorSettings& settings);

// "Garrison Slot 1" for slot 0.
QString GarrisonSlotName(std::size_t slot);

} // namespace kesh
