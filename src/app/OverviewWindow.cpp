/*
 * Builds a window with a tab per table, each a chain of OverviewModel, OverviewFilter and
 * QTableView under an owner list and a search box. The two inputs change only the filter;
 * activating a row sends the record's position in the game out through editHero or editCastle. The
 * window keeps a reference to the game and does not listen for changes, so the game must outlive
 * it and Refresh() must follow each change to the records.
 */
#include "app/OverviewWindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/OverviewModel.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

// This order sets the tabs and the places in pages_. Table() counts on heroes at 0 and castles at
// 1, so change both together.
constexpr std::array<OverviewTable, 2> PageTables = {OverviewTable::Heroes, OverviewTable::Castles};

// The owner filter's first entry, which shows every row.
QString AllOwners()
{
    return QObject::tr("All owners");
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still deletes it. The
// title is set here only; Refresh() leaves it alone.
OverviewWindow::OverviewWindow(const GameData& game, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , game_(game)
{
    setObjectName(QStringLiteral("overview"));
    setWindowTitle(tr("Overview - %1").arg(QFileInfo(QString::fromLocal8Bit(game_.Path())).fileName()));
    tabs_ = new QTabWidget(this);
    for (std::size_t i = 0; i < PageTables.size(); ++i)
        tabs_->addTab(buildPage(PageTables[i], pages_[i]), QString::fromUtf8(TableTitle(PageTables[i])));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    resize(900, 480);
}

QWidget* OverviewWindow::buildPage(OverviewTable table, Page& page)
{
    const QString title = QString::fromUtf8(TableTitle(table));
    auto* widget = new QWidget(this);
    page.Model = new OverviewModel(game_, table, widget);
    page.Filter = new OverviewFilter(widget);
    page.Filter->setSourceModel(page.Model);
    page.Filter->setSortRole(Qt::DisplayRole);

    page.Owner = new QComboBox(widget);
    page.Owner->setObjectName(title + QStringLiteral("Owner"));
    auto* ownerLabel = new QLabel(tr("&Owner:"), widget);
    ownerLabel->setBuddy(page.Owner);
    page.Search = new QLineEdit(widget);
    page.Search->setObjectName(title + QStringLiteral("Search"));
    page.Search->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(tr("&Search:"), widget);
    searchLabel->setBuddy(page.Search);
    // Has to come after page.Filter and page.Owner are set, as it uses both.
    fillOwners(page);

    page.View = new QTableView(widget);
    page.View->setObjectName(title + QStringLiteral("Table"));
    page.View->setAccessibleName(title);
    page.View->setModel(page.Filter);
    page.View->setSortingEnabled(true);
    // Turning sorting on sorts by the header's current section at once; column -1 brings back the
    // model's own order until the user clicks a header.
    page.View->sortByColumn(-1, Qt::AscendingOrder);
    page.View->setSelectionBehavior(QAbstractItemView::SelectRows);
    page.View->setSelectionMode(QAbstractItemView::ExtendedSelection);
    page.View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    page.View->setAlternatingRowColors(true);
    page.View->verticalHeader()->hide();
    page.View->horizontalHeader()->setStretchLastSection(true);
    page.View->setWordWrap(false);

    // The lambda may hold page by reference because it is an element of pages_, which stays in
    // place as long as the window. Index 0 is the "All owners" entry and -1 means no entry; both
    // give an empty owner, which lets all rows through.
    connect(page.Owner, &QComboBox::currentIndexChanged, widget, [&page](int index) {
        page.Filter->SetOwner(index <= 0 ? QString() : page.Owner->itemText(index));
    });
    connect(page.Search, &QLineEdit::textChanged, page.Filter, &OverviewFilter::SetSearch);
    // Enter and double-click both activate a row.
    connect(page.View, &QAbstractItemView::activated, this, [this, table](const QModelIndex& index) { activate(table, index); });

    auto* filters = new QHBoxLayout;
    filters->addWidget(ownerLabel);
    filters->addWidget(page.Owner);
    filters->addSpacing(12);
    filters->addWidget(searchLabel);
    filters->addWidget(page.Search, 1);
    auto* layout = new QVBoxLayout(widget);
    layout->addLayout(filters);
    layout->addWidget(page.View, 1);
    return widget;
}

// Rebuilds the owner list and keeps the user's choice if that name is still in it. An empty chosen
// stands for the first entry.
void OverviewWindow::fillOwners(Page& page)
{
    const QString chosen = page.Owner->currentIndex() > 0 ? page.Owner->currentText() : QString();
    QStringList owners;
    for (const PlayerRecord& player : game_.Players()) {
        if (HasRow(player))
            owners << QString::fromStdString(Utf8FromLatin1(player.Name));
    }
    // Not translated, unlike the first entry: the filter compares this text with the owner cells,
    // so it has to equal what the table writes there.
    owners << QStringLiteral("none");
    // Clearing and refilling would emit currentIndexChanged and switch the filter in between. With
    // the signals blocked, the last line of this method has to set the filter itself.
    const QSignalBlocker blocker(page.Owner);
    page.Owner->clear();
    page.Owner->addItem(AllOwners());
    page.Owner->addItems(owners);
    // findText gives -1 for a name that is gone, and max turns that into 0, "All owners"; a name
    // found at 2 stays chosen at 2.
    page.Owner->setCurrentIndex(std::max(0, page.Owner->findText(chosen)));
    page.Filter->SetOwner(page.Owner->currentIndex() <= 0 ? QString() : page.Owner->currentText());
}

void OverviewWindow::Refresh()
{
    for (Page& page : pages_) {
        page.Model->Refresh();
        fillOwners(page);
    }
}

QTableView* OverviewWindow::Table(OverviewTable table) const
{
    return pages_[table == OverviewTable::Heroes ? 0 : 1].View;
}

// The index belongs to the filter, whose row numbers change with sorting and filtering.
// PositionRole is passed on to the model, so the third row on screen may well give position 17.
std::optional<std::size_t> OverviewWindow::CurrentHero() const
{
    const QModelIndex index = Table(OverviewTable::Heroes)->currentIndex();
    if (!index.isValid())
        return std::nullopt;
    return static_cast<std::size_t>(index.data(OverviewModel::PositionRole).toULongLong());
}

void OverviewWindow::activate(OverviewTable table, const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Uses the stored position rather than index.row(), for the same reason as CurrentHero().
    const auto position = static_cast<std::size_t>(index.data(OverviewModel::PositionRole).toULongLong());
    if (table == OverviewTable::Heroes)
        emit editHero(position);
    else
        emit editCastle(position);
}

} // namespace kesh
