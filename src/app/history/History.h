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
// It is also the game's change notice: every step, undo, redo and clearing says changed().
class History : public QObject {
    Q_OBJECT
public:
    explicit History(GameData& game, QObject* parent = nullptr);

    // Takes in a change already made to the game: before holds the records it changed as they
    // were. Adds no step when the records are as they were. Returns whether it added one.
    bool Record(const QString& name, const RecordSet& before);

    // Makes a change: puts the copies in the game in place of the records they name, as one
    // step. Adds no step when the game holds these records already.
    bool Replace(const QString& name, const RecordSet& after);

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // The names of the steps that undo() and redo() would take; empty when there is none.
    QString undoText() const;
    QString redoText() const;

    // The game held was replaced (opened, reloaded, closed): no step is left to undo or redo.
    void Clear();
    // The game was saved: this is the state that holds what the file holds.
    void MarkSaved();
    bool IsClean() const;

signals:
    // Undo or Redo put these records in the game.
    void recordsPut(const RecordSet& records);
    // The game came to hold what the file holds, or left it.
    void cleanChanged(bool clean);
    void canUndoChanged(bool available);
    void canRedoChanged(bool available);
    void undoTextChanged(const QString& name);
    void redoTextChanged(const QString& name);
    // The game's records changed, or another game took its place: what shows them shows them anew.
    void changed();

private:
    class Step;

    bool push(const QString& name, RecordSet before, RecordSet after, bool made);
    void put(const RecordSet& records);

    GameData& game_;
    QUndoStack* stack_;
};

} // namespace kesh
