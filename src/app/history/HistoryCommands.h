#pragma once

class QAction;
class QObject;

namespace kesh {

class History;

// Undo and Redo as commands of a window: each names the step it takes back or makes again, is
// enabled while there is one, and answers the platform's keys besides Ctrl+Z, Ctrl+Shift+Z and
// Ctrl+Y, which the help names. What they carry out is the owner's to connect.
struct HistoryCommands {
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
};

HistoryCommands MakeHistoryCommands(const History& history, QObject* owner);

} // namespace kesh
