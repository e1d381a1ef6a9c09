#include "app/View.h"

#include <QFile>
#include <QWidget>

#include "app/AboutDlg.h"
#include "app/EditAnyDlg.h"
#include "app/OptionsDlg.h"
#include "app/PlayerForm.h"
#include "castle/EditCastle.h"
#include "dialogs/FileDialog.h"
#include "dialogs/GameText.h"
#include "dialogs/Help.h"
#include "dialogs/InvalidField.h"
#include "dialogs/MessageBox.h"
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
    return QFile::encodeName(path).toStdString();
}

QString FileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

View::View(GameData& game, PlayerForm& form, QObject* parent)
    : QObject(parent)
    , game_(game)
    , form_(form)
    , selection_(game)
{
    connect(&form_, &PlayerForm::playerChosen, this, &View::selectPlayer);
    connect(&form_, &PlayerForm::heroChosen, this, [this](std::size_t position) { editHero(position, window()); });
    connect(&form_, &PlayerForm::castleChosen, this, [this](std::size_t position) { editCastle(position, window()); });
    connect(&form_, &PlayerForm::amountsEdited, this, &View::checkResources);
    connect(&form_, &PlayerForm::activated, this, &View::showStoredAmounts);
}

QWidget* View::window() const
{
    return form_.window();
}

void View::OnInitialUpdate(const QString& commandLinePath)
{
    if (commandLinePath.isEmpty())
        openWithDialog();
    else
        showOpened(game_.OpenPath(FileName(commandLinePath)));
}

void View::OpenFile(const QString& path)
{
    if (!CloseGame())
        return;
    clearView();
    openChosen(path);
}

void View::openWithDialog()
{
    const QString path = fileDialog()->getOpenFileName(window(), tr("Open"), FileName(game_.GameFolder()), OpenFilterList());
    if (path.isEmpty()) {
        form_.EnableControls(false);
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

void View::showOpened(const Result& result)
{
    if (!result.Warning().empty())
        MessageBox::show(nullptr, QMessageBox::Critical, tr("Backup Error"), QString::fromLocal8Bit(result.Warning()));
    if (!result)
        MessageBox::show(window(), QMessageBox::Warning, tr("Kesh"), QString::fromLocal8Bit(result.Message()));
    if (result && !game_.KindWarning().empty())
        MessageBox::show(window(), QMessageBox::Warning, tr("Kesh"),
                         QString::fromLocal8Bit(game_.KindWarning()) + tr(" Kesh shows it read-only: it will not save it."));
    form_.EnableControls(result.Ok());
    if (result)
        selectPlayer(0);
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
        if (answer == QMessageBox::Yes ? !save() : answer != QMessageBox::No)
            return false;
    }
    clearView();
    game_.Close();
    selection_.Clear();
    form_.EnableControls(false);
    emit commandsChanged();
    return true;
}

bool View::save()
{
    if (!game_.IsParsed() || !readAmounts(true))
        return false;

    const QString path = FileName(game_.Path());
    emit statusText(tr("Saving %1 to disk....").arg(path));
    selection_.CommitResources(amounts_);
    // The fields show the amounts as stored: 99999999999 is kept as 2147483647.
    form_.ShowAmounts(amounts_);
    Result result = game_.WriteAll();
    if (result.What() == Result::Outcome::ChangedOnDisk
        && MessageBox::show(window(), QMessageBox::Question, tr("Save Game File"),
                            QString::fromLocal8Bit(result.Message()) + QLatin1Char('\n') + tr("Do you want to overwrite it with your changes?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes) {
        result = game_.WriteAll(true);
        // The other program's changes are now part of the game; show them.
        if (result && selection_.CurrentPlayer() != nullptr)
            showPlayer(selection_.CurrentPlayer()->Index);
    }
    // The records hold what the file holds now; so does the copy of the player shown.
    if (result)
        selection_.Refresh();
    emit commandsChanged();

    if (result) {
        emit statusText(tr("%1 successfully saved").arg(path));
        return true;
    }
    if (result.What() == Result::Outcome::Failed)
        MessageBox::show(window(), QMessageBox::Critical, tr("Save Game File"), QString::fromLocal8Bit(result.Message()));
    emit statusText(QString());
    return false;
}

void View::clearView()
{
    viewEmpty_ = true;
    form_.Clear();
}

void View::selectPlayer(std::size_t position)
{
    // What was typed for the player shown stays with that player.
    if (!viewEmpty_ && selection_.CurrentPlayer() != nullptr) {
        const ResourceSet kept = TypedAmounts(form_.FieldTexts(), selection_.CurrentPlayer()->Resources);
        selection_.CheckResources(kept);
        selection_.CommitResources(kept);
        emit commandsChanged();
    }
    showPlayer(position);
}

void View::showPlayer(std::size_t position)
{
    selection_.Select(position);
    const PlayerRecord* player = selection_.CurrentPlayer();
    if (player == nullptr)
        return;

    viewEmpty_ = false;
    amounts_ = player->Resources;
    form_.ShowPlayer(game_, player->Index);
}

bool View::readAmounts(bool report)
{
    const std::optional<Resource> bad = ReadAmounts(form_.FieldTexts(), amounts_);
    form_.MarkInvalid(bad);
    if (bad && report)
        ShowInvalidField(window(), {form_.Field(*bad), tr("Please enter an integer.")});
    return !bad;
}

void View::showStoredAmounts()
{
    if (viewEmpty_)
        return;
    form_.ShowStoredAmounts();
    checkResources();
}

void View::checkResources()
{
    if (viewEmpty_)
        return;
    readAmounts(false);
    selection_.CheckResources(amounts_);
    emit commandsChanged();
}

void View::onOpen()
{
    if (!CloseGame())
        return;
    clearView();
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
    if (CloseGame())
        window()->close();
}

void View::onSettings()
{
    OptionsDlg dialog(game_.Settings, window());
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
    ShowHelp(&form_);
}

void View::onHelp()
{
    ShowHelp(&form_, QStringLiteral("Program Operation"));
}

void View::onAbout()
{
    AboutDlg dialog(window());
    dialog.exec();
}

void View::editHero(std::size_t position, QWidget* parent)
{
    EditHero(game_, position, parent);
    emit commandsChanged();
}

void View::editCastle(std::size_t position, QWidget* parent)
{
    if (!game_.IsParsed())
        return;
    const EditOutcome outcome = EditCastle(game_, position, parent);
    if (outcome.ListTextChanged && selection_.CurrentPlayer() != nullptr)
        form_.FillPlayerLists(game_, *selection_.CurrentPlayer());
    if (outcome.Accepted)
        emit commandsChanged();
}

void View::onEditAny()
{
    EditAnyDlg dialog(game_, window());
    connect(&dialog, &EditAnyDlg::heroChosen, this, [this, &dialog](std::size_t position) { editHero(position, &dialog); });
    connect(&dialog, &EditAnyDlg::castleChosen, this, [this, &dialog](std::size_t position) { editCastle(position, &dialog); });
    dialog.exec();
}

} // namespace kesh
