/*
 * Shows one sortable table per tab and turns what the user does there into signals. A page is made
 * by built() on first need: an OverviewModel reads the game, an OverviewFilter sorts and narrows
 * its rows, and a table view shows them. Refresh() updates the pages already built and passes over
 * the others. Rows are named to the outside by their position in the game's lists, read through
 * PositionRole, so sorting and filtering don't affect it. Edits are worked out as new records and
 * leave through changeChosen(), as game_ is held const.
 */
#include "app/overviewwindow/OverviewWindow.h"

#include <algorithm>
#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/overviewwindow/OverviewModel.h"
#include "app/overviewwindow/SetChoices.h"
#include "app/overviewwindow/SetForSelectedDlg.h"
#include "dialogs/FieldCaption.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/MessageBox.h"
#include "dialogs/ProgramCache.h"
#include "dialogs/TextTableView.h"
#include "dialogs/Utf8.h"
#include "game/CastleBuildings.h"
#include "game/CastleType.h"
#include "savegame/GameData.h"
#include "savegame/SelectedEdits.h"

namespace kesh {

namespace {

// The order of the tabs and of pages_. built() and CurrentHero() count on heroes being at index 0
// and castles at index 1.
constexpr std::array<OverviewTable, 2> PageTables = {OverviewTable::Heroes, OverviewTable::Castles};

// How the step and the dialog name the chosen rows: "1 Hero", "3 Castles".
QString Counted(OverviewTable table, std::size_t count)
{
    const bool heroes = table == OverviewTable::Heroes;
    // One is handled apart because English loads no catalogue with plural forms: the text below
    // would come out as "1 Heroes".
    if (count == 1)
        return heroes ? QObject::tr("1 Hero") : QObject::tr("1 Castle");
    const int n = static_cast<int>(count);
    return heroes ? QObject::tr("%n Heroes", nullptr, n) : QObject::tr("%n Castles", nullptr, n);
}

// Each column's width in average characters, from the font rather than from the cells, which
// would measure every row; 0 fits the heading, for a number.
constexpr std::array<int, 12> HeroWidths = {16, 8, 0, 0, 0, 0, 0, 0, 0, 26, 26, 26};
// Indexed by column like HeroWidths, so a new or moved column needs its entry changed here too.
constexpr std::array<int, 6> CastleWidths = {16, 8, 12, 12, 40, 30};

// The names a castle column can show, from the game's tables, in the window's language: the
// widest of them sets the column's width. Empty for a column of free text or numbers.
QStringList TableNames(OverviewTable table, std::size_t column)
{
    QStringList names;
    if (table != OverviewTable::Castles)
        return names;
    if (column == static_cast<std::size_t>(CastleColumn::Type)) {
        for (const std::string_view name : CastleTypeNames)
            names << GameWord("CastleType", name);
        // The value just past the last type also has a name asked for it, so that the column is
        // wide enough for that name as well.
        names << GameWord("CastleType", CastleTypeName(static_cast<CastleType>(CastleTypeCount)));
    } else if (column == static_cast<std::size_t>(CastleColumn::MageGuild)) {
        for (const std::string_view name : MageGuildLevelNames)
            names << GameWord("MageGuild", name);
        names << GameWord("MageGuild", MageGuildLevelName(MageGuildLevelCount));
    }
    return names;
}

// The widest of the names the column can show in the view's font; 0 for a column without such
// names. Measured once per font and wording for the program's run: shaping every name again
// would slow down every opening of the window.
int WidestName(const QTableView* view, OverviewTable table, std::size_t column)
{
    const QStringList names = TableNames(table, column);
    if (names.isEmpty())
        return 0;
    auto& measured = ProgramCache<std::map<std::pair<QString, QString>, int>>();
    // The joined names are part of the key, so another language or another column gets an entry of
    // its own, and a changed font is measured anew.
    const auto key = std::make_pair(view->font().key(), names.join(QLatin1Char('\n')));
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    int widest = 0;
    for (const QString& name : names)
        widest = std::max(widest, view->fontMetrics().horizontalAdvance(name));
    measured.emplace(key, widest);
    return widest;
}

// At least the heading's own width with its sort arrow, which the heading measures anyway, and
// the widest of the names the column can show, with the cell's margins.
int ColumnWidth(const QTableView* view, OverviewTable table, int section, int characters)
{
    // With an average character of 7 pixels, 16 characters ask for 112; a heading that needs 60
    // leaves it at 112, and one that needs 130 wins. With 0 characters the heading alone decides.
    const int width = std::max(view->horizontalHeader()->sectionSizeHint(section), view->fontMetrics().averageCharWidth() * characters);
    const int widest = WidestName(view, table, static_cast<std::size_t>(section));
    if (widest == 0)
        return width;
    // The style's margin plus one pixel on both sides, and one more for the grid line, as
    // showGrid() counts as 1 when true. A margin of 2 gives 2 * (2 + 1) + 1 = 7, so a name of 100
    // pixels asks for 107.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + view->showGrid();
    return std::max(width, widest + margins);
}

} // namespace

// The game and the settings are kept by reference, so both must outlive the window.
OverviewWindow::OverviewWindow(const GameData& game, const EditorSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , game_(game)
    , settings_(settings)
{
    setObjectName(QStringLiteral("overview"));
    tabs_ = new QTabWidget(this);
    // The tables fill the window: the pages need no frame of their own around them.
    tabs_->setDocumentMode(true);
    // Both pages get their tab widget now, even the one not yet built, because buildPage() puts
    // its controls into Page::Widget.
    for (std::size_t i = 0; i < PageTables.size(); ++i) {
        pages_[i].Table = PageTables[i];
        pages_[i].Widget = new QWidget(this);
        tabs_->addTab(pages_[i].Widget, FromUtf8(TableHeading(PageTables[i], TranslatedWord)));
    }
    // The tab shown first is filled now, the other when it is first shown or asked for.
    built(PageTables[0]);
    // Adding the first tab already changed the current index, but before this connection was made,
    // so the first page depends on the call above. The index is -1 when there is no current tab,
    // hence the check.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < PageTables.size())
            built(PageTables[static_cast<std::size_t>(index)]);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    updateTitle();
    resize(960, 520);
}

// A page counts as built once its View is set. The reference stays valid as long as the window,
// because pages_ is a fixed array inside it.
OverviewWindow::Page& OverviewWindow::built(OverviewTable table)
{
    Page& page = pages_[table == OverviewTable::Heroes ? 0 : 1];
    if (page.View == nullptr)
        buildPage(page);
    return page;
}

// Must run only once per page, which built() sees to. The lambdas below keep a reference to page,
// so it has to be an element of pages_ and not a copy.
void OverviewWindow::buildPage(Page& page)
{
    // The controls' object names stay English in every language.
    const QString title = FromUtf8(TableTitle(page.Table));
    QWidget* widget = page.Widget;
    page.Model = new OverviewModel(game_, page.Table, widget);
    page.Filter = new OverviewFilter(widget);
    page.Filter->setSourceModel(page.Model);
    page.Filter->setSortRole(OverviewModel::SortRole);
    page.Filter->setSortCaseSensitivity(Qt::CaseInsensitive);

    page.Owner = new QComboBox(widget);
    page.Owner->setObjectName(title + QStringLiteral("Owner"));
    auto* ownerLabel = new QLabel(tr("&Owner:"), widget);
    ownerLabel->setBuddy(page.Owner);
    page.Search = new QLineEdit(widget);
    page.Search->setObjectName(title + QStringLiteral("Search"));
    page.Search->setClearButtonEnabled(true);
    page.Search->setPlaceholderText(tr("Any text in a row"));
    auto* searchLabel = new QLabel(tr("S&earch:"), widget);
    searchLabel->setBuddy(page.Search);
    // Needs page.Owner and page.Filter to exist. It comes before the combo box is connected and
    // sets the filter's owner itself.
    fillOwners(page);

    page.View = new TextTableView(widget);
    QTableView* view = page.View;
    view->setObjectName(title + QStringLiteral("Table"));
    view->setAccessibleName(FromUtf8(TableHeading(page.Table, TranslatedWord)));
    // The view is set up before it takes the rows, so that they are laid out once: rows of one
    // height, nothing measured per row, and the table shown in the game's order until a heading
    // is clicked.
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Taken from the font, so rows grow with it: a font height of 16 gives rows of 22 pixels.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // Enabling sorting sorts at once by the header's indicator, so the indicator has to be set to
    // no column before that call.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    view->setModel(page.Filter);
    QHeaderView* header = view->horizontalHeader();
    header->setStretchLastSection(true);
    header->setSectionsMovable(true);
    const std::span<const int> widths = page.Table == OverviewTable::Heroes ? std::span<const int>(HeroWidths) : std::span<const int>(CastleWidths);
    // Stops at the shorter of the two lists, so neither the widths nor the header is addressed
    // past its end. The sections exist only since setModel() above.
    for (std::size_t column = 0; column < widths.size() && column < ColumnNames(page.Table).size(); ++column) {
        const int section = static_cast<int>(column);
        header->resizeSection(section, ColumnWidth(view, page.Table, section, widths[column]));
    }
    // The window sees the table's key presses before the table does; eventFilter() picks out
    // Enter.
    view->installEventFilter(this);

    page.SetButton = new QPushButton(tr("Set for &Selected..."), widget);
    page.SetButton->setObjectName(title + QStringLiteral("SetForSelected"));
    page.SetButton->setEnabled(false);
    page.SetAction = new QAction(tr("Set for Selected..."), view);
    page.SetAction->setObjectName(title + QStringLiteral("SetForSelectedAction"));
    page.SetAction->setEnabled(false);
    view->addAction(page.SetAction);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Entry 0 is "All owners" and -1 means no entry; both become the empty owner, which switches
    // the filter off.
    connect(page.Owner, &QComboBox::currentIndexChanged, widget, [&page](int index) {
        page.Filter->SetOwner(index <= 0 ? QString() : page.Owner->itemText(index));
    });
    connect(page.Search, &QLineEdit::textChanged, page.Filter, &OverviewFilter::SetSearch);
    connect(view, &QAbstractItemView::doubleClicked, this, [this, &page](const QModelIndex& index) { choose(page, index); });
    // The selection model comes with setModel(), so this connection must follow it; a later
    // setModel() would bring another selection model without the connection. The button and the
    // menu's action are switched together.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, widget, [&page] {
        const bool any = page.View->selectionModel()->hasSelection();
        page.SetButton->setEnabled(any);
        page.SetAction->setEnabled(any);
    });
    connect(page.SetButton, &QPushButton::clicked, this, [this, &page] { setForSelected(page); });
    connect(page.SetAction, &QAction::triggered, this, [this, &page] { setForSelected(page); });

