/*
 * Finds and clicks buttons by the text they show, and reads the names that Qt's accessibility
 * interface reports for a widget. Press relies on ButtonOf to record the failure, and
 * AccessibleName falls back on AccessibleLabel for drop-down lists.
 */
#include "support/Widgets.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kesh::testing {

QPushButton* ButtonOf(const QWidget* root, const QString& text)
{
    // The search covers the whole tree below root, and the first match wins.
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

void Press(const QWidget* root, const QString& text)
{
    if (QPushButton* button = ButtonOf(root, text))
        QTest::mouseClick(button, Qt::LeftButton);
}

QString AccessibleLabel(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr)
        return {};
    // Relations to objects other than a QLabel are passed over. A label text of "&Name" comes back
    // as "Name".
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
        if (qobject_cast<QLabel*>(label->object()))
            return label->text(QAccessible::Name).remove(QLatin1Char('&'));
    }
    return {};
}

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr)
        return {};
    if (accessible->role() != QAccessible::ComboBox)
        return accessible->text(QAccessible::Name);
    // A name set on the list itself wins over its label.
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    return AccessibleLabel(widget);
}

} // namespace kesh::testing
