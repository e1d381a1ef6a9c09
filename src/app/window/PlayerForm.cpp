/*
 * Builds a form that shows one player of a game and reports what the user does as signals; the
 * game itself is only read here. ShowPlayer fills the names and lists through ShowNames and
 * FillPlayerLists, then the amounts through ShowAmounts and setFieldTexts. heroPositions_ and
 * castlePositions_ run parallel to the list lines and turn a chosen line into a record position.
 * writing_ keeps bulk writes to the fields from being reported as edits, and editable_ carries the
 * last EnableControls choice into the next fill. Call EnableControls before filling, as the fill
 * then switches off empty lists.
 */
#include "app/window/PlayerForm.h"

#include <limits>
#include <string_view>
#include <vector>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "app/window/PlayerSelection.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/ElidedText.h"
#include "dialogs/FieldWidth.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/InvalidField.h"
#include "dialogs/ListLines.h"
#include "dialogs/ReadableColour.h"
#include "dialogs/ReturnKey.h"
#include "dialogs/TitleFont.h"
#include "game/CastleType.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

// The record position of the list's selected line, or of its first line when none is selected.
std::optional<std::size_t> SelectedPosition(const QListWidget* list, const std::vector<std::size_t>& positions)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const int line = selected.isEmpty() ? 0 : list->row(selected.first());
    if (line < 0 || static_cast<std::size_t>(line) >= positions.size())
        return std::nullopt;
    return positions[static_cast<std::size_t>(line)];
}

// A long entry shows whole in the opened list, and as the closed list's tooltip.
void ShowEntriesWhole(QComboBox* list)
{
    QAbstractItemView* entries = list->view();
    const QFontMetrics metrics(entries->font());
    int widest = 0;
    for (int k = 0; k < list->count(); ++k)
        widest = qMax(widest, metrics.horizontalAdvance(list->itemText(k) + QStringLiteral("  ")));
    entries->setMinimumWidth(widest + 2 * entries->frameWidth() + entries->verticalScrollBar()->sizeHint().width());

    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect shown = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const QString current = list->currentText();
    // Measured against the part of the closed list that holds text: a 180 pixel name in a 150
    // pixel field gets a tooltip, a 120 pixel one clears any earlier tooltip. The current entry
    // must be set before this runs.
    list->setToolTip(list->fontMetrics().horizontalAdvance(current) > shown.width() ? current : QString());
}

// Where a castle line's type starts, and the list's width that shows it whole: room for a name
// as long as a record holds, in average letters, and for the widest type name.
struct CastleLineRoom {
    int TabStop;
    int Width;
};

CastleLineRoom CastleLines(const QWidget* form, int leastTabStop, int leastWidth)
{
    const QFontMetrics metrics(form->font());
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    // One n less than RecordNameSize, plus a space so that a name of that width does not touch the
    // type. The caller's least tab stop wins when the font makes this smaller.
    const int tabStop = qMax(leastTabStop, metrics.horizontalAdvance(QString(RecordNameSize - 1, QLatin1Char('n'))) + space);
    int widestType = metrics.horizontalAdvance(GameWord("CastleType", CastleTypeName(static_cast<CastleType>(CastleTypeCount))));
    for (const std::string_view type : CastleTypeNames)
        widestType = qMax(widestType, metrics.horizontalAdvance(GameWord("CastleType", type)));
    const QStyle* style = form->style();
    // The item's text margins, the list's frame and a vertical scroll bar, should one be needed.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth)
        + style->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For example, a tab stop of 100, a widest type of 60, margins of 25 and a space of 4 make 189
    // pixels, which is used unless leastWidth is greater.
    return {tabStop, qMax(leastWidth, tabStop + widestType + margins + space)};
}

} // namespace

