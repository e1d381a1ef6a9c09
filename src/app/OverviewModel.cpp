/*
 * Serves one table of heroes or castles to Qt's views from rows prepared in advance, and filters
 * it by owner and search text. The constructor and Refresh() take rows from TableRows and pass
 * them through Shown(), which makes values for display and sorting and texts for tooltips and
 * search; data() only looks these up. The filter reads the model through data(), so it sees the
 * same prepared cells. A change in the game appears only after Refresh().
 */
#include "app/OverviewModel.h"

#include "savegame/GameData.h"

namespace kesh {

namespace {

// A number stays a number in the QVariant: 9 then sorts before 10, while as text "10" would come
// before "9". Any cell that is not an integer must hold a string, or std::get throws.
QVariant CellValue(const OverviewCell& cell)
{
    if (const auto* number = std::get_if<std::int64_t>(&cell))
        return QVariant::fromValue<qlonglong>(*number);
    return QString::fromStdString(std::get<std::string>(cell));
}

} // namespace

OverviewModel::OverviewModel(const GameData& game, OverviewTable table, QObject* parent)
    : QAbstractTableModel(parent)
    , game_(game)
    , table_(table)
{
    // No reset signals are needed here, since no view can be attached during construction.
    for (OverviewRow& row : TableRows(game_, table_))
        rows_.push_back(Shown(std::move(row)));
}

OverviewModel::ShownRow OverviewModel::Shown(OverviewRow row)
{
    ShownRow shown{row.Position, std::move(row.Cells), {}, {}};
    // Reads the cells from shown, because row.Cells has been moved from.
    for (const OverviewCell& cell : shown.Cells) {
        shown.Values << CellValue(cell);
        shown.Texts << QString::fromStdString(CellText(cell));
    }
    return shown;
}

void OverviewModel::Refresh()
{
    std::vector<OverviewRow> rows = TableRows(game_, table_);
    // Records count as the same when their positions agree in order: 0, 2, 5 against 0, 2, 5
    // updates row by row, while 0, 2 against 0, 2, 5 resets the model. The sizes are compared
    // first because std::equal with three iterators would read past the end of a shorter rows_.
    const bool sameRecords = rows.size() == rows_.size()
        && std::equal(rows.begin(), rows.end(), rows_.begin(),
                      [](const OverviewRow& a, const ShownRow& b) { return a.Position == b.Position; });
    if (!sameRecords) {
        beginResetModel();
        rows_.clear();
        for (OverviewRow& row : rows)
            rows_.push_back(Shown(std::move(row)));
        endResetModel();
        return;
    }
    // The same records: the selection and the current row stay where they are.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].Cells == rows_[r].Cells)
            continue;
        rows_[r] = Shown(std::move(rows[r]));
        const int row = static_cast<int>(r);
        // Announces the whole row, with no roles named, so views take every role of its cells as
        // changed.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

int OverviewModel::rowCount(const QModelIndex& parent) const
{
    // Rows of a table have no children, so a valid parent gets a count of 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OverviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ColumnNames(table_).size());
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ShownRow& row = rows_[static_cast<std::size_t>(index.row())];
    const OverviewCell& cell = row.Cells[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return row.Values[index.column()];
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return row.Texts[index.column()];
    case Qt::TextAlignmentRole:
        // Alignment follows the cell, not the column: integers go right, strings left.
        if (std::holds_alternative<std::int64_t>(cell))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case PositionRole:
        return QVariant::fromValue<qulonglong>(row.Position);
    default:
        return {};
    }
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::fromUtf8(ColumnNames(table_)[static_cast<std::size_t>(section)]);
    return {};
}

void OverviewFilter::SetOwner(const QString& owner)
{
    owner_ = owner;
    invalidateRowsFilter();
}

void OverviewFilter::SetSearch(const QString& text)
{
    // A search of nothing but spaces becomes empty and so filters nothing out.
    search_ = text.trimmed();
    invalidateRowsFilter();
}

// A row must pass both tests. The owner has to match in full and in case, the search may match
// part of any one cell in either case: owner "Ann" rejects a row owned by "ann", while the search
// "ann" finds "Joanna".
bool OverviewFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* model = sourceModel();
    // The owner is the second column of both tables.
    if (!owner_.isEmpty() && model->index(sourceRow, 1, sourceParent).data().toString() != owner_)
        return false;
    if (search_.isEmpty())
        return true;
    for (int column = 0; column < model->columnCount(sourceParent); ++column) {
        // Searches the prepared text, so a number is found by the digits as CellText writes them.
        if (model->index(sourceRow, column, sourceParent).data(Qt::AccessibleTextRole).toString().contains(search_, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace kesh
