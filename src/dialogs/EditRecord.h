#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include <QDialog>

#include "savegame/EditOutcome.h"
#include "savegame/EditorSettings.h"
#include "savegame/GameData.h"

namespace kesh {

// Runs the editor Dialog on the record at this position of one of the game's lists and tells how
// it ended. The record changed when `differ` finds it changed from what it was before, however the
// editor ended (a sub-dialog may have written into it already); `listTextDiffers` tells whether
// what the game's lists show of it changed. A position past the list's end opens nothing.
template <class Dialog, class Record>
EditOutcome EditRecord(GameData& game, std::vector<Record>& records, std::size_t position, const EditorSettings& settings,
                       QWidget* parent,
                       std::type_identity_t<bool (*)(const Record&, const Record&)> differ,
                       std::type_identity_t<bool (*)(const Record&, const Record&)> listTextDiffers)
{
    if (position >= records.size())
        return {};
    // The editor holds the record by reference: the game keeps it in place until it closed.
    const GameData::RecordsHold hold(game);
    Record& record = records[position];
    const Record snapshot = record;
    bool accepted = false;
    {
        Dialog dialog(record, settings, game.Kind(), parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    return {accepted, differ(record, snapshot), listTextDiffers(record, snapshot)};
}

} // namespace kesh