PlayerForm::PlayerForm(const EditorSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
{
    buildForm();
    ShowAmounts(ResourceSet{});
    EnableControls(false);
}

void PlayerForm::buildForm()
{
    const DialogUnits units(font());

    const QFont bold = TitleFont(12);
    const auto makeText = [&](const char* name, QSize size) {
        auto* text = new QLabel(this);
        text->setObjectName(QLatin1String(name));
        text->setTextFormat(Qt::PlainText);
        text->setFont(bold);
        text->setAutoFillBackground(true);
        text->setFixedSize(size);
        return text;
    };
    titleText_ = makeText("titleText", units.Size(73, 11));
    scenarioNameText_ = makeText("scenarioNameText", units.Size(73, 11));
    scenarioText_ = makeText("scenarioText", units.Size(125, 45));
    scenarioText_->setWordWrap(true);
    scenarioText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colourTitles();

    playerList_ = new QComboBox(this);
    playerList_->setObjectName(QStringLiteral("playerList"));
    playerList_->setFixedWidth(units.X(74));
    auto* playerLabel = new QLabel(tr("Current &Player"), this);
    playerLabel->setBuddy(playerList_);

    auto* names = new QGridLayout;
    names->addWidget(playerLabel, 0, 0, Qt::AlignRight);
    names->addWidget(playerList_, 0, 1);
    names->addWidget(new QLabel(tr("Save Game Name"), this), 1, 0, Qt::AlignRight);
    names->addWidget(titleText_, 1, 1);
    names->addWidget(new QLabel(tr("Scenario Name"), this), 2, 0, Qt::AlignRight);
    names->addWidget(scenarioNameText_, 2, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(names);
    top->addWidget(scenarioText_, 0, Qt::AlignTop);

    // The lists' names also reach assistive technology, which does not take them from a label.
    const auto makeList = [&](const char* name, const QString& caption, QSize size, int tabStop) {
        auto* list = new QListWidget(this);
        list->setObjectName(QLatin1String(name));
        list->setFixedSize(size);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setItemDelegate(new ListLineDelegate(tabStop, list));
        list->setAccessibleName(caption);
        return list;
    };
    const auto makeButton = [&](const char* name, const QString& caption, QSize size) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(size);
        return button;
    };
    heroList_ = makeList("heroList", tr("Player's Heroes"), units.Size(62, 69), 0);
    editHero_ = makeButton("editHero", tr("Edit &Hero"), units.Size(62, 15));
    const CastleLineRoom castleLines = CastleLines(this, units.X(48), units.X(102));
    castleList_ = makeList("castleList", tr("Player's Castles"), QSize(castleLines.Width, units.Size(102, 68).height()), castleLines.TabStop);
    // The castle list may grow wider than its 102 units when names or types need it. Its button
    // follows in pixels and stays one unit narrower, as 101 is to 102.
    editCastle_ = makeButton("editCastle", tr("Edit &Castle"), QSize(castleLines.Width - units.X(1), units.Size(101, 15).height()));

    // One grid for both columns, so that the two lists and the two buttons line up.
    auto* lists = new QGridLayout;
    int column = 0;
    for (QListWidget* list : {heroList_, castleList_}) {
        auto* label = new QLabel(list->accessibleName(), this);
        label->setBuddy(list);
        lists->addWidget(label, 0, column);
        lists->addWidget(list, 1, column, Qt::AlignTop);
        ++column;
    }
    lists->addWidget(editHero_, 2, 0, Qt::AlignTop);
    lists->addWidget(editCastle_, 2, 1, Qt::AlignTop);
    lists->setRowStretch(3, 1);

    auto* group = new QGroupBox(tr("Player Resources"), this);
    auto* rows = new QGridLayout(group);
    for (int row = 0; row < static_cast<int>(ResourceRows.size()); ++row) {
        const ResourceRow& resource = ResourceRows[static_cast<std::size_t>(row)];
        // Rows follow ResourceRows on screen, but the controls are kept under the resource's own
        // number, the index that FieldTexts, ShowAmounts and Field use.
        ResourceControls& controls = resources_[static_cast<std::size_t>(resource.Kind)];
        const QString name = QLatin1String(resource.Name);
        controls.Edit = new QLineEdit(group);
        controls.Edit->setObjectName(name + QStringLiteral("Edit"));
        controls.Edit->setFixedHeight(units.Size(43, 12).height());
        FitField(controls.Edit, QString::number(std::numeric_limits<std::int32_t>::min()), units.X(43));
        // A path dropped on the window opens that game; it is not typed into a field.
        controls.Edit->setAcceptDrops(false);
        controls.Max = new QPushButton(tr("M"), group);
        controls.Max->setObjectName(name + QStringLiteral("Max"));
        controls.Max->setFixedSize(units.Size(10, 10));
        PressOnReturn(controls.Max);
        auto* label = new QLabel(tr(resource.Caption), group);
        controls.Name = label->text().remove(QLatin1Char('&'));
        describeMax(controls);
        label->setBuddy(controls.Edit);
        rows->addWidget(label, row, 0);
        rows->addWidget(controls.Edit, row, 1);
        rows->addWidget(controls.Max, row, 2);

        // textChanged also fires for setText, so writing_ is tested to tell the form's own filling
        // from typing or a press of Max.
        connect(controls.Edit, &QLineEdit::textChanged, this, [this] {
            if (!writing_)
                emit amountsEdited();
        });
        connect(controls.Edit, &QLineEdit::editingFinished, this, [this, kind = resource.Kind] { emit amountDone(static_cast<std::size_t>(kind)); });
        // The new text first sets off amountsEdited, if it differs, and amountDone follows, the
        // same order as typing and then leaving the field. Next moves the toggle on, so the button
        // is described again afterwards.
        connect(controls.Max, &QPushButton::clicked, this, [this, &controls, kind = resource.Kind] {
            controls.Edit->setText(QString::number(controls.Toggle.Next(settings_.MaxResource, settings_.MinResource)));
            describeMax(controls);
            emit amountDone(static_cast<std::size_t>(kind));
        });
    }

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(lists);
    bottom->addWidget(group, 0, Qt::AlignTop);

    auto* form = new QVBoxLayout(this);
    form->addLayout(top);
    form->addLayout(bottom);

    // setTabOrder links pairs, so previous carries the chain: player list, heroes, Edit Hero,
    // castles, Edit Castle, then field and Max of each resource in screen order.
    QWidget* previous = playerList_;
    for (QWidget* next : {static_cast<QWidget*>(heroList_), static_cast<QWidget*>(editHero_), static_cast<QWidget*>(castleList_),
                          static_cast<QWidget*>(editCastle_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (const ResourceRow& resource : ResourceRows) {
        const ResourceControls& controls = resources_[static_cast<std::size_t>(resource.Kind)];
        for (QWidget* next : {static_cast<QWidget*>(controls.Edit), static_cast<QWidget*>(controls.Max)}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }

    // The index is -1 when nothing is current; turned into std::size_t it would become a huge
    // position, so it is not reported.
    connect(playerList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit playerChosen(static_cast<std::size_t>(index));
    });
    // One handler for the button, a double-click and Return. With no line selected ChosenHero
    // gives the first hero, and with no heroes nothing is emitted.
    const auto editHero = [this] {
        if (const auto position = ChosenHero())
            emit heroChosen(*position);
    };
    const auto editCastle = [this] {
        if (const auto position = SelectedPosition(castleList_, castlePositions_))
            emit castleChosen(*position);
    };
    for (QPushButton* button : {editHero_, editCastle_})
        PressOnReturn(button);
    // Return on a line opens its editor, as a double-click does.
    OnReturn(heroList_, editHero);
    OnReturn(castleList_, editCastle);
    connect(editHero_, &QPushButton::clicked, this, editHero);
    connect(heroList_, &QListWidget::itemDoubleClicked, this, editHero);
    connect(editCastle_, &QPushButton::clicked, this, editCastle);
    connect(castleList_, &QListWidget::itemDoubleClicked, this, editCastle);
}

// position indexes Players() unchecked, so the caller keeps it in range. ShowNames alone refreshes
// the names and lists and leaves the amounts as typed.
void PlayerForm::ShowPlayer(const GameData& game, std::size_t position)
{
    ShowNames(game, position);
    ShowAmounts(game.Players()[position].Resources);
}

void PlayerForm::ShowNames(const GameData& game, std::size_t position)
{
    FillPlayerLists(game, game.Players()[position]);
    playerList_->setEnabled(game.IsParsed());
    {
        // clear and the first addItem both move the current index, and each move would be emitted
        // as playerChosen while the list is half filled. Blocking lasts to the end of these
        // braces, over setCurrentIndex too.
        const QSignalBlocker blocker(playerList_);
        playerList_->clear();
        for (std::int32_t k = 0; k < game.NamedPlayerCount(); ++k)
            playerList_->addItem(tr("Player %1 - ").arg(k + 1) + GameText(game.PlayerNames()[static_cast<std::size_t>(k)]));
        playerList_->setCurrentIndex(static_cast<int>(position));
    }
    ShowEntriesWhole(playerList_);
    ShowElided(titleText_, GameText(game.Title()));
    ShowElided(scenarioNameText_, GameText(game.ScenarioName()));
    ShowElided(scenarioText_, GameText(game.ScenarioText()));
}

void PlayerForm::FillPlayerLists(const GameData& game, const PlayerRecord& player)
{
    heroList_->clear();
    castleList_->clear();
    // Taken afresh with the lists, so that line n stands for entry n. The names below are asked
    // for by that same n, not by the record position.
    heroPositions_ = player.HeroPositions();
    castlePositions_ = player.CastlePositions();

    const std::size_t heroes = heroPositions_.size();
    for (std::size_t i = 0; i < heroes; ++i)
        heroList_->addItem(GameText(HeroName(game, player, i)));
    // The two lists are on whenever they hold a line, their buttons only when editing is allowed
    // as well, so a game shown without editing can still be browsed.
    heroList_->setEnabled(heroes != 0);
    editHero_->setEnabled(heroes != 0 && editable_);

    const std::size_t castles = castlePositions_.size();
    for (std::size_t i = 0; i < castles; ++i)
        castleList_->addItem(GameText(CastleName(game, player, i)) + QLatin1Char('\t') + GameWord("CastleType", CastleTypeName(game, player, i)));
    castleList_->setEnabled(castles != 0);
    editCastle_->setEnabled(castles != 0 && editable_);
}

void PlayerForm::Clear()
{
    {
        const QSignalBlocker blocker(playerList_);
        playerList_->clear();
    }
    playerList_->setEnabled(false);
    heroList_->clear();
    castleList_->clear();
    heroPositions_.clear();
    castlePositions_.clear();
    for (QLabel* text : {titleText_, scenarioNameText_, scenarioText_})
        ShowElided(text, QString());
    std::array<QString, ResourceKinds> blank;
    blank.fill(QStringLiteral(" "));
    setFieldTexts(blank);
    MarkInvalid(std::nullopt);
    // MarkInvalid reports only a change of the marked field, so with none marked it stays silent.
    // This clears the status text in that case too.
    emit statusText(QString());
}

// on with editable enables everything; on without it leaves the lists usable for looking and the
// buttons and fields off; with on false all are off. editable is remembered in each case, for
// FillPlayerLists.
void PlayerForm::EnableControls(bool on, bool editable)
{
    for (QWidget* control : {static_cast<QWidget*>(playerList_), static_cast<QWidget*>(heroList_), static_cast<QWidget*>(castleList_)})
        control->setEnabled(on);
    editable_ = editable;
    const bool edits = on && editable;
    editHero_->setEnabled(edits);
    editCastle_->setEnabled(edits);
    for (ResourceControls& controls : resources_) {
        controls.Edit->setEnabled(edits);
        controls.Max->setEnabled(edits);
    }
}

// Describes what the next press will do, such as Set Wood to its maximum, so it has to run again
// after each Toggle.Next.
void PlayerForm::describeMax(ResourceControls& controls)
{
    const QString what = controls.Toggle.MaximumNext() ? tr("Set %1 to its maximum") : tr("Set %1 to its minimum");
    controls.Max->setAccessibleName(what.arg(controls.Name));
    controls.Max->setToolTip(what.arg(controls.Name));
}

std::array<QString, ResourceKinds> PlayerForm::FieldTexts() const
{
    std::array<QString, ResourceKinds> texts;
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        texts[i] = resources_[i].Edit->text();
    return texts;
}

void PlayerForm::setFieldTexts(const std::array<QString, ResourceKinds>& texts)
{
    // setText emits textChanged before it returns. Unmuted, a listener would hear of an edit while
    // the later fields still hold the previous amounts.
    writing_ = true;
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        resources_[i].Edit->setText(texts[i]);
    writing_ = false;
}

void PlayerForm::ShowAmounts(const ResourceSet& amounts)
{
    std::array<QString, ResourceKinds> texts;
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        texts[i] = QString::number(amounts[static_cast<Resource>(i)]);
    setFieldTexts(texts);
    MarkInvalid(std::nullopt);
}

// Rewrites each readable field as the plain number it stands for, so text that reads as 7 ends up
// as 7 whatever its spelling. Unreadable text stays as typed.
void PlayerForm::ShowStoredAmounts()
{
    writing_ = true;
    for (ResourceControls& controls : resources_) {
        if (const auto amount = ReadAmount(controls.Edit->text()))
            controls.Edit->setText(QString::number(*amount));
    }
    writing_ = false;
}

void PlayerForm::MarkInvalid(std::optional<Resource> resource)
{
    QLineEdit* field = resource ? resources_[static_cast<std::size_t>(*resource)].Edit : nullptr;
    // Marking the same field again, or clearing when none is marked, changes nothing and sends no
    // status text. Otherwise the old mark goes before the new one is set, so at most one field is
    // marked.
    if (field == marked_)
        return;
    if (marked_ != nullptr)
        kesh::MarkInvalid(marked_, false);
    if (field != nullptr)
        kesh::MarkInvalid(field, true);
    marked_ = field;
    emit statusText(field != nullptr ? tr("Please enter an integer.") : QString());
}

QLineEdit* PlayerForm::Field(Resource resource) const
{
    return resources_[static_cast<std::size_t>(resource)].Edit;
}

// A record position, not a line number, with the first hero standing in when none is selected.
// Frame's copy and paste commands ask here for the hero to work on.
std::optional<std::size_t> PlayerForm::ChosenHero() const
{
    return SelectedPosition(heroList_, heroPositions_);
}

void PlayerForm::colourTitles()
{
    // Dark blue where it reads on the theme's background.
    QPalette titles = palette();
    // Worked out from the form's own palette each time, so that a new theme starts from its own
    // colours and not from the last adjusted one.
    titles.setColor(QPalette::WindowText, ReadableColour(QColor(0, 0, 64), titles));
    for (QLabel* text : {titleText_, scenarioNameText_, scenarioText_})
        text->setPalette(titles);
}

// Watches events and passes each on to QWidget. The null check covers a palette change that comes
// before the labels are made.
bool PlayerForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    // The desktop's theme changed, or the window's palette did.
    if (event->type() == QEvent::PaletteChange && titleText_ != nullptr)
        colourTitles();
    return QWidget::event(event);
}

} // namespace kesh
