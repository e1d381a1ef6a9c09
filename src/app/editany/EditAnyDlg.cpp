/*
 * Lists the game's heroes or castles under two tabs, narrows them by a typed filter and announces
 * the chosen one by signal; it changes no record itself. Each filling turns records into text
 * lines, sorts them, and stores with each line the record's position in the game's list. That
 * position, not the row, is what the signals and the hero query hand out, so sorting and filtering
 * cannot mix records up. Each filling also ends by applying the filter again, since new lines
 * start out visible.
 */
#include "app/editany/EditAnyDlg.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/ListLines.h"
#include "dialogs/ReturnKey.h"
#include "game/CastleType.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

struct Line {
    QString Text;
    // Index in the game's own hero or castle list, kept because sorting separates a line from its
    // place there.
    std::size_t Position;
};

// Alphabetical, whatever the case; lines that differ only in case keep a stable order.
void FillSorted(QListWidget* list, std::vector<Line> lines)
{
    // Compares whole lines, second part included, so equal names are ordered by owner or type. For
    // lines alike but for case, the exact comparison decides: "Anna" comes before "anna", as
    // capitals have lower codes. Identical lines keep the order of the records.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        const int order = a.Text.compare(b.Text, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.Text < b.Text;
    });
    list->clear();
    for (const Line& line : lines) {
        auto* item = new QListWidgetItem(line.Text, list);
        // Read back as an unsigned 64-bit number by the methods that turn a line into a position.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(line.Position)));
    }
}

// Where a line's second part starts, and the list's size that shows sixteen lines whole: a name as
// long as a record holds, in average letters, beside the widest castle type or as many letters
// of an owner's name.
struct ListRoom {
    int TabStop;
    QSize Size;
};

// Measures with the list's own font and style, so the size follows the user's settings. For
// example, with names 84 wide, a space of 4, a least tab stop of 75 and margins of 24, the tab
// stop is 88 and the width 88 + 84 + 4 + 24 = 200, provided no castle type is wider than 84. With
// a font height of 15 and a frame of 1, the height is 16 * 17 + 2 = 274.
ListRoom RoomForLines(const QListWidget* list, int leastTabStop)
{
    const QFontMetrics metrics(list->font());
    const QString name(RecordNameSize - 1, QLatin1Char('n'));
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    const int tabStop = qMax(leastTabStop, metrics.horizontalAdvance(name) + space);
    int second = metrics.horizontalAdvance(name);
    for (const std::string_view type : CastleTypeNames)
        second = qMax(second, metrics.horizontalAdvance(GameWord("CastleType", type)));
    const QStyle* style = list->style();
    // Room on both sides of the text, the frame on both sides, and a vertical scroll bar, so that
    // its appearance does not cover the second part.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2 * list->frameWidth()
        + style->pixelMetric(QStyle::PM_ScrollBarExtent);
    constexpr int Lines = 16;
    return {tabStop, QSize(tabStop + second + space + margins, Lines * (metrics.height() + 2) + 2 * list->frameWidth())};
}

} // namespace

EditAnyDlg::EditAnyDlg(const GameData& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , game_(game)
{
    setWindowTitle(tr("Edit Any Hero/Castle"));
    const DialogUnits units(font());

    tabs_ = new QTabBar;
    tabs_->setObjectName(QStringLiteral("tabs"));
    // The tabs' order matters: the index of this one is compared with Heroes throughout.
    tabs_->addTab(tr("Heroes"));
    tabs_->addTab(tr("Castles"));
    tabs_->setDrawBase(false);

    leftHeading_ = new QLabel;
    leftHeading_->setObjectName(QStringLiteral("leftHeading"));
    leftHeading_->setFixedWidth(units.X(50));
    rightHeading_ = new QLabel;
    rightHeading_->setObjectName(QStringLiteral("rightHeading"));
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("list"));
    const ListRoom room = RoomForLines(list_, units.X(50));
    // Takes the larger value for width and height separately: 200 by 274 against 226 by 180 gives
    // 226 by 274.
    list_->setMinimumSize(room.Size.expandedTo(units.Size(113, 94)));
    list_->setItemDelegate(new ListLineDelegate(room.TabStop, list_));
    // The list is named by its left heading, which says whose names it holds.
    leftHeading_->setBuddy(list_);

    filter_ = new QLineEdit;
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setAccessibleName(tr("Filter"));
    filter_->setPlaceholderText(tr("Part of a name, owner or type"));
    filter_->setClearButtonEnabled(true);
    auto* filterLabel = new QLabel(tr("&Filter:"));
    filterLabel->setBuddy(filter_);

    auto* page = new QFrame;
    page->setFrameShape(QFrame::StyledPanel);
    auto* pageLayout = new QGridLayout(page);
    pageLayout->addWidget(filterLabel, 0, 0);
    pageLayout->addWidget(filter_, 0, 1);
    pageLayout->addWidget(leftHeading_, 1, 0);
    pageLayout->addWidget(rightHeading_, 1, 1);
    pageLayout->addWidget(list_, 2, 0, 1, 2);
    pageLayout->setColumnStretch(1, 1);

    auto* tabbed = new QVBoxLayout;
    tabbed->setSpacing(0);
    tabbed->addWidget(tabs_);
    tabbed->addWidget(page);

    auto* edit = new QPushButton(tr("&Edit"));
    edit->setObjectName(QStringLiteral("edit"));
    // A push button in a dialog is auto-default unless told otherwise, and Return pressed
    // elsewhere could then trigger Edit.
    edit->setAutoDefault(false);
    PressOnReturn(edit);
    const DialogButtons ending = MakeDialogButtons(this, QStringLiteral("Edit Any"), tr("OK"), tr("Cancel"), Qt::Vertical);
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(units.Size(0, 32).height());
    buttons->addWidget(edit);
    buttons->addStretch();
    buttons->addWidget(ending.Box);

    // Installing the layouts on the dialog gives the widgets made without a parent their parent,
    // which then deletes them.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(tabbed, 1);
    layout->addLayout(buttons);

    // Called directly because the tab change signal is connected only below. The headings, list
    // and filter field must exist by now, as filling uses them all.
    fillHeroes();

    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab == Heroes)
            fillHeroes();
        else
            fillCastles();
        // Actions placed on the list act on heroes; disabling them under Castles also silences
        // their shortcuts.
        for (QAction* action : list_->actions())
            action->setEnabled(tab == Heroes);
    });
    connect(edit, &QPushButton::clicked, this, &EditAnyDlg::editSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &EditAnyDlg::editSelected);
    // Enter in the list edits its line, as a double click does, rather than pressing OK.
    OnReturn(list_, [this] { editSelected(); });
    // Typing narrows the list; Return then edits the line left first.
    connect(filter_, &QLineEdit::textChanged, this, &EditAnyDlg::applyFilter);
    OnReturn(filter_, [this] { editSelected(); });
}

