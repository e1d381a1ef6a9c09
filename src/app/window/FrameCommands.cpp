// The window's commands, built once: each carried out by the view, in the menus and on the toolbar,
// and the status bar.
#include "app/window/Frame.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/clipboard/HeroAttributeCommands.h"
#include "app/window/Icons.h"
#include "app/window/PlayerForm.h"
#include "app/window/View.h"

namespace kesh {

namespace {

// The window's commands, all carried out by the view.
struct Command {
    // Which field of Frame receives the new action. createActions assigns through it, so a row
    // with the wrong field would leave the intended one unset for the menus and toolbar.
    QAction* Frame::*Member;
    const char* Name;
    const char* Text;
    const char* Shortcut; // several are parted by "; "
    const char* Prompt;
    void (View::*Slot)();
};

// One button of the toolbar, naming an action that createActions has already made. The button adds
// looks only: what a press does was settled when the action was connected.
struct ToolButton {
    QAction* Frame::*Command;
    const char* ThemeIcon; // the desktop theme's icon preferred to the drawn one, if any
    IconKind Icon;
    const char* Caption;
    const char* ToolTip;
};

} // namespace

// Fills the action fields that createMenus and createToolBar read, so it has to run before both.
// view_ and form_ must exist by then, as the connections and the hero commands are made from them
// at once.
void Frame::createActions()
{
    // QT_TRANSLATE_NOOP only marks a literal for translation under the context kesh::Frame; the tr
    // calls in the loop look it up. A menu shows what follows \t in its shortcut column, while the
    // Shortcut field is what binds the key, so a changed key such as Ctrl+O has to be changed in
    // both.
    const Command commands[] = {
        {&Frame::open_, "open", QT_TRANSLATE_NOOP("kesh::Frame", "&Open ...\tCtrl+O"), "Ctrl+O", QT_TRANSLATE_NOOP("kesh::Frame", "Open a Heroes of Might & Magic II Save Game File"), &View::onOpen},
        {&Frame::save_, "save", QT_TRANSLATE_NOOP("kesh::Frame", "&Save\tCtrl+S"), "Ctrl+S", QT_TRANSLATE_NOOP("kesh::Frame", "Save the active Game file"), &View::onSave},
        {&Frame::close_, "close", QT_TRANSLATE_NOOP("kesh::Frame", "&Close\tCtrl+C"), "Ctrl+C", QT_TRANSLATE_NOOP("kesh::Frame", "Close the active file"), &View::onClose},
        {&Frame::reviewChanges_, "reviewChanges", QT_TRANSLATE_NOOP("kesh::Frame", "Review &Changes..."), "", QT_TRANSLATE_NOOP("kesh::Frame", "List every value that differs from the saved game"), &View::onReviewChanges},
        {&Frame::export_, "export", QT_TRANSLATE_NOOP("kesh::Frame", "&Export..."), "", QT_TRANSLATE_NOOP("kesh::Frame", "Write the heroes, castles and players' resources to a file"), &View::onExport},
        {&Frame::exit_, "exit", QT_TRANSLATE_NOOP("kesh::Frame", "E&xit"), "", QT_TRANSLATE_NOOP("kesh::Frame", "Exit this application"), &View::onExit},
        {&Frame::settings_, "settings", QT_TRANSLATE_NOOP("kesh::Frame", "S&ettings...\tCtrl+E"), "Ctrl+E", QT_TRANSLATE_NOOP("kesh::Frame", "Modify Editor Settings"), &View::onSettings},
        {&Frame::editAny_, "editAny", QT_TRANSLATE_NOOP("kesh::Frame", "Edit &Any...\tCtrl+A"), "Ctrl+A", QT_TRANSLATE_NOOP("kesh::Frame", "Edit Any Castle or Hero in the Game"), &View::onEditAny},
        {&Frame::uncoverPuzzle_, "uncoverPuzzle", QT_TRANSLATE_NOOP("kesh::Frame", "&Uncover Puzzle"), "", QT_TRANSLATE_NOOP("kesh::Frame", "Reveal the Ultimate Artifact Puzzle"), &View::onUncoverPuzzle},
        {&Frame::overview_, "overview", QT_TRANSLATE_NOOP("kesh::Frame", "&Overview\tCtrl+L"), "Ctrl+L", QT_TRANSLATE_NOOP("kesh::Frame", "See every hero and castle of the game"), &View::onOverview},
        {&Frame::helpIndex_, "helpIndex", QT_TRANSLATE_NOOP("kesh::Frame", "&Help Index\tF1"), "F1", QT_TRANSLATE_NOOP("kesh::Frame", "Open the Kesh's Help File"), &View::onHelpIndex},
        {&Frame::about_, "about", QT_TRANSLATE_NOOP("kesh::Frame", "&About"), "", QT_TRANSLATE_NOOP("kesh::Frame", "About Kesh"), &View::onAbout},
        {&Frame::help_, "help", QT_TRANSLATE_NOOP("kesh::Frame", "Help"), "", QT_TRANSLATE_NOOP("kesh::Frame", "Help with this Dialog"), &View::onHelp},
    };
    for (const Command& row : commands) {
        auto* action = new QAction(tr(row.Text), this);
        action->setObjectName(QLatin1String(row.Name));
        action->setShortcuts(QKeySequence::listFromString(QLatin1String(row.Shortcut)));
        action->setStatusTip(tr(row.Prompt));
        // view_ is the receiver, so Qt drops the connection by itself should the view be destroyed
        // before the action.
        connect(action, &QAction::triggered, view_, row.Slot);
        this->*row.Member = action;
    }

    // Their keys work anywhere in the window, on the hero chosen in the player's list.
    const QList<QAction*> heroCommands = view_->heroAttributes()->Attach(form_->HeroList(), [this] { return form_->ChosenHero(); },
                                                                         Qt::WindowShortcut);
    // Attach's result is read by position: copy first, paste second. It must hold at least these
    // two, since the index is not checked here.
    copyAttributes_ = heroCommands[0];
    pasteAttributes_ = heroCommands[1];

    // Made apart from the table, since it is checkable and is carried out by the frame, through
    // toggleBar, not by a View slot.
    toolBarCommand_ = new QAction(tr("&Toolbar"), this);
    toolBarCommand_->setObjectName(QStringLiteral("toolBar"));
    toolBarCommand_->setStatusTip(tr("Show or hide the toolbar"));
    toolBarCommand_->setCheckable(true);
    // The lambda reads toolBar_ when the command fires, not now, so createToolBar may run after
    // this method.
    connect(toolBarCommand_, &QAction::triggered, this, [this] { toggleBar(toolBar_, bars_.ToolBar, toolBarCommand_); });

    const HistoryCommands history = view_->historyCommands(this);
    undo_ = history.Undo;
    undo_->setObjectName(QStringLiteral("undo"));
    undo_->setStatusTip(tr("Undo the last change"));
    redo_ = history.Redo;
    redo_->setObjectName(QStringLiteral("redo"));
    redo_->setStatusTip(tr("Redo the change last undone"));

    statusBarCommand_ = new QAction(tr("&Status Bar"), this);
    statusBarCommand_->setObjectName(QStringLiteral("statusBar"));
    statusBarCommand_->setStatusTip(tr("Show or hide the status bar"));
    statusBarCommand_->setCheckable(true);
    connect(statusBarCommand_, &QAction::triggered, this, [this] { toggleBar(statusBar(), bars_.StatBar, statusBarCommand_); });
}

// Adds the commands to the target in list order, with a null entry standing for a separator.
// Commands are shared, not copied: {&Frame::undo_, nullptr, &Frame::copyAttributes_} adds two
// existing actions with one new line between them.
void Frame::addCommands(QWidget* target, std::initializer_list<QAction* Frame::*> commands)
{
    for (QAction* Frame::*command : commands) {
        if (command == nullptr) {
            // addAction does not take ownership, so the separator is parented to the target and
            // goes when the target does.
            auto* separator = new QAction(target);
            separator->setSeparator(true);
            target->addAction(separator);
        } else {
            target->addAction(this->*command);
        }
    }
}

void Frame::createMenus()
{
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    // The File menu is filled in two calls because the Recent Files submenu sits between them; the
    // null at the end of the first and at the start of the second put a line on each side of it.
    addCommands(fileMenu, {&Frame::open_, &Frame::save_, &Frame::reviewChanges_, &Frame::export_, &Frame::close_, nullptr});
    recentMenu_ = fileMenu->addMenu(tr("Recent &Files"));
    recentMenu_->setObjectName(QStringLiteral("recentFiles"));
    addCommands(fileMenu, {nullptr, &Frame::exit_});
    // The form's own mnemonics win over the menu bar's (see FormKeys), so Edit and Help take
    // letters that no label or button of the form uses: G&ems has E, Edit &Hero has H.
    addCommands(menuBar()->addMenu(tr("E&dit")), {&Frame::undo_, &Frame::redo_, nullptr, &Frame::copyAttributes_, &Frame::pasteAttributes_});
    addCommands(menuBar()->addMenu(tr("&Options")), {&Frame::settings_, &Frame::editAny_, &Frame::uncoverPuzzle_});
    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->addAction(toolBarCommand_);
    viewMenu->addAction(statusBarCommand_);
    viewMenu->addSeparator();
    viewMenu->addAction(overview_);
    addCommands(menuBar()->addMenu(tr("He&lp")), {&Frame::helpIndex_, &Frame::about_});
}

void Frame::createToolBar()
{
    toolBar_ = new QToolBar(tr("Toolbar"), this);
    // Differs from toolBar, the name already given to the command that shows and hides this bar.
    toolBar_->setObjectName(QStringLiteral("toolBarArea"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    const ToolButton buttons[] = {
        {&Frame::open_, nullptr, IconKind::Open, QT_TRANSLATE_NOOP("kesh::Frame", "Open"), QT_TRANSLATE_NOOP("kesh::Frame", "Open File")},
        {&Frame::save_, nullptr, IconKind::Save, QT_TRANSLATE_NOOP("kesh::Frame", "Save"), QT_TRANSLATE_NOOP("kesh::Frame", "Save File")},
        {&Frame::undo_, "edit-undo", IconKind::Undo, QT_TRANSLATE_NOOP("kesh::Frame", "Undo"), nullptr},
        {&Frame::redo_, "edit-redo", IconKind::Redo, QT_TRANSLATE_NOOP("kesh::Frame", "Redo"), nullptr},
        {&Frame::settings_, nullptr, IconKind::Options, QT_TRANSLATE_NOOP("kesh::Frame", "Options"), QT_TRANSLATE_NOOP("kesh::Frame", "Options")},
        {&Frame::about_, nullptr, IconKind::About, QT_TRANSLATE_NOOP("kesh::Frame", "About"), QT_TRANSLATE_NOOP("kesh::Frame", "About")},
        {&Frame::help_, nullptr, IconKind::Help, QT_TRANSLATE_NOOP("kesh::Frame", "Help"), QT_TRANSLATE_NOOP("kesh::Frame", "Help")},
        {&Frame::exit_, nullptr, IconKind::Exit, QT_TRANSLATE_NOOP("kesh::Frame", "Exit"), QT_TRANSLATE_NOOP("kesh::Frame", "Exit")},
    };
    // A separator goes before each button but the first, so eight rows give seven separators and
    // none at either end.
    bool first = true;
    for (const ToolButton& button : buttons) {
        if (!first)
            toolBar_->addSeparator();
        first = false;
        QAction* action = this->*button.Command;
        // The action is the same object the menus hold, so its icon belongs to it there too. The
        // theme is asked only where the row names a theme icon, here undo and redo; ThemeIcon
        // falls back to the drawn one.
        action->setIcon(button.ThemeIcon != nullptr ? ThemeIcon(button.ThemeIcon, button.Icon) : DrawnIcon(button.Icon));
        // The caption becomes the icon text, which tool buttons show; menus keep using the
        // action's full text with its mnemonic.
        action->setIconText(tr(button.Caption));
        // Without a tip of its own, a button's tip is its command's text, naming the step.
        if (button.ToolTip != nullptr)
            action->setToolTip(tr(button.ToolTip));
        toolBar_->addAction(action);
    }
}

void Frame::createStatusBar()
{
    statusBar()->setSizeGripEnabled(false);
    // The idle text; messages and prompts cover it while they show.
    statusBar()->addWidget(new QLabel(QStringLiteral(" "), statusBar()), 1);
    // Which game this copy of Kesh shows stays in sight beside them.
    gameField_ = new QLabel(statusBar());
    gameField_->setObjectName(QStringLiteral("gameField"));
    gameField_->setAccessibleName(tr("Game"));
    // Plain text keeps Qt from reading angle brackets in the shown text as markup.
    gameField_->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(gameField_);
}

} // namespace kesh
