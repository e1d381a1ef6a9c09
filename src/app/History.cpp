/*
 * Keeps undo and redo as commands on a QUndoStack, each with two RecordSets. Record() expects the
 * change to be made already, Replace() makes it; both go through push(), and the stack runs redo()
 * on a new step at once. Steps write their set through put(), which also emits recordsPut, so
 * Replace() emits it too, while Record() does not.
 */
#include "app/History.h"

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
        // Skips one run only: the flag is false from then on, so a redo after an undo does put
        // after_ back.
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
}

bool History::Record(const QString& name, const RecordSet& before)
{
    return push(name, before, CurrentRecords(game_, before), true);
}

bool History::Replace(const QString& name, const RecordSet& after)
{
    return push(name, CurrentRecords(game_, after), after, false);
}

bool History::push(const QString& name, RecordSet before, RecordSet after, bool made)
{
    if (before == after)
        return false;
    // The stack owns the step, and pushing deletes the steps that were undone and not redone.
    stack_->push(new Step(*this, name, std::move(before), std::move(after), made));
    return true;
}

void History::put(const RecordSet& records)
{
    PutRecords(game_, records);
    emit recordsPut(records);
}

void History::Clear()
{
    // Clearing also makes the stack clean; the game's records are not touched.
    stack_->clear();
}

void History::MarkSaved()
{
    stack_->setClean();
}

bool History::IsClean() const
{
    return stack_->isClean();
}

} // namespace kesh
