#pragma once

#include <QStyledItemDelegate>

namespace kesh {

// Draws a table's cells of plain text (a display text and an alignment) as the style does, but
// lays out each text only once for its width: the shaped and elided texts are kept for the whole
// program, so that repainting the same cells after a sort, a scroll or a change elsewhere, or
// opening the same table again, shapes nothing anew.
class CachedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace kesh
