// The view's commands that change the game or open a window on it: Undo and Redo, Settings, Edit
// Any, Uncover Puzzle, the hero and castle editors and the overview.
#include "app/window/View.h"

#include <algorithm>

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QListWidget>
#include <QScreen>
#include <QTableView>

#include "app/clipboard/HeroAttributeCommands.h"
#include "app/editany/EditAnyDlg.h"
#include "app/history/History.h"
#include "app/history/HistoryCommands.h"
#include "app/overviewwindow/OverviewWindow.h"
#include "app/settings/OptionsDlg.h"
#include "app/settings/PlaceOnScreen.h"
#include "app/settings/UserSettings.h"
#include "app/window/PlayerForm.h"
#include "castle/EditCastle.h"
#include "dialogs/GameText.h"
#include "hero/EditHero.h"

namespace kesh {

void View::onSettings()
{
    OptionsDlg dialog(user_.Editor, user_.Display, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    user_.Editor = dialog.Settings();
    const bool namesRead = dialog.Display().GameText != user_.Display.GameText;
    user_.Display = dialog.Display();
    if (namesRead) {
        // The names read anew in the code page chosen, wherever they are shown.
        SetShownCodePage(user_.Display.GameText);
        if (const PlayerRecord* player = selection_.CurrentPlayer(); player != nullptr && !viewEmpty_)
            form_.ShowNames(game_, player->Index);
        if (overview_)
            overview_->Refresh();
    }
    emit settingsChanged();
}

void View::onUncoverPuzzle()
{
    if (readOnly())
        return;
    const RecordSet before{.Puzzle = game_.Puzzle()};
    const auto covered = std::count_if(before.Puzzle->begin(), before.Puzzle->end(), [](std::uint8_t piece) { return piece != PieceUncovered; });
    game_.UncoverPuzzle();
    history_->Record(tr("Uncover Puzzle"), before);
    emit commandsChanged();
    if (covered == 0)
        emit workDone(tr("Nothing was left to uncover: every piece of the puzzle is uncovered already."));
    else if (covered == 1)
        emit workDone(tr("Uncovered the last piece of the puzzle."));
    else
        emit workDone(tr("Uncovered %n pieces of the puzzle.", nullptr, static_cast<int>(covered)));
}

void View::onUndo()
{
    // An amount typed and not yet taken in is the latest change: it is the one undone.
    commitAmounts();
    history_->undo();
}

void View::onRedo()
{
    commitAmounts();
    history_->redo();
}

HistoryCommands View::historyCommands(QObject* owner)
{
    const HistoryCommands commands = MakeHistoryCommands(*history_, owner);
    connect(commands.Undo, &QAction::triggered, this, &View::onUndo);
    connect(commands.Redo, &QAction::triggered, this, &View::onRedo);
    return commands;
}

void View::editHero(std::size_t position, QWidget* parent)
{
    if (position >= game_.Heroes().size() || readOnly())
        return;
    const RecordSet before{.Heroes = {game_.Heroes()[position]}};
    if (EditHero(game_, position, user_.Editor, parent).Changed)
        history_->Record(tr("Edit Hero %1").arg(GameText(TextOf(game_.Heroes()[position].Name))), before);
    emit commandsChanged();
}

void View::editCastle(std::size_t position, QWidget* parent)
{
    if (!game_.IsParsed() || position >= game_.Castles().size() || readOnly())
        return;
    const RecordSet before{.Castles = {game_.Castles()[position]}};
    const EditOutcome outcome = EditCastle(game_, position, user_.Editor, parent);
    if (outcome.ListTextChanged && selection_.CurrentPlayer() != nullptr)
        form_.FillPlayerLists(game_, *selection_.CurrentPlayer());
    if (outcome.Changed) {
        history_->Record(tr("Edit Castle %1").arg(GameText(TextOf(game_.Castles()[position].Name))), before);
        emit commandsChanged();
    }
}

void View::onEditAny()
{
    if (readOnly())
        return;
    EditAnyDlg dialog(game_, window());
    connect(&dialog, &EditAnyDlg::heroChosen, this, [this, &dialog](std::size_t position) { editHero(position, &dialog); });
    connect(&dialog, &EditAnyDlg::castleChosen, this, [this, &dialog](std::size_t position) { editCastle(position, &dialog); });
    // The window's Undo and Redo keys work in the dialog too, and its lists show what they put back.
    const HistoryCommands commands = historyCommands(&dialog);
    dialog.addActions({commands.Undo, commands.Redo});
    heroAttributes_->Attach(dialog.List(), [&dialog] { return dialog.ChosenHero(); });
    connect(history_, &History::recordsPut, &dialog, &EditAnyDlg::Refill);
    dialog.exec();
}

void View::onOverview()
{
    if (!game_.IsParsed())
        return;
    if (!overview_) {
        overview_ = new OverviewWindow(game_, user_.Editor, window());
        overview_->setAttribute(Qt::WA_DeleteOnClose);
        connect(overview_, &OverviewWindow::heroChosen, this, [this](std::size_t position) { editHero(position, overview_); });
        connect(overview_, &OverviewWindow::castleChosen, this, [this](std::size_t position) { editCastle(position, overview_); });
        connect(overview_, &OverviewWindow::changeChosen, this, &View::makeChange);
        connect(overview_, &OverviewWindow::closing, this, &View::KeepWindowPlaces);
        connect(history_, &History::changed, overview_, &OverviewWindow::Refresh);
        // The window's Undo and Redo keys work beside it too.
        const HistoryCommands commands = historyCommands(overview_);
        overview_->addActions({commands.Undo, commands.Redo});
        OverviewWindow* overview = overview_;
        heroAttributes_->Attach(overview->Table(OverviewTable::Heroes), [overview] { return overview->CurrentHero(); });
        placeOverview();
    }
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

void View::placeOverview()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    if (const auto place = RememberedPlace(user_.Windows.Overview, screens)) {
        overview_->setGeometry(*place);
        return;
    }
    const QWidget* main = window();
    // Its frame is not known before it shows: the main window's, from the same window manager.
    const QSize decorated = main->frameGeometry().size() - main->size();
    // The least size its layout allows, which it takes once shown.
    overview_->layout()->activate();
    const QSize least = overview_->minimumSize().expandedTo(overview_->minimumSizeHint()) + decorated;
    const QRect beside = PlaceBeside(main->frameGeometry(), overview_->size() + decorated, least.width(), main->screen()->availableGeometry());
    overview_->move(beside.topLeft());
    overview_->resize(beside.size() - decorated);
}

void View::KeepWindowPlaces()
{
    if (!overview_ || !overview_->isVisible())
        return;
    const WindowRect place = ToWindowRect(overview_->geometry());
    if (place == user_.Windows.Overview)
        return;
    user_.Windows.Overview = place;
    emit settingsChanged();
}

void View::makeChange(const QString& name, const RecordSet& after)
{
    if (readOnly())
        return;
    // Showing the records put back would drop amounts typed and not yet taken in.
    commitAmounts();
    history_->Replace(name, after);
    emit commandsChanged();
}

} // namespace kesh
