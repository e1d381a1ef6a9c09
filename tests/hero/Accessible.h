#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace kesh::testing {

// The name given to assistive technology. For a drop-down list Qt on Unix reports the current
// entry as the Name (other platforms report the list's accessible name), so for a list the name
// that the interface's object carries is read.
inline QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr)
        return {};
    if (accessible->role() == QAccessible::ComboBox)
        return accessible->object()->property("accessibleName").toString();
    return accessible->text(QAccessible::Name);
}

// The one child of root of type T that assistive technology knows by name; null when none is.
template <class T>
T* Named(const QWidget* root, const QString& name)
{
    T* found = nullptr;
    for (T* child : root->findChildren<T*>()) {
        if (AccessibleName(child) == name) {
            if (found)
                return nullptr;
            found = child;
        }
    }
    return found;
}

} // namespace kesh::testing
