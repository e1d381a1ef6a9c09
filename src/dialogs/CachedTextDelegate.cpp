#include "dialogs/CachedTextDelegate.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPair>
#include <QStaticText>

#include "dialogs/ProgramCache.h"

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

// The texts shaped so far, for one font at a time.
struct ShapedTexts {
    QFont Font;
    QHash<QPair<QString, int>, QStaticText> Texts;
};

const QStaticText& Shaped(const QString& text, int width, const QFont& font)
{
    auto& kept = ProgramCache<ShapedTexts>();
    if (font != kept.Font || kept.Texts.size() > CacheLimit) {
        kept.Texts.clear();
        kept.Font = font;
    }
    const QPair<QString, int> key(text, width);
    auto found = kept.Texts.find(key);
    if (found == kept.Texts.end()) {
        // Most texts fit: lay each out once, and elide (a second layout) only the ones that do not.
        // A text far longer than its column is elided at once, not laid out whole first.
        const QFontMetrics metrics(font);
        const bool farTooLong = text.size() * metrics.averageCharWidth() > 2 * width;
        QStaticText shown = Prepared(farTooLong ? metrics.elidedText(text, Qt::ElideRight, width) : text, font);
        if (!farTooLong && shown.size().width() > width)
            shown = Prepared(metrics.elidedText(text, Qt::ElideRight, width), font);
        found = kept.Texts.insert(key, shown);
    }
    return *found;
}

} // namespace

void CachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The view has already filled the row's background; the cell's own panel shows only the
    // selection or the pointer over it, so the style is asked for it only then (with all that
    // the model says of the cell, as the style places the panel by the text).
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
        QStyleOptionViewItem panel = option;
        initStyleOption(&panel, index);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;
    const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    if (!text.isEmpty() && area.width() > 0) {
        const QStaticText& shown = Shaped(text, area.width(), option.font);
        const QSizeF size = shown.size();
        const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        const qreal x = alignment & Qt::AlignRight ? area.right() + 1 - size.width() : area.left();
        const qreal y = area.top() + (area.height() - size.height()) / 2;
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
            : option.state & QStyle::State_Active                                  ? QPalette::Normal
                                                                                   : QPalette::Inactive;
        // The painter's state is put back by hand: saving and restoring all of it for every cell
        // costs more than drawing the text. The text fits its width; it is clipped only where
        // the row is lower than the text.
        const QPen pen = painter->pen();
        const QFont font = painter->font();
        const bool clipped = size.height() > area.height();
        if (clipped) {
            painter->save();
            painter->setClipRect(area, Qt::IntersectClip);
        }
        if (font != option.font)
            painter->setFont(option.font);
        painter->setPen(option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawStaticText(QPointF(x, y), shown);
        if (clipped) {
            painter->restore();
        } else {
            painter->setPen(pen);
            if (font != option.font)
                painter->setFont(font);
        }
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

} // namespace kesh
