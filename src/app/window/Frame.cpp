#include "app/window/Frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "app/failure/FailureText.h"
#include "app/settings/RecentFiles.h"
#include "app/settings/UserSettings.h"
#include "app/window/FormKeys.h"
#include "app/window/Icons.h"
#include "app/window/PlayerForm.h"
#include "app/window/View.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/Help.h"
#include "dialogs/MessageBox.h"
#include "dialogs/Utf8.h"
#include "savegame/GameData.h"

namespace kesh {

Frame::Frame(GameData& game, UserSettings& user, std::filesystem::path settingsFile, QWidget* parent)
    : QMainWindow(parent)
    , game_(game)
    , user_(user)
    , settingsStore_(settingsFile)
    , place_(settingsFile)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Kesh"));
    setWindowIcon(DrawnIcon(IconKind::App));
    setAcceptDrops(true);

    form_ = new PlayerForm(user_.Editor, this);
    setCentralWidget(form_);
    view_ = new View(game_, user_, *form_, this);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    new FormKeys(form_, {open_, save_, close_, exit_, undo_, redo_, copyAttributes_, pasteAttributes_, settings_, editAny_, uncoverPuzzle_,
                         overview_, helpIndex_, about_, help_}, this);
    connect(view_, &View::commandsChanged, this, &Frame::updateCommands);
    connect(view_, &View::statusText, this, &Frame::showStatus);
    connect(view_, &View::workDone, this, &Frame::showFinished);
    connect(view_, &View::gameOpened, this, &Frame::rememberOpened);
    connect(view_, &View::settingsChanged, this, &Frame::storeSettings);
    connect(form_, &PlayerForm::statusText, this, &Frame::showStatus);

    if (const Result loaded = settingsStore_.Load(bars_, user_); !loaded)
        statusBar()->showMessage(FailureText(loaded.Why()));
    SetShownCodePage(user_.Display.GameText);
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
    view_->KeepWindowPlaces();
    // Closing the window told of a failure, when it was closed.
    static_cast<void>(settingsStore_.Save(bars_, user_));
}

void Frame::showGame()
{
    QStringList parts;
    if (game_.IsParsed()) {
        parts << QFileInfo(FromUtf8(game_.Path())).fileName() << GameWord("FileKind", KindName(game_.Kind()));
        if (game_.KindWarning())
            parts << tr("read-only: it looks like a %1").arg(GameWord("FileKind", KindName(game_.FittingKind())));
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
    Result saved = settingsStore_.Save(bars_, user_);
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

void Frame::showFinished(const QString& text)
{
    statusBar()->showMessage(text, FinishedWorkShownMs);
}

void Frame::closeEvent(QCloseEvent* event)
{
    // The close box and Alt+F4 close the game as Exit does, with its question.
    if (!view_->CloseGame()) {
        event->ignore();
        return;
    }
    CloseHelp();
    // The overview beside the window goes with it: where it stood is kept for the next run.
    view_->KeepWindowPlaces();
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
