#include "castle/EditCastle.h"

#include "castle/CastleDlg.h"
#include "savegame/GameData.h"

namespace kesh {

EditOutcome EditCastle(GameData& game, std::size_t position, QWidget* parent)
{
    if (position >= game.Castles().size())
        return {};
    CastleRecord& castle = game.Castles()[position];
    const CastleRecord snapshot = castle;
    bool accepted = false;
    {
        CastleDlg dialog(castle, game.Settings, game.Kind(), parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    const bool changed = CastleRecordsDiffer(castle, snapshot);
    return {accepted, changed, castle.Type != snapshot.Type};
}

} // namespace kesh
