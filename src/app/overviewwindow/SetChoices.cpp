#include "app/overviewwindow/SetChoices.h"

#include "dialogs/FieldCaption.h"
#include "savegame/SelectedEdits.h"

namespace kesh {

namespace {

// The points the "M" buttons of the hero editor write: the skill values into the primary
// skills, the attribute values into spell points and movement; experience has no button.
std::optional<std::pair<std::int32_t, std::int32_t>> HeroMaxMin(OptionBounds bounds, const EditorSettings& settings)
{
    switch (bounds) {
    case OptionBounds::Skills:
        return std::pair<std::int32_t, std::int32_t>{settings.MaxSkill, settings.MinSkill};
    case OptionBounds::Attributes:
        return std::pair<std::int32_t, std::int32_t>{settings.MaxAttribute, settings.MinAttribute};
    case OptionBounds::None:
        break;
    }
    return std::nullopt;
}

} // namespace

std::vector<SetChoice> HeroChoices(const EditorSettings& settings)
{
    std::vector<SetChoice> choices;
    for (const HeroSetField& field : HeroSetFields)
        choices.push_back({FieldCaption(field.Entry->Heading()), field.Entry->Rule.Typed(), HeroMaxMin(field.Bounds, settings)});
    return choices;
}

QString GarrisonSlotName(std::size_t slot)
{
    return FieldCaption(GarrisonCountEntry.Heading()).arg(slot + 1);
}

std::vector<SetChoice> GarrisonChoices(const EditorSettings& settings)
{
    std::vector<SetChoice> choices;
    for (std::size_t slot = 0; slot < GarrisonCountEntry.Count; ++slot)
        choices.push_back({GarrisonSlotName(slot), GarrisonCountEntry.Rule.ElementRule(slot),
                           std::pair<std::int32_t, std::int32_t>{settings.MaxArmy, settings.MinArmy}});
    return choices;
}

} // namespace kesh
