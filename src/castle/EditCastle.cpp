#include "castle/EditCastle.h"

#include "castle/CastleDlg.h"
#include "dialogs/EditRecord.h"

namespace kesh {

EditOutcome EditCastle(GameData& game, std::size_t position, const EditorSettings& settings, QWidget* parent)
{
    // The game's lists show a castle's type beside its name.
    return EditRecord<CastleDlg>(game, game.Castles(), position, settings, parent, CastleRecordsDiffer,
                                 [](const CastleRecord& after, const CastleRecord& before) { return after.Type != before.Type; });
}

} // namespace kesh
