#pragma once

#include <QObject>
#include <QString>

#include "savegame/RecordSet.h"

class QUndoStack;

namespace kesh {

class GameData;

// The open game's history of changes, for Undo and Redo. Each step names the change as the user
// knows it and keeps copies of only the records it changed, as they were before and after it.
// The history is clean where the game holds what the file holds: at the open and at each save.
class History : public QObject {
    Q_OBJECT
public:
    explicit History(GameData& game, QObject* parent = nullptr);

    QUndoStack* stack() const { return stack_; }

    // Takes in a change already made to the game: before holds the records it changed as they
    // were. Adds no step when the records are as they were. Returns whether it added one.
    bool Record(const QString& name, const RecordSet& before);

    // Makes a change: puts the copies in the game in place of the records they name, as one
    // step. Adds no step when the game holds these records already.
    bool Replace(const QString& name, const RecordSet& after);

    // A game was opened or closed: no step is left to undo or redo.
    void Clear();
    // The game was saved: this is the state that holds what the file holds.
    void MarkSaved();
    bool IsClean() const;

signals:
    // Undo or Redo put these records in the game.
    void recordsPut(const RecordSet& records);
    // The game came to hold what the file holds, or left it.
    void cleanChanged(bool clean);

private:
    class Step;

    bool push(const QString& name, RecordSet before, RecordSet after, bool made);
    void put(const RecordSet& records);

    GameData& game_;
    QUndoStack* stack_;
};

} // namespace kesh
