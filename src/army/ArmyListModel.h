#pragma once

#include <vector>

#include <QAbstractListModel>

#include "game/ArmyFilter.h"

namespace kesh {

// The entries of the five creature lists of an army, which always hold the same entries: one
// model that all five share, each list keeping its own selection.
class ArmyListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int IdRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    void SetEntries(std::vector<ArmyEntry> entries);
    std::uint8_t IdAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<ArmyEntry> entries_;
};

} // namespace kesh
