/*
 * Watches a widget through an event filter and runs an action when Return or Enter is pressed
 * there without a modifier. PressOnReturn() is the same mechanism with a click as its action.
 */
#include "dialogs/ReturnKey.h"

#include <utility>

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace kesh {

namespace {

bool IsReturn(const QEvent* event)
{
    // The type must be checked first: the cast below is valid for key events only.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Alt, Ctrl and Shift with Return are other commands; the keypad's Enter carries its own flag.
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
    return others == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

class ReturnFilter : public QObject {
public:
    ReturnFilter(std::function<void()> action, QObject* parent)
        : QObject(parent)
        , action_(std::move(action))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (IsReturn(event)) {
            action_();
            // True ends the event here, so neither the widget nor its dialog gets the key.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

} // namespace

void OnReturn(QWidget* widget, std::function<void()> action)
{
    // The widget owns its filter as parent, so the two go together.
    widget->installEventFilter(new ReturnFilter(std::move(action), widget));
}

void PressOnReturn(QAbstractButton* button)
{
    OnReturn(button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

} // namespace kesh
