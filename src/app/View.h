#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "app/ResourceFields.h"
#include "savegame/GameData.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kesh {

class OverviewWindow;

// The form inside the main window: the saved game's name and scenario, the chosen player's
// heroes, castles and resources. It carries out every command of the window but the two bar
// toggles.
class View : public QWidget {
    Q_OBJECT
public:
    explicit View(GameData& game, QWidget* parent = nullptr);

    // The first open of the run: the file named on the command line, else the open dialog.
    void OnInitialUpdate(const QString& commandLinePath);

    // Closes the open game, asking first whether to save a changed one unless the user chose to
    // exit without saving. Returns false, leaving the game open, when the save asked for failed
    // or the question was dismissed.
    bool CloseGame();

    // Opens a file chosen outside the open dialog (dropped on the window), as Open does.
    void OpenFile(const QString& path);

    void ClearView();
    void EnableControls(bool on);
    void SelectPlayer(std::size_t position);
    void FillPlayerLists();

    // The castle editor on the castle at this position of the game's castle list, over parent;
    // refills the player's lists when the castle's type changed.
    void EditCastle(std::size_t position, QWidget* parent);

    // Copy Attributes and Paste Attributes of the hero at this position of the game's hero list.
    // Paste asks for the parts over parent and names the artifacts it left out.
    void CopyHeroAttributes(std::size_t position);
    void PasteHeroAttributes(std::size_t position, QWidget* parent);
    // Gives a list of heroes "Copy Attributes" (Ctrl+Shift+C) and "Paste Attributes..."
    // (Ctrl+Shift+V), as keys on the list and in its context menu; chosen tells the hero's
    // position, none when no hero is chosen.
    // Returns the two actions.
    QList<QAction*> AddHeroClipboardActions(QWidget* list, std::function<std::optional<std::size_t>()> chosen);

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
    void onEditHero(std::size_t position);
    void onEditCastle(std::size_t position);
    void onOverview();
    void onExport();

signals:
    // Save, Close or Uncover Puzzle may have become available or unavailable.
    void commandsChanged();
    // A message for the status bar; an empty text brings back the idle text.
    void statusText(const QString& text);
    // The document's records may have changed: an editor ended, a game was opened or closed.
    void gameChanged();

protected:
    bool event(QEvent* event) override;

private:
    struct ResourceControls {
        QLineEdit* Edit = nullptr;
        QPushButton* Max = nullptr;
        MaxMinToggle Toggle;
    };

    void buildForm();
    void openChosen(const QString& path);
    void showOpened(const OpenResult& result);
    bool save();
    // The fields' texts into the amounts; with report set, a bad field shows the message and
    // takes the focus. Returns false when a field is not an integer.
    bool readAmounts(bool report);
    std::array<QString, ResourceKinds> fieldTexts() const;
    // Shows a player's record as it is, without taking in what the fields hold.
    void showPlayer(std::size_t position);
    void writeAmounts();
    // Each field that holds an integer shows it as it is stored; run when the window becomes
    // active again.
    void showStoredAmounts();
    // Save's availability check, run whenever a resource field changes.
    void checkResources();
    void markInvalid(QLineEdit* field);
    void openWithDialog();

    GameData& game_;
    bool viewEmpty_ = true;
    // Set while the fields are being written, so that half-written fields are not read back.
    bool writing_ = false;
    // The field marked as not holding an integer, if any.
    QLineEdit* marked_ = nullptr;
    ResourceSet amounts_;

    QComboBox* playerList_ = nullptr;
    QListWidget* heroList_ = nullptr;
    QPushButton* editHero_ = nullptr;
    QListWidget* castleList_ = nullptr;
    QPushButton* editCastle_ = nullptr;
    std::array<ResourceControls, ResourceKinds> resources_; // indexed by Resource
    QLabel* titleText_ = nullptr;
    QLabel* scenarioNameText_ = nullptr;
    QLabel* scenarioText_ = nullptr;
    QPointer<OverviewWindow> overview_;
};

} // namespace kesh
