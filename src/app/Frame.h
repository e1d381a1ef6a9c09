#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>

#include <QMainWindow>

#include "app/Settings.h"

class QAction;
class QMenu;
class QToolBar;

namespace kesh {

class GameData;
class View;

// The main window: menu, toolbar, status bar and the player view. It reads the settings file
// when it is created and writes it when it is destroyed; it fits itself to the view and cannot
// be resized.
class Frame : public QMainWindow {
    Q_OBJECT
public:
    Frame(GameData& game, std::filesystem::path settingsFile, QWidget* parent = nullptr);
    ~Frame() override;

    View* view() const { return view_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The bars are shown and hidden by the View menu only, so no context menu offers them.
    QMenu* createPopupMenu() override { return nullptr; }

private slots:
    void updateCommands();
    void showStatus(const QString& text);

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    QAction* command(const char* name) const;
    void addCommands(QWidget* target, std::initializer_list<const char*> names);
    void toggleBar(QWidget* bar, std::int32_t& flag, QAction* action);
    void fitToView();

    GameData& game_;
    std::filesystem::path settingsFile_;
    FrameSettings bars_;
    View* view_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QAction* toolBarCommand_ = nullptr;
    QAction* statusBarCommand_ = nullptr;
};

} // namespace kesh
