#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace kesh::testing {

// The push button under root that shows text (mnemonic included); the test fails when there is none.
QPushButton* ButtonOf(const QWidget* root, const QString& text);

// Clicks the push button under root that shows text; the test fails when there is none.
void Press(const QWidget* root, const QString& text);

// The text of the label that names widget for assistive technology (its buddy label), without
// its mnemonic; empty when no label names it.
QString AccessibleLabel(QWidget* widget);

// The name given to assistive technology. Qt on Unix reports a drop-down list's current entry as
// its name; other platforms report the name given to the list or else the text of its label, and
// so does this.
QString AccessibleName(QWidget* widget);

// The one child of root of type T that assistive technology knows by name; null when none is or
// when several are.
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
