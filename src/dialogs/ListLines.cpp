/*
 * Draws list lines that may hold a name and a type parted by a tab. Layout works out the
 * rectangles and the shortened texts, and both paint and helpEvent call it, so a tooltip with the
 * whole line appears just when something was cut. The style still draws the background and
 * selection; only the text is drawn here.
 */
#include "dialogs/ListLines.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace kesh {

namespace {

const QLatin1Char Tab('\t');

} // namespace

ListLineDelegate::ListLineDelegate(int tabStop, QObject* parent)
    : QStyledItemDelegate(parent)
    , tabStop_(tabStop)
{
}

ListLineDelegate::Parts ListLineDelegate::Layout(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    // A line never reaches past the visible width: the lists do not scroll sideways.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(item.widget)) {
        // The gap the style leaves at the right of the text is kept when the text is pulled back
        // to the viewport's edge.
        const int margin = item.rect.right() - text.right();
        text.setRight(qMin(text.right(), view->viewport()->rect().right() - margin));
    }
    const QFontMetrics& metrics = item.fontMetrics;

    Parts parts;
    const QString name = item.text.section(Tab, 0, 0);
    if (!item.text.contains(Tab)) {
        parts.NameRect = text;
    } else {
        // The name ends one space short of the tab stop so that it never touches the type: with a
        // stop of 120 and a space 4 wide, the name gets 116 and the type starts at 120.
        parts.NameRect = QRect(text.left(), text.top(), tabStop_ - metrics.horizontalAdvance(QLatin1Char(' ')), text.height());
        parts.TypeRect = text.adjusted(tabStop_, 0, 0, 0);
        // Takes everything after the first tab, further tabs included.
        const QString type = item.text.section(Tab, 1);
        parts.Type = metrics.elidedText(type, Qt::ElideRight, parts.TypeRect.width());
        // Elided text differs from the original only when it did not fit.
        parts.Cut = parts.Type != type;
    }
    parts.Name = metrics.elidedText(name, Qt::ElideRight, parts.NameRect.width());
    parts.Cut = parts.Cut || parts.Name != name;
    return parts;
}

QSize ListLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base class measures the full text; capping the width keeps a long line from making the
    // list scroll sideways.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        size.setWidth(qMin(size.width(), view->viewport()->width()));
    return size;
}

QString ListLineDelegate::WholeLine(const QString& text)
{
    QString line = text;
    return line.replace(Tab, QStringLiteral(" - "));
}

void ListLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Parts parts = Layout(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // With the text emptied, the style paints the rest of the item and does not draw the line a
    // second time under the parts.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // A selected line needs the highlight's text colour to stand out from the selection the style
    // has just drawn.
    const QPalette::ColorRole role = item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setPen(item.palette.color(group, role));
    painter->setFont(item.font);
    painter->drawText(parts.NameRect, Qt::AlignLeft | Qt::AlignVCenter, parts.Name);
    if (!parts.Type.isEmpty())
        painter->drawText(parts.TypeRect, Qt::AlignLeft | Qt::AlignVCenter, parts.Type);
    painter->restore();
}

bool ListLineDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Lines shown in full keep the standard handling, which shows a tooltip only if the model
    // supplies one.
    if (event->type() != QEvent::ToolTip || !index.isValid() || !Layout(option, index).Cut)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Passing the item's rectangle hides the tooltip once the mouse leaves the line.
    QToolTip::showText(event->globalPos(), WholeLine(index.data().toString()), view->viewport(), option.rect);
    return true;
}

} // namespace kesh
