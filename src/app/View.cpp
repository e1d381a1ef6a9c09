/*
 * Shows one player of an opened savegame in a form and carries out the window's commands on the
 * shared game_. Opening by dialog, path or command line ends in showOpened(), which leads through
 * SelectPlayer() to showPlayer(). A typed amount goes from textChanged through checkResources()
 * and readAmounts() into amounts_ and on to game_; writeAmounts() goes the other way, with
 * writing_ set to hold that path back. While viewEmpty_ is set, the fields belong to no player and
 * are not read into the game. A game that is open has to pass CloseGame() before the next one is
 * opened.
 */
#include "app/View.h"

#include <limits>
#include <optional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "app/AboutDlg.h"
#include "app/DialogUnits.h"
#include "app/EditAnyDlg.h"
#include "app/ExportGame.h"
#include "app/HeroClipboard.h"
#include "app/ListLines.h"
#include "app/OptionsDlg.h"
#include "app/OverviewWindow.h"
#include "app/PasteAttributesDlg.h"
#include "castle/EditCastle.h"
#include "dialogs/ElidedText.h"
#include "dialogs/FieldWidth.h"
#include "dialogs/FileDialog.h"
#include "dialogs/GameText.h"
#include "dialogs/Help.h"
#include "dialogs/InvalidField.h"
#include "dialogs/MessageBox.h"
#include "dialogs/TitleFont.h"
#include "hero/EditHero.h"
#include "savegame/FileKind.h"

namespace kesh {

namespace {

QStringList OpenFilterList()
{
    QStringList filters;
    for (const OpenFilter& filter : OpenFilters)
        filters << GameText(filter.Label);
    return filters;
}

std::string FileName(const QString& path)
{
    // Uses Qt's encoding for file names, which the overload below reverses, so a path names the
    // same file on its way into game_ and back.
    return QFile::encodeName(path).toStdString();
}

QString FileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The record position of the list's selected line, or of its first line when none is selected.
std::optional<std::size_t> SelectedPosition(const QListWidget* list, const std::vector<std::size_t>& positions)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const int line = selected.isEmpty() ? 0 : list->row(selected.first());
    // In an empty list the line falls back to 0, which is not below a size of 0, so nothing is
    // chosen. With positions 4 and 9, the second line gives 9.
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
    // The frame on both sides and the scroll bar take their room from the same width, so they are
    // added to the widest text.
    entries->setMinimumWidth(widest + 2 * entries->frameWidth() + entries->verticalScrollBar()->sizeHint().width());

    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect shown = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const QString current = list->currentText();
    // Only a text wider than the closed list's text area needs the tooltip; an empty string
    // removes the one left by an earlier entry.
    list->setToolTip(list->fontMetrics().horizontalAdvance(current) > shown.width() ? current : QString());
}

} // namespace

View::View(GameData& game, QWidget* parent)
    : QWidget(parent)
    , game_(game)
{
    // The widgets have to exist before the next two calls touch them. No game is open yet, so the
    // controls start disabled.
    buildForm();
    writeAmounts();
    EnableControls(false);
}

