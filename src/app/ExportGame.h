#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace kesh {

class GameData;

// The filters that the export's save dialog offers, in order: HTML, JSON, CSV of every table (one
// file each), then CSV of one table.
QStringList ExportFilters();

// "Export...": asks for a file and a format and writes the overview's tables of the game there.
// A failure is shown in a message box; status gets the progress texts for the status bar.
void ExportGame(const GameData& game, QWidget* parent, const std::function<void(const QString&)>& status);

} // namespace kesh
