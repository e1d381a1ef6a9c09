/*
 * Turns the game's records into table rows and narrows them for display. The model fetches rows
 * through TableRows, prepares each cell's text and sort value in Shown(), and then answers data()
 * out of rows_ without going back to the game. A change in the game therefore appears only after
 * Refresh(). OverviewFilter is a proxy on top that compares the displayed texts.
 */
#include "app/overviewwindow/OverviewModel.h"

#include <algorithm>

#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/Utf8.h"
#include "savegame/GameData.h"

namespace kesh {

// Only a reference to the game is kept, so the game must outlive the model.
OverviewModel::OverviewModel(const GameData& game, OverviewTable table, QObject* parent)
    : QAbstractTableModel(parent)
    , game_(game)
    , table_(table)
{
    for (const std::string& heading : ColumnHeadings(table_, TranslatedWord))
        headers_ << FromUtf8(heading);
    for (OverviewRow& row : currentRows())
        rows_.push_back(Shown(std::move(row)));
}

std::vector<OverviewRow> OverviewModel::currentRows() const
{
    return game_.IsParsed() ? TableRows(game_, table_, ShownCodePage(), TranslatedWord) : std::vector<OverviewRow>{};
}

OverviewModel::ShownRow OverviewModel::Shown(OverviewRow row)
{
    // The cells are moved out of row first; the loop below has to read shown.Cells, as row.Cells
    // no longer holds them.
    ShownRow shown{row.Position, std::move(row.Cells), {}, {}};
    shown.Texts.reserve(static_cast<qsizetype>(shown.Cells.size()));
    shown.SortValues.reserve(static_cast<qsizetype>(shown.Cells.size()));
    for (const OverviewCell& cell : shown.Cells) {
        if (const auto* number = std::get_if<std::int64_t>(&cell)) {
            shown.Texts << QString::number(*number);
            shown.SortValues << QVariant::fromValue<qlonglong>(*number);
        } else {
            shown.Texts << FromUtf8(CellText(cell));
            shown.SortValues << shown.Texts.back();
        }
    }
    return shown;
}

void OverviewModel::Refresh()
{
    std::vector<OverviewRow> rows = currentRows();
    // With both ends given, std::equal compares lengths as well. Positions 0, 2, 5 against 0, 2
    // differ and lead to a reset; 0, 2 against 0, 2 are the same records even if their cells
    // changed.
    const bool sameRecords = std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(),
                                        [](const OverviewRow& a, const ShownRow& b) { return a.Position == b.Position; });
    if (!sameRecords) {
        beginResetModel();
        rows_.clear();
        for (OverviewRow& row : rows)
            rows_.push_back(Shown(std::move(row)));
        endResetModel();
        return;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].Cells == rows_[r].Cells)
            continue;
        rows_[r] = Shown(std::move(rows[r]));
        const int row = static_cast<int>(r);
        // The whole row is announced, since the comparison above doesn't tell which cells changed.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

int OverviewModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OverviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ShownRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return row.Texts[index.column()];
    case SortRole:
        return row.SortValues[index.column()];
    case Qt::TextAlignmentRole:
        // The alignment goes by the cell's type, not its text, so a text made of digits still
        // stays on the left.
        if (std::holds_alternative<std::int64_t>(row.Cells[static_cast<std::size_t>(index.column())]))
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
        return headers_[section];
    return {};
}

void OverviewFilter::SetOwner(const QString& owner)
{
    // Filtering reads every source row again, so it is not run for an unchanged owner.
    if (owner == owner_)
        return;
    owner_ = owner;
    invalidateRowsFilter();
}

void OverviewFilter::SetSearch(const QString& text)
{
    // Trimmed before comparing, so typing a space after "ann" does not filter again.
    const QString search = text.trimmed();
    if (search == search_)
        return;
    search_ = search;
    invalidateRowsFilter();
}

bool OverviewFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* model = sourceModel();
    // The owner must match the displayed text exactly, while the search below ignores case and
    // accepts a part of a cell.
    if (!owner_.isEmpty() && model->index(sourceRow, OwnerColumn, sourceParent).data().toString() != owner_)
        return false;
    if (search_.isEmpty())
        return true;
    for (int column = 0; column < model->columnCount(sourceParent); ++column) {
        if (model->index(sourceRow, column, sourceParent).data().toString().contains(search_, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace kesh
