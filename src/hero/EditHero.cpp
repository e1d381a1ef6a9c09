#include "hero/EditHero.h"

#include "hero/HeroDlg.h"
#include "savegame/GameData.h"

namespace kesh {

EditOutcome EditHero(GameData& game, std::size_t position, QWidget* parent)
{
    if (position >= game.Heroes().size())
        return {};
    HeroRecord& hero = game.Heroes()[position];
    const HeroRecord snapshot = hero;
    bool accepted = false;
    {
        HeroDlg dialog(hero, game.Settings, game.Kind(), parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    const bool changed = HeroRecordsDiffer(hero, snapshot);
    return {accepted, changed, false};
}

} // namespace kesh
