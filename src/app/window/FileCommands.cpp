// The File menu's commands of the view, and the game read again when another program wrote it.
#include "app/window/View.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "app/export/ExportGame.h"
#include "app/failure/FailureText.h"
#include "app/history/History.h"
#include "app/settings/PlaceOnScreen.h"
#include "app/settings/UserSettings.h"
#include "app/watch/GameWatch.h"
#include "app/window/PlayerForm.h"
#include "app/window/ReviewChangesDlg.h"
#include "dialogs/FileDialog.h"
#include "dialogs/GameWords.h"
#include "dialogs/MessageBox.h"
#include "dialogs/Utf8.h"
#include "savegame/FileKind.h"
#include "savegame/PathRules.h"

namespace kesh {

namespace {

QStringList OpenFilterList()
{
    QStringList filters;
    for (const OpenFilter& filter : OpenFilters)
        filters << GameWord("FileKind", filter.Label);
    return filters;
}

std::string FileName(const QString& path)
{
    return ToUtf8(path);
}

QString FileName(const std::string& path)
{
    return FromUtf8(path);
}

} // namespace

void View::OnInitialUpdate(const QString& commandLinePath)
{
    if (commandLinePath.isEmpty())
        openWithDialog();
    else
        showOpened(game_.OpenPath(FileName(commandLinePath), OpenMode::ReadWrite, FileKind::None, user_.Handling()));
}

bool View::OpenFile(const QString& path)
{
    return openChosen(path);
}

QString View::chooseFile()
{
    return fileDialog()->getOpenFileName(window(), tr("Open"), FileName(user_.GameFolder()), OpenFilterList());
}

void View::openWithDialog()
{
    const QString path = chooseFile();
    if (path.isEmpty()) {
        form_.EnableControls(false);
        emit commandsChanged();
        return;
    }
    openChosen(path);
}

bool View::openChosen(const QString& path, FileKind kind)
{
    // The chosen game is read and checked beside the one shown, which it replaces only once it
    // opened: a failed open leaves the shown game and its changes as they were.
    user_.SetGameFolder(FolderOf(FileName(path)));
    GameData chosen;
    chosen.PrepareFile(FileName(path), kind);
    Result result = chosen.OpenAndParse(OpenMode::ReadWrite, user_.Handling());
    if (!result) {
        MessageBox::show(window(), QMessageBox::Warning, tr("Kesh"), FailureText(result.Why()));
        return false;
    }
    if (!CloseGame())
        return false;
    // Saving the game just closed may have written the very file chosen.
    if (!chosen.DiskMatches())
        result = chosen.Reload(user_.Handling());
    if (result)
        game_.TakeGame(std::move(chosen));
    return showOpened(result);
}

bool View::showOpened(const Result& result)
{
    if (result.Warning())
        MessageBox::show(nullptr, QMessageBox::Critical, tr("Backup Error"), FailureText(*result.Warning()));
    if (!result)
        MessageBox::show(window(), QMessageBox::Warning, tr("Kesh"), FailureText(result.Why()));
    if (result && readOnly()) {
        const QString openAs = tr("Open as %1").arg(GameWord("FileKind", KindName(game_.FittingKind())));
        const auto answer = MessageBox::show(window(), QMessageBox::Warning, tr("Kesh"),
                                             FailureText(*game_.KindWarning()) + tr(" Kesh shows it read-only: it will not save it."),
                                             QMessageBox::Ok | QMessageBox::Open, QMessageBox::Ok, {{QMessageBox::Open, openAs}});
        // Read and written as that kind from now on, under the name it has; should that read
        // fail, the game stays shown read-only.
        if (answer == QMessageBox::Open && openChosen(FileName(game_.Path()), game_.FittingKind()))
            return true;
    }
    form_.EnableControls(result.Ok(), !readOnly());
    if (result) {
        // Another game is held now: the views show it.
        history_->Clear();
        selectPlayer(0);
        watch_->Watch(FileName(game_.Path()));
        emit gameOpened();
    }
    emit commandsChanged();
    return result.Ok();
}

bool View::CloseGame()
{
    if (!game_.IsOpen())
        return true;
    if (IsChanged() && !readOnly() && user_.Editor.ExitWithoutSaving == 0) {
        const auto answer = MessageBox::show(window(), QMessageBox::Warning, tr("Save Game File"),
                                             tr("Current Game File has not been saved! Do You want to save your Changes?"),
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Yes ? !save() : answer != QMessageBox::No)
            return false;
    }
    watch_->Watch({});
    clearView();
    game_.Close();
    selection_.Clear();
    history_->Clear();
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
    commitAmounts();
    // The fields show the amounts as stored: 99999999999 is kept as 2147483647.
    form_.ShowAmounts(amounts_);
    Result result = game_.WriteAll();
    if (result.What() == Result::Outcome::ChangedOnDisk
        && MessageBox::show(window(), QMessageBox::Question, tr("Save Game File"),
                            FailureText(result.Why()) + QLatin1Char('\n') + tr("Do you want to write the values you changed over those in the file? The rest of the file stays as it is now."),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes) {
        result = game_.WriteAll(true);
        if (result) {
            // The other program's changes are now part of the game; show them.
            if (selection_.CurrentPlayer() != nullptr)
                showPlayer(selection_.CurrentPlayer()->Index);
            // The records hold those changes too, which the steps' copies lack: undoing a step
            // would take them back out of its records.
            history_->Clear();
        }
    }
    // The records hold what the file holds now.
    if (result)
        history_->MarkSaved();
    emit commandsChanged();

    if (result) {
        reloadFailedShown_ = false;
        emit workDone(tr("%1 successfully saved").arg(path));
        return true;
    }
    if (result.What() == Result::Outcome::Failed)
        MessageBox::show(window(), QMessageBox::Critical, tr("Save Game File"), FailureText(result.Why()));
    emit statusText(QString());
    return false;
}

void View::checkDisk()
{
    if (!game_.IsParsed())
        return;
    // An editor open on the game's records must not have them change under its hands, nor any
    // other dialog its game: look again once it is closed.
    if (game_.RecordsHeld() || QApplication::activeModalWidget() != nullptr) {
        watch_->Retry();
        return;
    }
    if (game_.DiskMatches()) {
        // The file is back as it was read: what kept it from being read again is over.
        if (reloadFailedShown_)
            emit statusText(QString());
        reloadFailedShown_ = false;
        return;
    }
    reloadFailedShown_ = false;
    const QString path = FileName(game_.Path());
    // Amounts typed and not yet taken in are unsaved changes too.
    checkResources();
    if (IsChanged()) {
        emit statusText(tr("%1 has been changed by another program. Kesh keeps your changes; Save asks before it writes over the file.").arg(path));
        return;
    }
    const Result result = game_.Reload(user_.Handling());
    if (!result) {
        emit statusText(FailureText(result.Why())
                        + tr(" Kesh keeps the game as it was read and reads it again when the file changes."));
        reloadFailedShown_ = true;
        return;
    }
    // The steps' copies of the records hold the old values: undoing one would bring them back.
    history_->Clear();
    const PlayerRecord* player = selection_.CurrentPlayer();
    const std::size_t shown = player != nullptr && static_cast<std::int32_t>(player->Index) < game_.NamedPlayerCount() ? player->Index : 0;
    showPlayer(shown);
    form_.EnableControls(true, !readOnly());
    emit commandsChanged();
    QString said = tr("%1 has been changed by another program; Kesh has reloaded it.").arg(path);
    if (!result.Warning() && !game_.KindWarning()) {
        emit workDone(said);
        return;
    }
    // A warning stays until the next message.
    if (result.Warning())
        said += QLatin1Char(' ') + FailureText(*result.Warning());
    if (game_.KindWarning())
        said += QLatin1Char(' ') + FailureText(*game_.KindWarning()) + tr(" Kesh shows it read-only: it will not save it.");
    emit statusText(said);
}

void View::onOpen()
{
    // The game shown stays until another one opened: cancelling the dialog keeps it.
    const QString path = chooseFile();
    if (!path.isEmpty())
        openChosen(path);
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

void View::onReviewChanges()
{
    // Amounts typed and not yet taken in are changes that Save would write.
    commitAmounts();
    ReviewChangesDlg dialog(game_, window());
    if (const auto size = RememberedSize(user_.Windows.ReviewChanges, window()->screen()->availableGeometry()))
        dialog.resize(*size);
    const QSize opened = dialog.size();
    dialog.exec();
    // Kept once the user resized it; till then it fits its changes each time.
    if (dialog.size() != opened && dialog.size() != QSize(user_.Windows.ReviewChanges.Width, user_.Windows.ReviewChanges.Height)) {
        user_.Windows.ReviewChanges = ToWindowRect(QRect(QPoint(), dialog.size()));
        emit settingsChanged();
    }
}

void View::onExport()
{
    // Amounts typed and not yet taken in are exported as the window shows them.
    commitAmounts();
    ExportGame(game_, window(), {[this](const QString& text) { emit statusText(text); }, [this](const QString& text) { emit workDone(text); }});
}

} // namespace kesh
