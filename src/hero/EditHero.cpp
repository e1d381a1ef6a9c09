#include "hero/EditHero.h"

#include "hero/HeroDlg.h"
#include "savegame/GameData.h"

namespace kesh {

void EditHero(GameData& game, std::size_t position, QWidget* parent)
{
    if (position >= game.Heroes().size())
        return;
    HeroRecord& hero = game.Heroes()[position];
    const HeroRecord snapshot = hero;
    {
        HeroDlg dialog(hero, game.Settings, game.Kind(), parent);
        dialog.exec();
    }
    if (HeroRecordsDiffer(hero, snapshot))
        game.SetDirty();
}

} // namespace kesh
