#include "app/window/Frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "app/clipboard/HeroAttributeCommands.h"
#include "app/failure/FailureText.h"
#include "app/settings/RecentFiles.h"
#include "app/window/FormKeys.h"
#include "app/window/Icons.h"
#include "app/window/PlayerForm.h"
#include "app/window/View.h"
#include "dialogs/Help.h"
#include "dialogs/MessageBox.h"
#include "dialogs/Utf8.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

// The window's commands, all carried out by the view.
struct Command {
    QAction* Frame::*Member;
    const char* Name;
    const char* Text;
    const char* Shortcut; // several are parted by "; "
    const char* Prompt;
    void (View::*Slot)();
};

struct ToolButton {
    QAction* Frame::*Command;
    const char* ThemeIcon; // the desktop theme's icon preferred to the drawn one, if any
    IconKind Icon;
    const char* Caption;
    const char* ToolTip;
};

} // namespace

Frame::Frame(GameData& game, std::filesystem::path settingsFile, QWidget* parent)
    : QMainWindow(parent)
    , game_(game)
    , settingsStore_(settingsFile)
    , place_(settingsFile)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Kesh"));
    setWindowIcon(DrawnIcon(IconKind::App));
    setAcceptDrops(true);

    form_ = new PlayerForm(game_.Settings, this);
    setCentralWidget(form_);
    view_ = new View(game_, *form_, this);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    new FormKeys(form_, {open_, save_, close_, exit_, undo_, redo_, copyAttributes_, pasteAttributes_, settings_, editAny_, uncoverPuzzle_,
                         overview_, helpIndex_, about_, help_}, this);
    connect(view_, &View::commandsChanged, this, &Frame::updateCommands);
    connect(view_, &View::statusText, this, &Frame::showStatus);
    connect(view_, &View::gameOpened, this, &Frame::rememberOpened);
    connect(view_, &View::settingsChanged, this, &Frame::storeSettings);
    connect(form_, &PlayerForm::statusText, this, &Frame::showStatus);

    if (const Result loaded = settingsStore_.Load(bars_, game_); !loaded)
        statusBar()->showMessage(FailureText(loaded.Why()));
    statusBar()->setHidden(bars_.StatBar == 0);
    toolBar_->setHidden(bars_.ToolBar == 0);
    statusBarCommand_->setChecked(bars_.StatBar != 0);
    toolBarCommand_->setChecked(bars_.ToolBar != 0);
    fillRecentMenu();

    updateCommands();
    fitToView();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Each further copy a title bar's height lower and to the right, its title in sight.
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    move(screen.center() - rect().center() + QPoint(step, step) * place_.Number());
}

Frame::~Frame()
{
    // Closing the window told of a failure, when it was closed.
    static_cast<void>(settingsStore_.Save(bars_, game_));
}

