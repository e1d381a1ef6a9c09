#include "app/CachedTextDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace kesh {

namespace {

// Texts of columns that were once this wide are dropped past this many, so that resizing a
// column again and again does not grow the cache without end.
constexpr qsizetype CacheLimit = 8192;

QStaticText Prepared(const QString& text, const QFont& font)
{
    QStaticText shown(text);
    shown.setTextFormat(Qt::PlainText);
    shown.prepare(QTransform(), font);
    return shown;
}

} // namespace

void CachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The cells hold text alone: the style's background and selection, the text, then the focus.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, widget) + 1;
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    if (!cell.text.isEmpty() && area.width() > 0) {
        const QStaticText& shown = shaped(cell.text, area.width(), cell.font);
        const QSizeF size = shown.size();
        const qreal x = cell.displayAlignment & Qt::AlignRight ? area.right() + 1 - size.width() : area.left();
        const qreal y = area.top() + (area.height() - size.height()) / 2;
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
            : cell.state & QStyle::State_Active                                  ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(area);
        painter->drawStaticText(QPointF(x, y), shown);
        painter->restore();
    }

    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(cell);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = cell.palette.color(cell.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

const QStaticText& CachedTextDelegate::shaped(const QString& text, int width, const QFont& font) const
{
    if (font != font_ || texts_.size() > CacheLimit) {
        texts_.clear();
        font_ = font;
    }
    const QPair<QString, int> key(text, width);
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        // Most texts fit: lay each out once, and elide (a second layout) only the ones that do not.
        // A text far longer than its column is elided at once, not laid out whole first.
        const QFontMetrics metrics(font);
        const bool farTooLong = text.size() * metrics.averageCharWidth() > 2 * width;
        QStaticText shown = Prepared(farTooLong ? metrics.elidedText(text, Qt::ElideRight, width) : text, font);
        if (!farTooLong && shown.size().width() > width)
            shown = Prepared(metrics.elidedText(text, Qt::ElideRight, width), font);
        found = texts_.insert(key, shown);
    }
    return *found;
}

} // namespace kesh