void EditAnyDlg::setHeadings(const QString& left, const QString& right)
{
    leftHeading_->setText(left);
    rightHeading_->setText(right);
    // Assistive technology reads a list's name, not its buddy label, on some platforms.
    list_->setAccessibleName(left);
}

// Lists every hero, even one without a name; the tab character parts the name from the owner.
void EditAnyDlg::fillHeroes()
{
    setHeadings(tr("Hero Name"), tr("Player Color"));
    std::vector<Line> lines;
    const std::vector<HeroRecord>& heroes = game_.Heroes();
    for (std::size_t i = 0; i < heroes.size(); ++i)
        lines.push_back({GameText(TextOf(heroes[i].Name)) + QLatin1Char('\t') + GameText(heroes[i].Owner), i});
    FillSorted(list_, std::move(lines));
    applyFilter();
}

void EditAnyDlg::fillCastles()
{
    setHeadings(tr("Castle Name"), tr("Castle Type"));
    std::vector<Line> lines;
    const std::vector<CastleRecord>& castles = game_.Castles();
    // Castles without a name are left out, but i still counts them: for the names "A", "" and "B"
    // the lines carry positions 0 and 2.
    for (std::size_t i = 0; i < castles.size(); ++i) {
        const std::string name = TextOf(castles[i].Name);
        if (!name.empty())
            lines.push_back({GameText(name) + QLatin1Char('\t') + GameWord("CastleType", CastleTypeName(castles[i].Type)), i});
    }
    FillSorted(list_, std::move(lines));
    applyFilter();
}

// Matches anywhere in the line, so "red" finds a hero named Fred as well as those whose owner is
// Red. An empty filter is contained in every line and shows them all.
void EditAnyDlg::applyFilter()
{
    const QString text = filter_->text().trimmed();
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* line = list_->item(i);
        const bool shown = line->text().contains(text, Qt::CaseInsensitive);
        line->setHidden(!shown);
        // A hidden line is never the one edited.
        if (!shown)
            line->setSelected(false);
    }
}

void EditAnyDlg::editSelected()
{
    const QListWidgetItem* line = chosenLine();
    if (line == nullptr)
        return;
    // Copied out of the line before any signal, because Refill deletes the list's items and leaves
    // the pointer dangling.
    const auto position = static_cast<std::size_t>(line->data(Qt::UserRole).toULongLong());
    if (tabs_->currentIndex() == Heroes) {
        emit heroChosen(position);
        return;
    }
    emit castleChosen(position);
    // Runs once the directly connected slots have returned, so a name or type they changed is
    // shown and sorted anew.
    Refill();
}

// The selected line or, with none selected, the first visible one from the top; null when the list
// is empty or the filter hides everything.
const QListWidgetItem* EditAnyDlg::chosenLine() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (!selected.isEmpty())
        return selected.first();
    for (int i = 0; i < list_->count(); ++i) {
        if (!list_->item(i)->isHidden())
            return list_->item(i);
    }
    return nullptr;
}

// Gives none under Castles, where the stored number would index the wrong list. Without a
// selection it still names the first visible hero, the same one that Edit would open.
std::optional<std::size_t> EditAnyDlg::ChosenHero() const
{
    const QListWidgetItem* line = chosenLine();
    if (tabs_->currentIndex() != Heroes || line == nullptr)
        return std::nullopt;
    return static_cast<std::size_t>(line->data(Qt::UserRole).toULongLong());
}

void EditAnyDlg::Refill()
{
    const QListWidgetItem* chosen = list_->currentItem();
    // Saved by value before filling, which clears the list and deletes the chosen item. With no
    // current line it stays invalid and the loop below does not run.
    const QVariant position = chosen != nullptr ? chosen->data(Qt::UserRole) : QVariant();
    if (tabs_->currentIndex() == Heroes)
        fillHeroes();
    else
        fillCastles();
    // The same line stays chosen, wherever it now sorts.
    for (int i = 0; position.isValid() && i < list_->count(); ++i) {
        // Looks for the record, not the row or text, so a renamed castle is found again. One that
        // lost its name is no longer listed, and no line is made current.
        if (list_->item(i)->data(Qt::UserRole) == position) {
            list_->setCurrentRow(i);
            break;
        }
    }
}

} // namespace kesh
