#pragma once

#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

namespace kesh {

// Draws the lines of the hero and castle lists (player view, Edit Any): a hero's name, or a castle's
// "Name<tab>Type" with the types lined up at a tab stop. A name too long for its room is cut with
// "…" so that the type stays in view, and such a line shows whole as its tooltip.
class ListLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // tabStop: where the part after a tab starts, from the left of the text.
    ListLineDelegate(int tabStop, QObject* parent);

    // What one line shows, and where.
    struct Parts {
        QString Name;
        QRect NameRect;
        QString Type;
        QRect TypeRect;
        bool Cut = false;
    };
    Parts Layout(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    // The whole line, in the words a tooltip shows it.
    static QString WholeLine(const QString& text);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;

private:
    int tabStop_;
};

} // namespace kesh
