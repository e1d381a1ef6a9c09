/*
 * Builds the undo and redo actions and ties them to the history by signals. Each action takes its
 * text and enabled state from the history once when it is made, and again whenever the history
 * reports a change. The triggered signal is left unconnected here.
 */
#include "app/history/HistoryCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

#include "app/history/History.h"

namespace kesh {

namespace {

QList<QKeySequence> Keys(QKeySequence::StandardKey standard, std::initializer_list<const char*> named)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const char* key : named) {
        const QKeySequence sequence{QLatin1String(key)};
        // Where the platform's own undo binding is already Ctrl+Z, adding the named key too would
        // list the same sequence twice.
        if (!keys.contains(sequence))
            keys << sequence;
    }
    return keys;
}

// The action's text follows the history: the caption, then the name of the step if there is one.
void Follow(QAction* action, const History& history, const QString& caption, void (History::*textChanged)(const QString&),
            void (History::*available)(bool), bool now, const QString& step)
{
    const auto name = [action, caption](const QString& text) {
        action->setText(text.isEmpty() ? caption : caption + QLatin1Char(' ') + text);
    };
    // The signals tell only of later changes, so the present state has to be set by hand first.
    name(step);
    action->setEnabled(now);
    // The action is the context object, so Qt drops the connection when the action is destroyed
    // and the lambda's pointer is not used after that.
    QObject::connect(&history, textChanged, action, name);
    QObject::connect(&history, available, action, &QAction::setEnabled);
}

} // namespace

HistoryCommands MakeHistoryCommands(const History& history, QObject* owner)
{
    HistoryCommands commands{new QAction(owner), new QAction(owner)};
    commands.Undo->setShortcuts(Keys(QKeySequence::Undo, {"Ctrl+Z"}));
    commands.Redo->setShortcuts(Keys(QKeySequence::Redo, {"Ctrl+Shift+Z", "Ctrl+Y"}));
    Follow(commands.Undo, history, QCoreApplication::translate("kesh::History", "&Undo"), &History::undoTextChanged,
           &History::canUndoChanged, history.canUndo(), history.undoText());
    Follow(commands.Redo, history, QCoreApplication::translate("kesh::History", "&Redo"), &History::redoTextChanged,
           &History::canRedoChanged, history.canRedo(), history.redoText());
    return commands;
}

} // namespace kesh