    auto* filters = new QHBoxLayout;
    filters->addWidget(ownerLabel);
    filters->addWidget(page.Owner);
    filters->addSpacing(12);
    filters->addWidget(searchLabel);
    filters->addWidget(page.Search, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(page.SetButton);
    commands->addStretch();
    auto* layout = new QVBoxLayout(widget);
    layout->addLayout(filters);
    layout->addWidget(view, 1);
    layout->addLayout(commands);
    // Widgets made inside a page already shown stay hidden until shown themselves.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->show();
}

// Rebuilds the owner list from the game while keeping the user's choice. The choice is remembered
// by name, not by index, because players may have come or gone: if "Ann" moves from entry 3 to
// entry 2 she stays chosen, and if she is gone findText() gives -1, which becomes 0, "All owners".
void OverviewWindow::fillOwners(Page& page)
{
    const QString chosen = page.Owner->currentIndex() > 0 ? page.Owner->currentText() : QString();
    QStringList owners;
    owners << tr("All owners");
    if (game_.IsParsed()) {
        for (const PlayerRecord& player : game_.Players()) {
            if (HasRow(player))
                owners << GameText(player.Name);
        }
        // The filter compares displayed texts, so this entry finds the rows whose owner cell shows
        // this very word.
        owners << GameWord("Overview", "none");
    }
    {
        // Clearing and filling would each report a new index and filter the rows on the way. With
        // the signals blocked, the filter has to be told the final owner by hand afterwards.
        const QSignalBlocker blocker(page.Owner);
        page.Owner->clear();
        page.Owner->addItems(owners);
        page.Owner->setCurrentIndex(std::max(0, page.Owner->findText(chosen)));
    }
    page.Filter->SetOwner(page.Owner->currentIndex() <= 0 ? QString() : page.Owner->currentText());
}

void OverviewWindow::updateTitle()
{
    if (!game_.IsParsed()) {
        setWindowTitle(tr("Overview"));
        return;
    }
    // Only the file's name is shown: a path of "saves/duel.sav" gives "Overview - duel.sav".
    setWindowTitle(tr("Overview - %1").arg(QFileInfo(FromUtf8(game_.Path())).fileName()));
}

// Serves a changed game and a closed one alike: without a parsed game the model has no rows, the
// owner list shrinks to "All owners" and the title loses the file name.
void OverviewWindow::Refresh()
{
    for (Page& page : pages_) {
        if (page.View == nullptr)
            continue; // filled from the game as it is then, when first shown
        page.Model->Refresh();
        fillOwners(page);
    }
    updateTitle();
}

// Builds the page if need be, so a caller gets a table even for a tab that has not been shown yet.
QTableView* OverviewWindow::Table(OverviewTable table)
{
    return built(table).View;
}

std::vector<std::size_t> OverviewWindow::SelectedPositions(OverviewTable table)
{
    std::vector<std::size_t> positions;
    // The role is passed through the filter to the model, so the first row of a sorted table may
    // well give position 7.
    for (const QModelIndex& row : Table(table)->selectionModel()->selectedRows())
        positions.push_back(static_cast<std::size_t>(row.data(OverviewModel::PositionRole).toULongLong()));
    return positions;
}

std::optional<std::size_t> OverviewWindow::CurrentHero() const
{
    // Unlike Table(), this doesn't build the page: as long as the hero table has not been made,
    // there is no current hero.
    const QTableView* heroes = pages_[0].View;
    if (heroes == nullptr)
        return std::nullopt;
    const QModelIndex index = heroes->currentIndex();
    if (!index.isValid())
        return std::nullopt;
    return static_cast<std::size_t>(index.data(OverviewModel::PositionRole).toULongLong());
}

// Reached for the tables through installEventFilter() in buildPage(). Returning true keeps Enter
// from the table itself, even if no row is current and choose() does nothing; other keys go on to
// the table.
bool OverviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter opens the current row's editor, as a double-click does.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            for (const Page& page : pages_) {
                if (watched == page.View) {
                    choose(page, page.View->currentIndex());
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OverviewWindow::closeEvent(QCloseEvent* event)
{
    // Sent before the base class handles the event, while the window is still open and its
    // geometry can be read.
    emit closing();
    QWidget::closeEvent(event);
}

// The common end of double-click and Enter. The index belongs to the filter's model, so its row
// number is not a position in the game; the role supplies that.
void OverviewWindow::choose(const Page& page, const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const auto position = static_cast<std::size_t>(index.data(OverviewModel::PositionRole).toULongLong());
    if (page.Table == OverviewTable::Heroes)
        emit heroChosen(position);
    else
        emit castleChosen(position);
}

// Asks for a field and a value, then sends the changed records as one named step. The positions
// and their count are taken before the dialog opens, and the same count appears in the dialog and
// in the step's name. An empty selection or a closed game ends it without a dialog.
void OverviewWindow::setForSelected(const Page& page)
{
    const std::vector<std::size_t> positions = SelectedPositions(page.Table);
    if (positions.empty() || !game_.IsParsed())
        return;
    const bool heroes = page.Table == OverviewTable::Heroes;
    const QString chosen = Counted(page.Table, positions.size());
    SetForSelectedDlg dialog(chosen, heroes ? HeroChoices(settings_) : GarrisonChoices(settings_), this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    if (heroes) {
        // The dialog's choice is used directly as an index, so HeroChoices() has to offer the
        // fields in the order of HeroSetFields.
        const HeroSetField& field = HeroSetFields[dialog.Choice()];
        const QString name = FieldCaption(field.Entry->Heading());
        emit changeChosen(tr("Set %1 for %2").arg(name, chosen), HeroesWithField(game_, positions, field, dialog.Value()));
        return;
    }
    // Castles without a creature in the slot are only counted. With 5 castles chosen and 2 such
    // slots, the step covers the changed castles and the message then speaks of 2 of the 5. If no
    // castle changes, no step is sent, so the history gets no empty one.
    const GarrisonSet set = CastlesWithGarrisonCount(game_, positions, dialog.Choice(), dialog.Value());
    if (!set.After.Castles.empty())
        emit changeChosen(tr("Set %1 for %2").arg(GarrisonSlotName(dialog.Choice()), chosen), set.After);
    if (set.EmptySlots == 0)
        return;
    // Choices count from 0 and the message from 1, so choice 0 is garrison slot 1.
    const int slot = static_cast<int>(dialog.Choice()) + 1;
    QString text;
    // Checked before the case of one: a single chosen castle with an empty slot gives 1 == 1 and
    // reads "nothing was changed", not "1 of the 1 Castle".
    if (set.EmptySlots == positions.size())
        text = tr("No chosen castle has a creature in garrison slot %1: nothing was changed.").arg(slot);
    else if (set.EmptySlots == 1)
        text = tr("1 of the %1 has no creature in garrison slot %2: its count is left as it was.").arg(chosen).arg(slot);
    else
        text = tr("%n of the %1 have no creature in garrison slot %2: their counts are left as they were.", nullptr,
                  static_cast<int>(set.EmptySlots))
                   .arg(chosen)
                   .arg(slot);
    MessageBox::show(this, QMessageBox::Information, tr("Set for Selected"), text);
}

} // namespace kesh
