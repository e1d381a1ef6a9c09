#include "castle/EditCastle.h"

#include "castle/CastleDlg.h"

namespace kesh {

bool CastleRecordsDiffer(const CastleRecord& record, const CastleRecord& snapshot)
{
    return record.FileOffset != snapshot.FileOffset || record.Index != snapshot.Index || record.Type != snapshot.Type
        || record.ArmyTypes != snapshot.ArmyTypes || record.ArmyCounts != snapshot.ArmyCounts || record.Buildings != snapshot.Buildings
        || record.MageGuildLevel != snapshot.MageGuildLevel || TextOf(record.Name) != TextOf(snapshot.Name);
}

CastleEditOutcome EditCastle(GameData& game, std::size_t position, QWidget* parent)
{
    if (position >= game.Castles().size())
        return {};
    CastleRecord& castle = game.Castles()[position];
    const CastleRecord snapshot = castle;
    CastleDlg dialog(castle, IsExpansion(game.Kind()), game.Settings, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    dialog.Store(castle);
    if (CastleRecordsDiffer(castle, snapshot))
        game.SetDirty();
    return {true, castle.Type != snapshot.Type};
}

} // namespace kesh
