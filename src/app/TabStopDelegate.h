#pragma once

#include <QStyledItemDelegate>

namespace kesh {

// Draws "Name<tab>Other" lines with the second part at a fixed tab stop (further right when the
// name reaches past it), so that the second column lines up.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(int tabStop, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int tabStop_;
};

} // namespace kesh
