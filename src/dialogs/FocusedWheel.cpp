/*
 * Filters a drop-down list's events so that a wheel turned over it without the focus goes on to
 * the parent widget instead of changing the entry.
 */
#include "dialogs/FocusedWheel.h"

#include <QComboBox>
#include <QEvent>

namespace kesh {

namespace {

class FocusedWheelFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        // Left to the widgets around the list.
        event->ignore();
        return true;
    }
};

} // namespace

void WheelOnlyWhenFocused(QComboBox* list)
{
    list->setFocusPolicy(Qt::StrongFocus);
    // The list is the filter's parent, so the filter lasts exactly as long as the list.
    list->installEventFilter(new FocusedWheelFilter(list));
}

} // namespace kesh
