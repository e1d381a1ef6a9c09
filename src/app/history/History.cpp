/*
 * Keeps undo steps as pairs of record copies on a QUndoStack. Record and Replace both build such a
 * pair and hand it to push; undo, redo and a Replace's first redo write one side of it into the
 * game through put, which then tells the listeners. The stack's own signals are passed on as this
 * class's.
 */
#include "app/history/History.h"

#include <utility>

#include <QUndoStack>

#include "savegame/GameData.h"

namespace kesh {

class History::Step : public QUndoCommand {
public:
    // made: the game holds after already, so the push that runs redo() leaves it alone.
    Step(History& history, const QString& name, RecordSet before, RecordSet after, bool made)
        : QUndoCommand(name)
        , history_(history)
        , before_(std::move(before))
        , after_(std::move(after))
        , made_(made)
    {
    }

    void undo() override { history_.put(before_); }
    void redo() override
    {
        // Clears the flag as it reads it: only the redo() run by the push is skipped, and a redo
        // after an undo puts the records again.
        if (std::exchange(made_, false))
            return;
        history_.put(after_);
    }

private:
    History& history_;
    RecordSet before_;
    RecordSet after_;
    bool made_;
};

History::History(GameData& game, QObject* parent)
    : QObject(parent)
    , game_(game)
    , stack_(new QUndoStack(this))
{
    connect(stack_, &QUndoStack::cleanChanged, this, &History::cleanChanged);
    connect(stack_, &QUndoStack::canUndoChanged, this, &History::canUndoChanged);
    connect(stack_, &QUndoStack::canRedoChanged, this, &History::canRedoChanged);
    connect(stack_, &QUndoStack::undoTextChanged, this, &History::undoTextChanged);
    connect(stack_, &QUndoStack::redoTextChanged, this, &History::redoTextChanged);
}

bool History::Record(const QString& name, const RecordSet& before)
{
    // Reads the records that before names as they are now, so the change must be complete before
    // Record is called.
    return push(name, before, CurrentRecords(game_, before), true);
}

bool History::Replace(const QString& name, const RecordSet& after)
{
    // The current copies must be taken first, because the push overwrites those records in the
    // game.
    return push(name, CurrentRecords(game_, after), after, false);
}

bool History::push(const QString& name, RecordSet before, RecordSet after, bool made)
{
    // Pushing an equal pair would add an empty step and also discard the steps that could still be
    // redone.
    if (before == after)
        return false;
    // The stack takes ownership of the step and runs its redo() at once.
    stack_->push(new Step(*this, name, std::move(before), std::move(after), made));
    // A step made here was put, and told, by its first redo().
    if (made)
        emit changed();
    return true;
}

void History::put(const RecordSet& records)
{
    // The game is updated before either signal, so slots read the new records.
    PutRecords(game_, records);
    emit recordsPut(records);
    emit changed();
}

void History::undo()
{
    stack_->undo();
}

void History::redo()
{
    stack_->redo();
}

bool History::canUndo() const
{
    return stack_->canUndo();
}

bool History::canRedo() const
{
    return stack_->canRedo();
}

QString History::undoText() const
{
    return stack_->undoText();
}

QString History::redoText() const
{
    return stack_->redoText();
}

void History::Clear()
{
    stack_->clear();
    emit changed();
}

void History::MarkSaved()
{
    // Marks the stack's present position: undoing one step leaves the clean state, and redoing it
    // returns there.
    stack_->setClean();
}

bool History::IsClean() const
{
    return stack_->isClean();
}

} // namespace kesh
