/*
 * Decides, ahead of the form's focusable controls, who gets a key. Qt first sends a
 * ShortcutOverride: accepting it turns the key into an ordinary KeyPress, while withholding it
 * unaccepted from the control leaves it to the window's shortcuts. The filter keeps no state
 * between the two events, so both look the mnemonic up anew.
 */
#include "app/window/FormKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace kesh {

FormKeys::FormKeys(QWidget* form, QList<QAction*> commands, QObject* parent)
    : QObject(parent)
    , form_(form)
    , commands_(std::move(commands))
{
    // Searched once, here: a control added to the form later is not watched.
    for (QWidget* control : form_->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
    }
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (mnemonicTarget(key) != nullptr) {
            // Taken here: the key press that follows reaches this filter instead of the menu bar.
            event->accept();
            return true;
        }
        // Left unaccepted, so that the window's command runs.
        if (isCommandKey(watched, key))
            return true;
    } else if (event->type() == QEvent::KeyPress) {
        if (QWidget* target = mnemonicTarget(static_cast<QKeyEvent*>(event))) {
            if (auto* button = qobject_cast<QAbstractButton*>(target))
                button->animateClick();
            else
                target->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The enabled button, or the enabled buddy of a label, whose mnemonic is this key.
QWidget* FormKeys::mnemonicTarget(const QKeyEvent* key) const
{
    // Alt alone counts: Alt+H matches "Edit &Hero", Alt+Shift+H does not.
    if (key->modifiers() != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(key->keyCombination());
    // Buttons are searched before labels, so a button wins a letter that both use.
    for (QAbstractButton* button : form_->findChildren<QAbstractButton*>()) {
        if (button->isEnabled() && button->isVisible() && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    }
    for (QLabel* label : form_->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy != nullptr && buddy->isEnabled() && label->isVisible() && QKeySequence::mnemonic(label->text()) == pressed)
            return buddy;
    }
    return nullptr;
}

bool FormKeys::isCommandKey(const QObject* watched, const QKeyEvent* key) const
{
    // False passes the event on to the field, which claims the key itself; hence this test
    // precedes the commands.
    if (qobject_cast<const QLineEdit*>(watched) != nullptr && (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)))
        return false;
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* command : commands_) {
        // A disabled command claims nothing, so its key stays with the control.
        if (command->isEnabled() && command->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

} // namespace kesh
