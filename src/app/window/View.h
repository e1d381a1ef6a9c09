#pragma once

#include <cstddef>

#include <QObject>
#include <QPointer>
#include <QString>

#include "app/history/HistoryCommands.h"
#include "app/window/PlayerSelection.h"
#include "savegame/GameData.h"
#include "savegame/RecordSet.h"

class QWidget;

namespace kesh {

class GameWatch;
class HeroAttributeCommands;
class History;
class OverviewWindow;
class PlayerForm;
class UserSettings;

// Carries out every command of the main window but the two bar toggles, on the game and the
// player form: opening, saving and closing the game, the settings, the editors and the help.
class View : public QObject {
    Q_OBJECT
public:
    View(GameData& game, UserSettings& user, PlayerForm& form, QObject* parent = nullptr);

    // The open game's history of changes, which Undo and Redo walk.
    History* history() const { return history_; }
    // Undo and Redo for a window beside the main one; each takes in amounts typed first.
    HistoryCommands historyCommands(QObject* owner);
    // Copy Attributes and Paste Attributes, for every list of the game's heroes.
    HeroAttributeCommands* heroAttributes() const { return heroAttributes_; }

    // The first open of the run: the file named on the command line, else the open dialog.
    void OnInitialUpdate(const QString& commandLinePath);

    // Remembers the places of the windows open beside the main one, as the user left them.
    void KeepWindowPlaces();

    // Closes the open game, asking first whether to save a changed one unless the user chose to
    // exit without saving. Returns false, leaving the game open, when the save asked for failed
    // or the question was dismissed.
    bool CloseGame();

    // Opens a file chosen outside the open dialog (dropped on the window, or a recent file), as
    // Open does: the game shown is closed, with its question, only once the file opened. Returns
    // whether it opened.
    bool OpenFile(const QString& path);

    const PlayerSelection& Selection() const { return selection_; }
    // Whether the game shown differs from its file: a step since the last save or open, or an
    // amount typed and not yet taken in.
    bool IsChanged() const;

public slots:
    void onOpen();
    void onSave();
    void onClose();
    void onExit();
    void onSettings();
    void onEditAny();
    void onUncoverPuzzle();
    void onHelpIndex();
    void onHelp();
    void onAbout();
    void onReviewChanges();
    void onExport();
    void onUndo();
    void onRedo();
    void onOverview();

signals:
    // Save, Close or Uncover Puzzle may have become available or unavailable, or the game changed
    // or came back to what its file holds.
    void commandsChanged();
    // A message for the status bar that stays until the next; an empty text brings back the idle
    // text.
    void statusText(const QString& text);
    // A message for the status bar that says what a command did; it goes after a while.
    void workDone(const QString& text);
    // A game was opened; the document names it.
    void gameOpened();
    // The user confirmed new settings, or left a window at a size to remember.
    void settingsChanged();

private:
    QWidget* window() const;
    // A game whose content fits another kind than its name is shown as read: nothing changes it.
    bool readOnly() const { return game_.KindWarning().has_value(); }
    void clearView();
    void selectPlayer(std::size_t position);
    // Shows a player's record as it is, without taking in what the fields hold.
    void showPlayer(std::size_t position);
    // The open dialog's choice; empty when it was cancelled.
    QString chooseFile();
    void openWithDialog();
    // Opens path as kind, or as its name says without one.
    bool openChosen(const QString& path, FileKind kind = FileKind::None);
    bool showOpened(const Result& result);
    bool save();
    // The fields' texts into the amounts; with report set, a bad field shows the message and
    // takes the focus. Returns false when a field is not an integer.
    bool readAmounts(bool report);
    // Save's availability check, run whenever a resource field changes.
    void checkResources();
    // Each amount typed for the player shown that differs from the stored one becomes the
    // player's, as a step of the history.
    void commitAmounts();
    void commitAmount(Resource resource);
    // Shows what Undo or Redo put in the game.
    void showPut(const RecordSet& records);
    // Each field that holds an integer shows it as it is stored; run when the window becomes
    // active again.
    void showStoredAmounts();
    // The hero or castle editor on the record at this position of the game's list, over parent.
    void editHero(std::size_t position, QWidget* parent);
    void editCastle(std::size_t position, QWidget* parent);
    // Another program may have written the open game: an unchanged game takes in what it wrote.
    void checkDisk();
    // The overview at its remembered place, or else beside the main window.
    void placeOverview();
    // A change chosen outside the editors, made as one step.
    void makeChange(const QString& name, const RecordSet& after);

    GameData& game_;
    UserSettings& user_;
    PlayerForm& form_;
    PlayerSelection selection_;
    History* history_ = nullptr;
    GameWatch* watch_ = nullptr;
    HeroAttributeCommands* heroAttributes_ = nullptr;
    QPointer<OverviewWindow> overview_;
    bool viewEmpty_ = true;
    // The status bar says that the file changed on disk could not be read again.
    bool reloadFailedShown_ = false;
    ResourceSet amounts_;
};

} // namespace kesh
