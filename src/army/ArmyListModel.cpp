/*
 * Serves a flat list of army entries to Qt views, with the name as the display text and the
 * creature's id under IdRole; SetEntries replaces them all at once.
 */
#include "army/ArmyListModel.h"

namespace kesh {

void ArmyListModel::SetEntries(std::vector<ArmyEntry> entries)
{
    // The swap must lie between the two reset calls, which tell attached views to drop their old
    // indexes.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

std::uint8_t ArmyListModel::IdAt(int row) const
{
    // at() throws for a row out of range; a row of -1 becomes a huge index and throws too.
    return entries_.at(static_cast<std::size_t>(row)).Id;
}

int ArmyListModel::rowCount(const QModelIndex& parent) const
{
    // A list's entries have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ArmyListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ArmyEntry& entry = entries_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(entry.Name);
    if (role == IdRole)
        return entry.Id;
    return {};
}

} // namespace kesh