void Frame::createActions()
{
    const Command commands[] = {
        {&Frame::open_, "open", "&Open ...\tCtrl+O", "Ctrl+O", "Open a Heroes of Might & Magic II Save Game File", &View::onOpen},
        {&Frame::save_, "save", "&Save\tCtrl+S", "Ctrl+S", "Save the active Game file", &View::onSave},
        {&Frame::close_, "close", "&Close\tCtrl+C", "Ctrl+C", "Close the active file", &View::onClose},
        {&Frame::reviewChanges_, "reviewChanges", "Review &Changes...", "", "List every value that differs from the saved game", &View::onReviewChanges},
        {&Frame::export_, "export", "&Export...", "", "Write the heroes, castles and players' resources to a file", &View::onExport},
        {&Frame::exit_, "exit", "E&xit", "", "Exit this application", &View::onExit},
        {&Frame::settings_, "settings", "S&ettings...\tCtrl+E", "Ctrl+E", "Modify Editor Settings", &View::onSettings},
        {&Frame::editAny_, "editAny", "Edit &Any...\tCtrl+A", "Ctrl+A", "Edit Any Castle or Hero in the Game", &View::onEditAny},
        {&Frame::uncoverPuzzle_, "uncoverPuzzle", "&Uncover Puzzle", "", "Reveal the Ultimate Artifact Puzzle", &View::onUncoverPuzzle},
        {&Frame::overview_, "overview", "&Overview\tCtrl+L", "Ctrl+L", "See every hero and castle of the game", &View::onOverview},
        {&Frame::helpIndex_, "helpIndex", "&Help Index", "F1", "Open the Kesh's Help File", &View::onHelpIndex},
        {&Frame::about_, "about", "&About", "", "About Kesh", &View::onAbout},
        {&Frame::help_, "help", "Help", "", "Help with this Dialog", &View::onHelp},
    };
    for (const Command& row : commands) {
        auto* action = new QAction(tr(row.Text), this);
        action->setObjectName(QLatin1String(row.Name));
        action->setShortcuts(QKeySequence::listFromString(QLatin1String(row.Shortcut)));
        action->setStatusTip(tr(row.Prompt));
        connect(action, &QAction::triggered, view_, row.Slot);
        this->*row.Member = action;
    }

    // Their keys work anywhere in the window, on the hero chosen in the player's list.
    const QList<QAction*> heroCommands = view_->heroAttributes()->Attach(form_->HeroList(), [this] { return form_->ChosenHero(); },
                                                                         Qt::WindowShortcut);
    copyAttributes_ = heroCommands[0];
    pasteAttributes_ = heroCommands[1];

    toolBarCommand_ = new QAction(tr("&Toolbar"), this);
    toolBarCommand_->setObjectName(QStringLiteral("toolBar"));
    toolBarCommand_->setStatusTip(tr("Show or hide the toolbar"));
    toolBarCommand_->setCheckable(true);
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

void Frame::addCommands(QWidget* target, std::initializer_list<QAction* Frame::*> commands)
{
    for (QAction* Frame::*command : commands) {
        if (command == nullptr) {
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
    addCommands(fileMenu, {&Frame::open_, &Frame::save_, &Frame::reviewChanges_, &Frame::export_, &Frame::close_, nullptr});
    recentMenu_ = fileMenu->addMenu(tr("Recent &Files"));
    recentMenu_->setObjectName(QStringLiteral("recentFiles"));
    addCommands(fileMenu, {nullptr, &Frame::exit_});
    addCommands(menuBar()->addMenu(tr("&Edit")), {&Frame::undo_, &Frame::redo_, nullptr, &Frame::copyAttributes_, &Frame::pasteAttributes_});
    addCommands(menuBar()->addMenu(tr("&Options")), {&Frame::settings_, &Frame::editAny_, &Frame::uncoverPuzzle_});
    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->addAction(toolBarCommand_);
    viewMenu->addAction(statusBarCommand_);
    viewMenu->addSeparator();
    viewMenu->addAction(overview_);
    addCommands(menuBar()->addMenu(tr("&Help")), {&Frame::helpIndex_, &Frame::about_});
}

void Frame::createToolBar()
{
    toolBar_ = new QToolBar(tr("Toolbar"), this);
    toolBar_->setObjectName(QStringLiteral("toolBarArea"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    const ToolButton buttons[] = {
        {&Frame::open_, nullptr, IconKind::Open, "Open", "Open File"},
        {&Frame::save_, nullptr, IconKind::Save, "Save", "Save File"},
        {&Frame::undo_, "edit-undo", IconKind::Undo, "Undo", nullptr},
        {&Frame::redo_, "edit-redo", IconKind::Redo, "Redo", nullptr},
        {&Frame::settings_, nullptr, IconKind::Options, "Options", "Options"},
        {&Frame::about_, nullptr, IconKind::About, "About", "About"},
        {&Frame::help_, nullptr, IconKind::Help, "Help", "Help"},
        {&Frame::exit_, nullptr, IconKind::Exit, "Exit", "Exit"},
    };
    bool first = true;
    for (const ToolButton& button : buttons) {
        if (!first)
            toolBar_->addSeparator();
        first = false;
        QAction* action = this->*button.Command;
        action->setIcon(button.ThemeIcon != nullptr ? ThemeIcon(button.ThemeIcon, button.Icon) : DrawnIcon(button.Icon));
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
    gameField_->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(gameField_);
}

void Frame::showGame()
{
    QStringList parts;
    if (game_.IsParsed()) {
        parts << QFileInfo(FromUtf8(game_.Path())).fileName() << QLatin1String(KindName(game_.Kind()));
        if (game_.KindWarning())
            parts << tr("read-only: it looks like a %1").arg(QLatin1String(KindName(game_.FittingKind())));
        if (view_->IsChanged())
            parts << tr("changed");
    }
    gameField_->setText(parts.join(QStringLiteral(", ")));
    gameField_->setToolTip(game_.KindWarning() ? FailureText(*game_.KindWarning()) : QString());
}

void Frame::toggleBar(QWidget* bar, std::int32_t& flag, QAction* action)
{
    bar->setHidden(!bar->isHidden());
    fitToView();
    flag = flag != 0 ? 0 : 1;
    action->setChecked(!bar->isHidden());
    storeSettings();
}

void Frame::rememberOpened()
{
    // A path named on the command line may be relative to the folder Kesh started in.
    const QString path = QDir::cleanPath(QFileInfo(FromUtf8(game_.Path())).absoluteFilePath());
    AddRecentFile(bars_.RecentFiles, ToUtf8(path));
    storeSettings();
}

void Frame::openRecent(const QString& path)
{
    // The open has told of the failure. An entry that is gone, or is no regular file (a folder, a
    // pipe, a device), can never open as a game and leaves the list.
    if (!view_->OpenFile(path) && !QFileInfo(path).isFile()) {
        RemoveRecentFile(bars_.RecentFiles, ToUtf8(path));
        storeSettings();
    }
}

void Frame::fillRecentMenu()
{
    recentMenu_->clear();
    int number = 0;
    for (const std::string& file : bars_.RecentFiles) {
        const QString path = FromUtf8(file);
        QString text = QDir::toNativeSeparators(path);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        ++number;
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(text));
        action->setStatusTip(tr("Open %1").arg(QDir::toNativeSeparators(path)));
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu_->setEnabled(!bars_.RecentFiles.empty());
}

void Frame::storeSettings()
{
    static_cast<void>(saveSettings());
}

Result Frame::saveSettings()
{
    Result saved = settingsStore_.Save(bars_, game_);
    // The list may have taken in what other copies of Kesh opened meanwhile.
    fillRecentMenu();
    return saved;
}

void Frame::fitToView()
{
    layout()->invalidate();
    layout()->activate();
    setFixedSize(sizeHint());
}

void Frame::updateCommands()
{
    const bool editable = game_.IsParsed() && !game_.KindWarning();
    save_->setEnabled(view_->IsChanged() && editable);
    close_->setEnabled(game_.IsOpen());
    reviewChanges_->setEnabled(game_.IsParsed());
    export_->setEnabled(game_.IsParsed());
    copyAttributes_->setEnabled(game_.IsParsed());
    pasteAttributes_->setEnabled(editable);
    editAny_->setEnabled(!game_.KindWarning());
    // Uncovering needs a game to uncover; otherwise Save would be offered with nothing open.
    uncoverPuzzle_->setEnabled(editable);
    overview_->setEnabled(game_.IsParsed());
    showGame();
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
        event->ignore();
        return;
    }
    CloseHelp();
    // Saved here as well as when the frame goes, while a failure can still be told.
    if (const Result saved = saveSettings(); !saved && !ReportedWhenRead(saved.Why()))
        MessageBox::show(this, QMessageBox::Warning, tr("Kesh"), FailureText(saved.Why()));
    event->accept();
}

void Frame::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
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
    QTimer::singleShot(0, view_, [this, path] { view_->OpenFile(path); });
}

} // namespace kesh