void View::buildForm()
{
    const DialogUnits units(font());

    const QFont bold = TitleFont(12);
    QPalette darkBlue = palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 64));
    const auto makeText = [&](const char* name, QSize size) {
        auto* text = new QLabel(this);
        text->setObjectName(QLatin1String(name));
        // Names and descriptions come from the game file. Left to itself, a QLabel would take text
        // that looks like markup for rich text.
        text->setTextFormat(Qt::PlainText);
        text->setFont(bold);
        text->setPalette(darkBlue);
        text->setAutoFillBackground(true);
        text->setFixedSize(size);
        return text;
    };
    titleText_ = makeText("titleText", units.Size(73, 11));
    scenarioNameText_ = makeText("scenarioNameText", units.Size(73, 11));
    scenarioText_ = makeText("scenarioText", units.Size(125, 45));
    scenarioText_->setWordWrap(true);
    scenarioText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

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
    castleList_ = makeList("castleList", tr("Player's Castles"), units.Size(102, 68), units.X(48));
    editCastle_ = makeButton("editCastle", tr("Edit &Castle"), units.Size(101, 15));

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
    // Row 3 is empty and takes all the spare height, so that the lists and their buttons stay
    // together at the top.
    lists->setRowStretch(3, 1);

    auto* group = new QGroupBox(tr("Player Resources"), this);
    auto* rows = new QGridLayout(group);
    for (int row = 0; row < static_cast<int>(ResourceRows.size()); ++row) {
        const ResourceRow& resource = ResourceRows[static_cast<std::size_t>(row)];
        // The rows follow ResourceRows, but resources_ is indexed by the resource's value.
        // fieldTexts(), readAmounts() and writeAmounts() rely on that index to match fields with
        // amounts.
        ResourceControls& controls = resources_[static_cast<std::size_t>(resource.Kind)];
        const QString name = QLatin1String(resource.Name);
        controls.Edit = new QLineEdit(group);
        controls.Edit->setObjectName(name + QStringLiteral("Edit"));
        controls.Edit->setFixedHeight(units.Size(43, 12).height());
        // The lowest 32-bit number, "-2147483648", is the longest text an amount can have, at 11
        // characters.
        FitField(controls.Edit, QString::number(std::numeric_limits<std::int32_t>::min()), units.X(43));
        // A path dropped on the window opens that game; it is not typed into a field.
        controls.Edit->setAcceptDrops(false);
        controls.Max = new QPushButton(tr("M"), group);
        controls.Max->setObjectName(name + QStringLiteral("Max"));
        controls.Max->setFixedSize(units.Size(10, 10));
        // A click on the button leaves the focus where it was, and Tab goes from one amount to the
        // next without stopping here.
        controls.Max->setFocusPolicy(Qt::NoFocus);
        auto* label = new QLabel(tr(resource.Caption), group);
        label->setBuddy(controls.Edit);
        rows->addWidget(label, row, 0);
        rows->addWidget(controls.Edit, row, 1);
        rows->addWidget(controls.Max, row, 2);

        connect(controls.Edit, &QLineEdit::textChanged, this, &View::checkResources);
        // The captured reference names an element of resources_ itself, not a copy made for this
        // loop. setText() raises textChanged, so the new amount is checked just like a typed one.
        connect(controls.Max, &QPushButton::clicked, this, [this, &controls] {
            controls.Edit->setText(QString::number(controls.Toggle.Next(game_.Settings.MaxResource, game_.Settings.MinResource)));
        });
    }

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(lists);
    bottom->addWidget(group, 0, Qt::AlignTop);

    auto* form = new QVBoxLayout(this);
    form->addLayout(top);
    form->addLayout(bottom);

    // Each call links two neighbours, so `previous` has to run on from the first loop into the
    // second; otherwise the amounts would not follow the castle button.
    QWidget* previous = playerList_;
    for (QWidget* next : {static_cast<QWidget*>(heroList_), static_cast<QWidget*>(editHero_), static_cast<QWidget*>(castleList_),
                          static_cast<QWidget*>(editCastle_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (const ResourceRow& resource : ResourceRows) {
        QWidget* next = resources_[static_cast<std::size_t>(resource.Kind)].Edit;
        setTabOrder(previous, next);
        previous = next;
    }

    connect(playerList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box without a current entry reports -1, which would turn into a huge position
        // when cast.
        if (index >= 0)
            SelectPlayer(static_cast<std::size_t>(index));
    });
    // The selection is looked up when the action runs, not when it is connected, so the button and
    // the double click both use the player and line shown at that moment.
    const auto editHero = [this] {
        if (const PlayerRecord* player = game_.CurrentPlayer())
            if (const auto position = SelectedPosition(heroList_, player->HeroPositions()))
                onEditHero(*position);
    };
    const auto editCastle = [this] {
        if (const PlayerRecord* player = game_.CurrentPlayer())
            if (const auto position = SelectedPosition(castleList_, player->CastlePositions()))
                onEditCastle(*position);
    };
    connect(editHero_, &QPushButton::clicked, this, editHero);
    AddHeroClipboardActions(heroList_, [this]() -> std::optional<std::size_t> {
        if (const PlayerRecord* player = game_.CurrentPlayer())
            return SelectedPosition(heroList_, player->HeroPositions());
        return std::nullopt;
    });
    connect(heroList_, &QListWidget::itemDoubleClicked, this, editHero);
    connect(editCastle_, &QPushButton::clicked, this, editCastle);
    connect(castleList_, &QListWidget::itemDoubleClicked, this, editCastle);
}

void View::OnInitialUpdate(const QString& commandLinePath)
{
    // Neither branch closes a game or clears the view first, as OpenFile() and onOpen() do; this
    // expects that no game is open.
    if (commandLinePath.isEmpty())
        openWithDialog();
    else
        showOpened(game_.OpenPath(FileName(commandLinePath)));
}

void View::OpenFile(const QString& path)
{
    if (!CloseGame())
        return;
    // CloseGame() returns early, without clearing, when no game is open. This call covers that
    // case, such as the amounts the constructor wrote.
    ClearView();
    openChosen(path);
}

void View::openWithDialog()
{
    const QString path = fileDialog()->getOpenFileName(window(), tr("Open"), FileName(game_.GameFolder()), OpenFilterList());
    if (path.isEmpty()) {
        EnableControls(false);
        emit commandsChanged();
        return;
    }
    openChosen(path);
}

void View::openChosen(const QString& path)
{
    game_.ChooseFile(FileName(path));
    showOpened(game_.OpenAndParse());
}

void View::showOpened(const OpenResult& result)
{
    if (!result.BackupError.empty())
        MessageBox::show(nullptr, QMessageBox::Critical, tr("Backup Error"), QString::fromLocal8Bit(result.BackupError));
    if (!result.Opened)
        MessageBox::show(window(), QMessageBox::Warning, tr("Kesh"), QString::fromLocal8Bit(result.Error));
    if (!result.KindWarning.empty())
        MessageBox::show(window(), QMessageBox::Warning, tr("Kesh"),
                         QString::fromLocal8Bit(result.KindWarning) + tr(" Kesh shows it read-only: it will not save it."));
    // This has to come before SelectPlayer(): it switches every control on, and FillPlayerLists()
    // then switches off the lists and buttons of a player without heroes or castles. The other way
    // round, empty lists would end up enabled.
    EnableControls(result.Opened);
    if (result.Opened)
        SelectPlayer(0);
    emit commandsChanged();
}

bool View::CloseGame()
{
    if (!game_.IsOpen())
        return true;
    if (game_.Dirty() && game_.Settings.ExitWithoutSaving == 0) {
        const auto answer = MessageBox::show(window(), QMessageBox::Critical, tr("Save Game File"),
                                             tr("Current Game File has not been saved! Do You want to save your Changes?"),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // Yes goes on only when save() succeeds, No goes on and drops the changes, and any other
        // answer keeps the game open.
        if (answer == QMessageBox::Yes ? !save() : answer != QMessageBox::No)
            return false;
    }
    ClearView();
    game_.Close();
    EnableControls(false);
    // The overview shows one game; it goes with it.
    if (overview_)
        overview_->close();
    emit commandsChanged();
    return true;
}

bool View::save()
{
    // Every field has to hold an integer before anything is written. readAmounts(true) shows the
    // user the first bad one, and the false result makes CloseGame() keep the game open.
    if (!game_.IsParsed() || !readAmounts(true))
        return false;

    const QString path = FileName(game_.Path());
    emit statusText(tr("Saving %1 to disk....").arg(path));
    game_.CommitResources(amounts_);
    // The fields show the amounts as stored: 99999999999 is kept as 2147483647.
    writeAmounts();
    SaveResult result = game_.WriteAll();
    if (result.Status == SaveStatus::ChangedOnDisk
        && MessageBox::show(window(), QMessageBox::Question, tr("Save Game File"),
                            QString::fromLocal8Bit(result.Message) + QLatin1Char('\n') + tr("Do you want to overwrite it with your changes?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes) {
        result = game_.WriteAll(true);
        // The other program's changes are now part of the game; show them.
        if (result.Status == SaveStatus::Saved && game_.CurrentPlayer() != nullptr)
            showPlayer(game_.CurrentPlayer()->Index);
    }
    emit commandsChanged();

    if (result.Status == SaveStatus::Saved) {
        emit statusText(tr("%1 successfully saved").arg(path));
        return true;
    }
    // Declining the overwrite shows no second message, since the user has just decided it. The
    // result is false all the same, so CloseGame() does not drop the unsaved changes.
    if (result.Status == SaveStatus::Failed)
        MessageBox::show(window(), QMessageBox::Critical, tr("Save Game File"), QString::fromLocal8Bit(result.Message));
    emit statusText(QString());
    return false;
}

void View::ClearView()
{
    // From here on checkResources(), showStoredAmounts() and SelectPlayer() pass over the fields,
    // so the blanks written below do not reach the game as amounts.
    viewEmpty_ = true;
    {
        const QSignalBlocker blocker(playerList_);
        playerList_->clear();
    }
    playerList_->setEnabled(false);
    heroList_->clear();
    castleList_->clear();
    for (QLabel* text : {titleText_, scenarioNameText_, scenarioText_})
        ShowElided(text, QString());
    writing_ = true;
    for (ResourceControls& controls : resources_)
        controls.Edit->setText(QStringLiteral(" "));
    writing_ = false;
    markInvalid(nullptr);
    emit statusText(QString());
}

void View::EnableControls(bool on)
{
    for (QWidget* control : {static_cast<QWidget*>(playerList_), static_cast<QWidget*>(heroList_), static_cast<QWidget*>(editHero_),
                             static_cast<QWidget*>(castleList_), static_cast<QWidget*>(editCastle_)})
        control->setEnabled(on);
    for (ResourceControls& controls : resources_) {
        controls.Edit->setEnabled(on);
        controls.Max->setEnabled(on);
    }
}

void View::SelectPlayer(std::size_t position)
{
    // What was typed for the player shown stays with that player.
    if (!viewEmpty_ && game_.CurrentPlayer() != nullptr) {
        // This comes before showPlayer(), which moves game_ to the other player and overwrites the
        // fields. After ClearView() the fields hold only blanks, so there is nothing to keep.
        const ResourceSet kept = TypedAmounts(fieldTexts(), game_.CurrentPlayer()->Resources);
        game_.CheckResources(kept);
        game_.CommitResources(kept);
        emit commandsChanged();
    }
    showPlayer(position);
}

void View::showPlayer(std::size_t position)
{
    // Commits nothing from the fields, unlike SelectPlayer(). save() calls it directly after an
    // overwrite, because the fields still hold the amounts from before the other program's changes
    // were taken in.
    game_.SelectPlayer(position);
    const PlayerRecord* player = game_.CurrentPlayer();
    if (player == nullptr)
        return;

    viewEmpty_ = false;
    FillPlayerLists();
    amounts_ = player->Resources;
    playerList_->setEnabled(game_.IsParsed());
    {
        // The first entry added to an empty combo box becomes the current one. Without the
        // blocker, choosing "Player 3" would report index 0 during the refill and switch back to
        // the first player.
        const QSignalBlocker blocker(playerList_);
        playerList_->clear();
        for (std::int32_t k = 0; k < game_.NamedPlayerCount(); ++k)
            playerList_->addItem(tr("Player %1 - ").arg(k + 1) + GameText(game_.PlayerNames()[static_cast<std::size_t>(k)]));
        playerList_->setCurrentIndex(static_cast<int>(position));
    }
    ShowEntriesWhole(playerList_);
    ShowElided(titleText_, GameText(game_.Title()));
    ShowElided(scenarioNameText_, GameText(game_.ScenarioName()));
    ShowElided(scenarioText_, GameText(game_.ScenarioText()));
    writeAmounts();
}

void View::FillPlayerLists()
{
    heroList_->clear();
    castleList_->clear();
    const PlayerRecord* player = game_.CurrentPlayer();
    if (player == nullptr)
        return;

    const std::size_t heroes = player->HeroPositions().size();
    // Line i stands for entry i of HeroPositions(), and SelectedPosition() turns a line back into
    // a record position by that order. Sorting or skipping lines here would open the wrong hero;
    // the castles below follow the same rule.
    for (std::size_t i = 0; i < heroes; ++i)
        heroList_->addItem(GameText(game_.HeroName(*player, i)));
    heroList_->setEnabled(heroes != 0);
    editHero_->setEnabled(heroes != 0);

    const std::size_t castles = player->CastlePositions().size();
    // The tab separates the two columns for the list's delegate, which was given a tab stop for
    // this list.
    for (std::size_t i = 0; i < castles; ++i)
        castleList_->addItem(GameText(game_.CastleName(*player, i)) + QLatin1Char('\t') + GameText(game_.CastleTypeName(*player, i)));
    castleList_->setEnabled(castles != 0);
    editCastle_->setEnabled(castles != 0);
}

std::array<QString, ResourceKinds> View::fieldTexts() const
{
    std::array<QString, ResourceKinds> texts;
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        texts[i] = resources_[i].Edit->text();
    return texts;
}

bool View::readAmounts(bool report)
{
    // Reading stops at the first bad field in ResourceReadOrder. With Gold "500" and Gems "x",
    // amounts_ takes 500 for Gold, Gems is marked, and Gems and the resources after it keep their
    // earlier amounts.
    const std::optional<Resource> bad = ReadAmounts(fieldTexts(), amounts_);
    QLineEdit* field = bad ? resources_[static_cast<std::size_t>(*bad)].Edit : nullptr;
    markInvalid(field);
    if (field != nullptr && report)
        ShowInvalidField(window(), {field, tr("Please enter an integer.")});
    return field == nullptr;
}

void View::writeAmounts()
{
    // Without this flag the first setText() would run checkResources(), which reads the old texts
    // of the remaining fields into amounts_, over the very amounts still to be written.
    writing_ = true;
    for (std::size_t i = 0; i < ResourceKinds; ++i)
        resources_[i].Edit->setText(QString::number(amounts_[static_cast<Resource>(i)]));
    writing_ = false;
    markInvalid(nullptr);
}

bool View::event(QEvent* event)
{
    // Qt sends WindowActivate to the child widgets of a window too, so the fields are brought up
    // to date whenever the user comes back to it.
    if (event->type() == QEvent::WindowActivate)
        showStoredAmounts();
    return QWidget::event(event);
}

void View::showStoredAmounts()
{
    if (viewEmpty_)
        return;
    // A field that holds no integer is left as typed, for the user to correct.
    writing_ = true;
    for (ResourceControls& controls : resources_) {
        if (const auto amount = ReadAmount(controls.Edit->text()))
            controls.Edit->setText(QString::number(*amount));
    }
    // The checks are held back until each field has its text; the single checkResources() below
    // then covers them all.
    writing_ = false;
    checkResources();
}

void View::checkResources()
{
    // Runs on every change of a field's text. Text written by the program itself or left in an
    // empty view is no input from the user.
    if (writing_ || viewEmpty_)
        return;
    readAmounts(false);
    game_.CheckResources(amounts_);
    emit commandsChanged();
}

void View::markInvalid(QLineEdit* field)
{
    // At most one field is marked at a time. Returning early also leaves the status line alone
    // while valid amounts are typed, so a message such as the one after saving is not wiped at
    // each key.
    if (field == marked_)
        return;
    if (marked_ != nullptr)
        MarkInvalid(marked_, false);
    if (field != nullptr)
        MarkInvalid(field, true);
    marked_ = field;
    emit statusText(field != nullptr ? tr("Please enter an integer.") : QString());
}

void View::onOpen()
{
    // The game is closed before the dialog appears, so cancelling the dialog leaves no game open.
    if (!CloseGame())
        return;
    ClearView();
    openWithDialog();
}

void View::onSave()
{
    save();
}

void View::onClose()
{
    CloseGame();
}

void View::onExit()
{
    // The window closes only after the game has; when the user keeps the game or saving fails,
    // both stay open.
    if (CloseGame())
        window()->close();
}

void View::onSettings()
{
    OptionsDlg dialog(game_.Settings, window());
    // A cancelled dialog changes nothing. The M buttons read these settings when clicked, so new
    // limits apply from the next click.
    if (dialog.exec() == QDialog::Accepted)
        game_.Settings = dialog.Settings();
}

void View::onUncoverPuzzle()
{
    game_.UncoverPuzzle();
    emit commandsChanged();
}

void View::onHelpIndex()
{
    ShowHelp(this);
}

void View::onHelp()
{
    ShowHelp(this, QStringLiteral("Program Operation"));
}

void View::onAbout()
{
    AboutDlg dialog(window());
    dialog.exec();
}

void View::onEditHero(std::size_t position)
{
    // The signals below go out whatever came of the dialog; gameChanged makes an open overview
    // refresh itself.
    EditHero(game_, position, window());
    emit commandsChanged();
    emit gameChanged();
}

void View::onEditCastle(std::size_t position)
{
    EditCastle(position, window());
}

void View::EditCastle(std::size_t position, QWidget* parent)
{
    if (!game_.IsParsed())
        return;
    // The namespace is needed because this method hides the free function of the same name.
    // `parent` is the window the request came from, the main one or the overview.
    const EditOutcome outcome = kesh::EditCastle(game_, position, parent);
    // Refilling clears both lists and with them the selected line, so it waits for an edit that
    // changed a text shown there.
    if (outcome.ListTextChanged)
        FillPlayerLists();
    if (outcome.Accepted) {
        emit commandsChanged();
        emit gameChanged();
    }
}

void View::CopyHeroAttributes(std::size_t position)
{
    // The position counts in all heroes of the game, not in the lines of the player's list.
    if (game_.IsParsed() && position < game_.Heroes().size())
        CopyHeroToClipboard(game_.Heroes()[position], game_.Kind());
}

void View::PasteHeroAttributes(std::size_t position, QWidget* parent)
{
    if (!game_.IsParsed() || position >= game_.Heroes().size())
        return;
    const QString title = tr("Paste Attributes");
    QString error;
    // Read before the dialog opens, so the user is not asked to choose parts of something that
    // cannot be pasted.
    const std::optional<CopiedHero> copied = HeroFromClipboard(game_.Kind(), error);
    if (!copied) {
        MessageBox::show(parent, QMessageBox::Warning, title, error);
        return;
    }
    PasteAttributesDlg dialog(GameText(TextOf(game_.Heroes()[position].Name)), parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    HeroRecord& hero = game_.Heroes()[position];
    // The paste goes into a copy, which is compared with the hero afterwards. Pasting what the
    // hero already has thus leaves the game without unsaved changes.
    HeroRecord pasted = hero;
    const std::vector<std::string> leftOut = PasteAttributes(pasted, game_.Kind(), *copied, dialog.Parts());
    if (HeroRecordsDiffer(pasted, hero)) {
        hero = pasted;
        game_.SetDirty();
        emit commandsChanged();
        emit gameChanged();
    }
    // Reported even when the hero stayed the same, since the artifacts left out may be the reason.
    if (!leftOut.empty()) {
        QStringList names;
        for (const std::string& name : leftOut)
            names << QString::fromStdString(name);
        MessageBox::show(parent, QMessageBox::Information, title,
                         tr("This kind of game does not have these artifacts, so they were left out: %1.")
                             .arg(names.join(QStringLiteral(", "))));
    }
}

QList<QAction*> View::AddHeroClipboardActions(QWidget* list, std::function<std::optional<std::size_t>()> chosen)
{
    auto* copy = new QAction(tr("Copy Attributes"), list);
    copy->setObjectName(QStringLiteral("copyAttributes"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    auto* paste = new QAction(tr("Paste Attributes..."), list);
    paste->setObjectName(QStringLiteral("pasteAttributes"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    for (QAction* action : {copy, paste}) {
        // The keys work only while the list or one of its children has the focus, so the form's
        // hero list and the overview's table can both use them.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        list->addAction(action);
    }
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    // `chosen` is copied into both handlers, because the parameter is gone by the time an action
    // runs. It is asked at that moment, and without a hero nothing happens.
    connect(copy, &QAction::triggered, this, [this, chosen] {
        if (const auto position = chosen())
            CopyHeroAttributes(*position);
    });
    connect(paste, &QAction::triggered, this, [this, chosen, list] {
        if (const auto position = chosen())
            PasteHeroAttributes(*position, list->window());
    });
    return {copy, paste};
}

void View::onEditAny()
{
    EditAnyDlg dialog(*this, game_, window());
    dialog.exec();
}

void View::onOverview()
{
    if (!game_.IsParsed())
        return;
    // An overview that is already open is reused, so the connections below are made once for each
    // window.
    if (!overview_) {
        overview_ = new OverviewWindow(game_, window());
        overview_->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &View::gameChanged, overview_, &OverviewWindow::Refresh);
        connect(overview_, &OverviewWindow::editHero, this, [this](std::size_t position) {
            EditHero(game_, position, overview_);
            emit commandsChanged();
            emit gameChanged();
        });
        // The handler below keeps a plain pointer to this window, so each table asks its own
        // window for the current hero.
        OverviewWindow* overview = overview_;
        AddHeroClipboardActions(overview->Table(OverviewTable::Heroes), [overview] { return overview->CurrentHero(); });
        connect(overview_, &OverviewWindow::editCastle, this, [this](std::size_t position) { EditCastle(position, overview_); });
    }
    overview_->show();
    // An overview opened earlier may lie behind other windows, where show() alone would not bring
    // it forward.
    overview_->raise();
    overview_->activateWindow();
}

void View::onExport()
{
    // ExportGame() gets a callback for its progress texts, which passes them on as this view's
    // statusText.
    if (game_.IsParsed())
        ExportGame(game_, window(), [this](const QString& text) { emit statusText(text); });
}

} // namespace kesh
