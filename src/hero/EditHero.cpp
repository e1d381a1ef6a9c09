#include "hero/EditHero.h"

#include "dialogs/EditRecord.h"
#include "hero/HeroDlg.h"

namespace kesh {

EditOutcome EditHero(GameData& game, std::size_t position, const EditorSettings& settings, QWidget* parent)
{
    // The game's lists show a hero's name, which the editor never changes.
    return EditRecord<HeroDlg>(game, game.Heroes(), position, settings, parent, HeroRecordsDiffer,
                               [](const HeroRecord&, const HeroRecord&) { return false; });
}

} // namespace kesh
