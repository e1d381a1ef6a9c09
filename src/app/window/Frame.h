#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>

#include <QMainWindow>

#include "app/settings/Settings.h"
#include "app/settings/WindowPlace.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace kesh {

class GameData;
class PlayerForm;
class UserSettings;
class View;

// The main window: menu, toolbar, status bar and the player form, whose commands the View
// carries out. It reads the settings file when it is created, writes what changed in it as it
// changes and again when it is closed; it fits itself to the form and cannot be resized.
class Frame : public QMainWindow {
    Q_OBJECT
public:
    Frame(GameData& game, UserSettings& user, std::filesystem::path settingsFile, QWidget* parent = nullptr);
    ~Frame() override;

    // How long the status bar shows what a finished command did: long enough to read a path.
    static constexpr int FinishedWorkShownMs = 8000;

    View* view() const { return view_; }
    PlayerForm* form() const { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The bars are shown and hidden by the View menu only, so no context menu offers them.
    QMenu* createPopupMenu() override { return nullptr; }

private slots:
    void updateCommands();
    void showStatus(const QString& text);
    void showFinished(const QString& text);

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    // A null entry stands for a separator.
    void addCommands(QWidget* target, std::initializer_list<QAction* Frame::*> commands);
    void toggleBar(QWidget* bar, std::int32_t& flag, QAction* action);
    // Puts the game just opened first in the recent files.
    void rememberOpened();
    void openRecent(const QString& path);
    void fillRecentMenu();
    void fitToView();
    // The status bar's lasting field: the game's file name, its kind, whether it is read-only
    // and why, and whether it changed.
    void showGame();
    // Writes the settings this copy changed; a failure is told when the window closes.
    void storeSettings();
    // The same, telling whether they were saved.
    Result saveSettings();

    GameData& game_;
    UserSettings& user_;
    SettingsStore settingsStore_;
    WindowPlace place_;
    FrameSettings bars_;
    PlayerForm* form_ = nullptr;
    View* view_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QLabel* gameField_ = nullptr;

    // The commands that the view carries out; the toolbar's Help has no menu item.
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* close_ = nullptr;
    QAction* exit_ = nullptr;
    QAction* reviewChanges_ = nullptr;
    QAction* export_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* settings_ = nullptr;
    QAction* editAny_ = nullptr;
    QAction* uncoverPuzzle_ = nullptr;
    QAction* overview_ = nullptr;
    QAction* helpIndex_ = nullptr;
    QAction* about_ = nullptr;
    QAction* help_ = nullptr;
    // The player view's hero list's Copy Attributes and Paste Attributes, also in the Edit menu.
    QAction* copyAttributes_ = nullptr;
    QAction* pasteAttributes_ = nullptr;
    // The frame's own toggles.
    QAction* toolBarCommand_ = nullptr;
    QAction* statusBarCommand_ = nullptr;
};

} // namespace kesh
