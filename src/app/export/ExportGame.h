#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace kesh {

class GameData;

// The filters that the export's save dialog offers, in order: HTML, JSON, CSV of every table (one
// file each), CSV of each table alone, then CSV of every table without the byte-order mark that
// the others start with for spreadsheets.
QStringList ExportFilters();

// "Export...": asks for a file and a format and writes the overview's tables of the game there.
// Every file is written whole or not at all, and none over the open saved game. A failure is
// shown in a message box; the status bar hears of the writing and then of the files written.
struct ExportStatus {
    // While writing, and an empty text once a failure is shown.
    std::function<void(const QString&)> Progress;
    // The files written: a message of finished work.
    std::function<void(const QString&)> Done;
};
void ExportGame(const GameData& game, QWidget* parent, const ExportStatus& status);

} // namespace kesh
