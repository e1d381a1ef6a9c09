#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include "overview/OverviewTable.h"

namespace kesh {

class GameData;

// One of the overview's tables over the document: a row per named hero or castle, numbers as
// numbers so that they sort as numbers. Refresh() takes in the document's records again.
class OverviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The record's position in the game's hero or castle list.
    static constexpr int PositionRole = Qt::UserRole;

    OverviewModel(const GameData& game, OverviewTable table, QObject* parent = nullptr);

    OverviewTable table() const { return table_; }
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // A row's cells as the view asks for them, made once per change rather than at every paint
    // and every comparison of a sort.
    struct ShownRow {
        std::size_t Position = 0;
        std::vector<OverviewCell> Cells;
        QVariantList Values;
        QStringList Texts;
    };
    static ShownRow Shown(OverviewRow row);

    const GameData& game_;
    OverviewTable table_;
    std::vector<ShownRow> rows_;
};

// The rows of one owner (all when the owner is empty) that hold the search text in any cell.
class OverviewFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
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
