#pragma once

#include <cstddef>
#include <vector>

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVariantList>

#include "overview/OverviewTable.h"

namespace kesh {

class GameData;

// One of the overview's tables over the document: a row per named hero or castle. Each row's
// texts and sort values are made once, when the records change, so that painting and sorting
// only look them up. Refresh() takes in the document's records again.
class OverviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The record's position in the game's hero or castle list.
    static constexpr int PositionRole = Qt::UserRole;
    // A number as a number, so that 9 sorts before 10; a text as shown.
    static constexpr int SortRole = Qt::UserRole + 1;

    OverviewModel(const GameData& game, OverviewTable table, QObject* parent = nullptr);

    OverviewTable table() const { return table_; }
    // Rows of other records are laid out anew; rows of the same records change in place, so
    // that the selection stays on them.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct ShownRow {
        std::size_t Position = 0;
        std::vector<OverviewCell> Cells;
        QStringList Texts;
        QVariantList SortValues;
    };
    static ShownRow Shown(OverviewRow row);
    std::vector<OverviewRow> currentRows() const;

    const GameData& game_;
    OverviewTable table_;
    QStringList headers_;
    std::vector<ShownRow> rows_;
};

// The rows of one owner (all when the owner is empty) that hold the search text in any cell.
class OverviewFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // The owner's column, the same in both tables.
    static constexpr int OwnerColumn = static_cast<int>(HeroColumn::Owner);
    static_assert(static_cast<int>(CastleColumn::Owner) == OwnerColumn);

    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetOwner(const QString& owner);
    void SetSearch(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString owner_;
    QString search_;
};

} // namespace kesh
