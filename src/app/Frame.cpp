/*
 * Builds the main window around the view and links its commands to it. Each row of Commands
 * becomes an action that the menus, the toolbar and the key handling look up by name, so they
 * share one object and one enabled state. The view's signals come back to refresh the commands and
 * the status bar. The settings are loaded in the constructor and saved both on closing and in the
 * destructor. The window has a fixed size, computed anew whenever a bar is shown or hidden.
 */
#include "app/Frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/FormKeys.h"
#include "app/Icons.h"
#include "app/View.h"
#include "dialogs/Help.h"
#include "dialogs/MessageBox.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

// The window's commands, all carried out by the view. The toolbar's Help has no menu item.
struct Command {
    // The action's object name and the key for command(). It must be unique, also against
    // "toolBar" and "statusBar", which createActions gives to two more actions.
    const char* Name;
    // What follows the tab is only shown as the shortcut; the working one is Shortcut, so change
    // both together.
    const char* Text;
    // An empty string gives an empty key sequence, that is, no shortcut.
    const char* Shortcut;
    const char* Prompt;
    void (View::*Slot)();
};

const Command Commands[] = {
    {"open", "&Open ...\tCtrl+O", "Ctrl+O", "Open a Heroes of Might & Magic II Save Game File", &View::onOpen},
    {"save", "&Save\tCtrl+S", "Ctrl+S", "Save the active Game file", &View::onSave},
    {"close", "&Close\tCtrl+C", "Ctrl+C", "Close the active file", &View::onClose},
    {"export", "&Export...", "", "Export the heroes, castles and players' resources to a spreadsheet or a web page",
     &View::onExport},
    {"exit", "E&xit", "", "Exit this application", &View::onExit},
    {"settings", "S&ettings...\tCtrl+E", "Ctrl+E", "Modify Editor Settings", &View::onSettings},
    {"editAny", "Edit &Any...\tCtrl+A", "Ctrl+A", "Edit Any Castle or Hero in the Game", &View::onEditAny},
    {"uncoverPuzzle", "&Uncover Puzzle", "", "Reveal the Ultimate Artifact Puzzle", &View::onUncoverPuzzle},
    {"overview", "&Overview\tCtrl+L", "Ctrl+L", "Show every hero and castle of the game", &View::onOverview},
    {"helpIndex", "&Help Index", "F1", "Open the Kesh's Help File", &View::onHelpIndex},
    {"about", "&About", "", "About Kesh", &View::onAbout},
    {"help", "Help", "", "Help with this Dialog", &View::onHelp},
};

struct ToolButton {
    // Must be a Name from Commands: createToolBar uses the action found without testing for null.
    const char* Command;
    IconKind Icon;
    const char* Caption;
    const char* ToolTip;
};

const ToolButton ToolButtons[] = {
    {"open", IconKind::Open, "Open", "Open File"},
    {"save", IconKind::Save, "Save", "Save File"},
    {"settings", IconKind::Options, "Options", "Options"},
    {"about", IconKind::About, "About", "About"},
    {"help", IconKind::Help, "Help", "Help"},
    {"exit", IconKind::Exit, "Exit", "Exit"},
};

} // namespace

