/*
 * Draws an item's text in two columns split at its first tab: the style paints everything else,
 * then paint() adds both parts itself.
 */
#include "app/TabStopDelegate.h"

#include <QApplication>
#include <QPainter>

namespace kesh {

TabStopDelegate::TabStopDelegate(int tabStop, QObject* parent)
    : QStyledItemDelegate(parent)
    , tabStop_(tabStop)
{
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    // Taken while item.text is still set, since the style lays out the item by its text; the text
    // is cleared afterwards so that drawControl() paints none.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const QString name = item.text.section(QLatin1Char('\t'), 0, 0);
    const QString other = item.text.section(QLatin1Char('\t'), 1);
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QPalette::ColorRole role = item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    // At a tab stop of 48, a name that is 60 wide with its blank moves the second part to 60.
    const int otherAt = qMax(tabStop_, item.fontMetrics.horizontalAdvance(name + QLatin1Char(' ')));
    painter->save();
    painter->setPen(item.palette.color(group, role));
    painter->setFont(item.font);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->drawText(textRect.adjusted(otherAt, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, other);
    painter->restore();
}

} // namespace kesh
