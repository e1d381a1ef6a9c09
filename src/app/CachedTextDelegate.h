#pragma once

#include <QFont>
#include <QHash>
#include <QPair>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace kesh {

// Draws a table's cells as the style does, but lays out each text only once for its width: the
// shaped and elided text is kept, so that repainting the same cells after a sort, a scroll or a
// change elsewhere shapes nothing anew.
class CachedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& shaped(const QString& text, int width, const QFont& font) const;

    mutable QFont font_;
    mutable QHash<QPair<QString, int>, QStaticText> texts_;
};

} // namespace kesh