// The order of the steps counts: createActions connects to the view, the menus and the toolbar
// look up the actions, and the loaded flags are applied to bars that must exist by then. The game
// is held by reference and must outlive the frame, whose destructor still saves from it.
Frame::Frame(GameData& game, std::filesystem::path settingsFile, QWidget* parent)
    : QMainWindow(parent)
    , game_(game)
    , settingsFile_(std::move(settingsFile))
{
    // CustomizeWindowHint turns off the default title bar buttons, so just the listed ones appear;
    // there is no maximize button, as the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Kesh"));
    setWindowIcon(DrawnIcon(IconKind::App));
    setAcceptDrops(true);

    view_ = new View(game_, this);
    setCentralWidget(view_);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    QList<QAction*> commands;
    for (const Command& row : Commands)
        commands << command(row.Name);
    new FormKeys(view_, commands, this);
    connect(view_, &View::commandsChanged, this, &Frame::updateCommands);
    connect(view_, &View::statusText, this, &Frame::showStatus);

    // A failed load does not stop the start; its problem is shown in the status bar.
    if (const std::string problem = LoadSettings(settingsFile_, bars_, game_); !problem.empty())
        statusBar()->showMessage(QString::fromLocal8Bit(problem));
    statusBar()->setHidden(bars_.StatBar == 0);
    toolBar_->setHidden(bars_.ToolBar == 0);
    statusBarCommand_->setChecked(bars_.StatBar != 0);
    toolBarCommand_->setChecked(bars_.ToolBar != 0);

    updateCommands();
    fitToView();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Needs the final size from fitToView. On a free area of 1920 by 1040 the centre is (959,
    // 519), that of an 800 by 600 window is (399, 299), so it moves to (560, 220).
    move(screen.center() - rect().center());
}

Frame::~Frame()
{
    // The result is dropped here; closeEvent is where a failure is told.
    SaveSettings(settingsFile_, bars_, game_);
}

void Frame::createActions()
{
    for (const Command& row : Commands) {
        // The frame must be the direct parent, or command() would not find the action.
        auto* action = new QAction(tr(row.Text), this);
        action->setObjectName(QLatin1String(row.Name));
        action->setShortcut(QKeySequence(QLatin1String(row.Shortcut)));
        action->setStatusTip(tr(row.Prompt));
        connect(action, &QAction::triggered, view_, row.Slot);
    }

    toolBarCommand_ = new QAction(tr("&Toolbar"), this);
    toolBarCommand_->setObjectName(QStringLiteral("toolBar"));
    toolBarCommand_->setStatusTip(tr("Show or hide the toolbar"));
    toolBarCommand_->setCheckable(true);
    // Connected to triggered, not toggled: setChecked does not emit triggered, so the calls in the
    // constructor and in toggleBar do not lead back here.
    connect(toolBarCommand_, &QAction::triggered, this, [this] { toggleBar(toolBar_, bars_.ToolBar, toolBarCommand_); });

    statusBarCommand_ = new QAction(tr("&Status Bar"), this);
    statusBarCommand_->setObjectName(QStringLiteral("statusBar"));
    statusBarCommand_->setStatusTip(tr("Show or hide the status bar"));
    statusBarCommand_->setCheckable(true);
    connect(statusBarCommand_, &QAction::triggered, this, [this] { toggleBar(statusBar(), bars_.StatBar, statusBarCommand_); });
}

QAction* Frame::command(const char* name) const
{
    // Searches the frame's own children only, not those of the view or the bars, and gives null
    // for an unknown name.
    return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// An empty name stands for a separator.
void Frame::addCommands(QWidget* target, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (*name == '\0') {
            // Made by hand because a plain QWidget has addAction but no addSeparator. The target
            // owns it, while the commands belong to the frame.
            auto* separator = new QAction(target);
            separator->setSeparator(true);
            target->addAction(separator);
        } else {
            target->addAction(command(name));
        }
    }
}

void Frame::createMenus()
{
    addCommands(menuBar()->addMenu(tr("&File")), {"open", "save", "close", "", "export", "", "exit"});
    addCommands(menuBar()->addMenu(tr("&Options")), {"settings", "editAny", "uncoverPuzzle"});
    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->addAction(toolBarCommand_);
    viewMenu->addAction(statusBarCommand_);
    viewMenu->addSeparator();
    viewMenu->addAction(command("overview"));
    addCommands(menuBar()->addMenu(tr("&Help")), {"helpIndex", "about"});
}

void Frame::createToolBar()
{
    toolBar_ = new QToolBar(tr("Toolbar"), this);
    toolBar_->setObjectName(QStringLiteral("toolBarArea"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    bool first = true;
    for (const ToolButton& button : ToolButtons) {
        if (!first)
            toolBar_->addSeparator();
        first = false;
        QAction* action = command(button.Command);
        action->setIcon(DrawnIcon(button.Icon));
        // The toolbar shows this short caption; the menu keeps the action's full text with its
        // mnemonic and shortcut.
        action->setIconText(tr(button.Caption));
        action->setToolTip(tr(button.ToolTip));
        toolBar_->addAction(action);
    }
}

void Frame::createStatusBar()
{
    statusBar()->setSizeGripEnabled(false);
    // The idle text; messages and prompts cover it while they show.
    statusBar()->addWidget(new QLabel(QStringLiteral(" "), statusBar()), 1);
}

void Frame::toggleBar(QWidget* bar, std::int32_t& flag, QAction* action)
{
    // isHidden tells the bar's own state; isVisible would also be false while the window itself is
    // not shown.
    bar->setHidden(!bar->isHidden());
    fitToView();
    // The flag flips by itself and is not read from the bar. The two agree because the constructor
    // set the bar from the flag. Any value but 0 counts as shown: 5 becomes 0, then 1.
    flag = flag != 0 ? 0 : 1;
    action->setChecked(!bar->isHidden());
}

void Frame::fitToView()
{
    // Makes the layout compute itself at once; otherwise the size hint could still count a bar
    // that was just hidden.
    layout()->invalidate();
    layout()->activate();
    setFixedSize(sizeHint());
}

void Frame::updateCommands()
{
    // Save needs a change to write, and stays off while the game has a kind warning, however much
    // was changed.
    command("save")->setEnabled(game_.Dirty() && game_.KindWarning().empty());
    // Close asks only for an open file, while the commands below need a parsed one.
    command("close")->setEnabled(game_.IsOpen());
    // Uncovering needs a game to uncover; otherwise Save would be offered with nothing open.
    command("uncoverPuzzle")->setEnabled(game_.IsParsed());
    command("overview")->setEnabled(game_.IsParsed());
    command("export")->setEnabled(game_.IsParsed());
}

void Frame::showStatus(const QString& text)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

void Frame::closeEvent(QCloseEvent* event)
{
    // The close box and Alt+F4 close the game as Exit does, with its question.
    if (!view_->CloseGame()) {
        // The game stays open, so the window does too; nothing has been saved or closed at this
        // point.
        event->ignore();
        return;
    }
    CloseHelp();
    // Saved here as well as when the frame goes, while a failure can still be told.
    if (const SettingsSaved saved = SaveSettings(settingsFile_, bars_, game_); !saved.Problem.empty())
        MessageBox::show(this, QMessageBox::Warning, tr("Kesh"), QString::fromLocal8Bit(saved.Problem));
    // Reached even when saving the settings failed: the user is told, but the window closes all
    // the same.
    event->accept();
}

void Frame::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The same test as in dropEvent; keep them alike, or the cursor would promise a drop that is
    // then ignored. isLocalFile looks at the URL's scheme, not at the disk.
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void Frame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over: the close question must not hold up the dragging program.
    const QString path = urls.first().toLocalFile();
    // The path is captured by value, as the event is gone when the timer fires. With the view as
    // context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, view_, [this, path] { view_->OpenFile(path); });
}

} // namespace kesh
