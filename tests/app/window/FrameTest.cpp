/*
 * Runs the main window against sample games on disk. The tests trigger menu actions, type amounts
 * and send keys or drops, then check the message boxes, the status bar, the game in memory and the
 * file's bytes. Answers and file names are queued before the action that uses them, because its
 * boxes come up while it runs; the message history then shows what was asked. Settings files are
 * written before the window starts, and tests that loop stop one window before starting the next.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "app/settings/OptionsDlg.h"
#include "app/window/PlayerForm.h"
#include "app/window/View.h"
#include "dialogs/Help.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/FileDialog.h"
#include "dialogs/MessageBox.h"
#include "hero/HeroDlg.h"

namespace kesh::testing {
namespace {

using FrameTest = WindowTest;

// Shared by the tests for closing, opening another game and reopening, which all have to meet the
// same wording.
const QString SaveQuestion = QStringLiteral("Current Game File has not been saved! Do You want to save your Changes?");

// The ways a user ends a changed game: each must ask the same question, once.
enum class Ending { CloseCommand, ExitCommand, CloseBox };

// One setting and answer with the outcome they must lead to. Saved and Closed are separate because
// No closes the game without saving it.
struct QuestionCase {
    const char* Name;
    std::optional<std::int32_t> ExitWithoutSaving; // none: as a missing settings file leaves it
    std::optional<QMessageBox::StandardButton> Answer; // none: no question expected
    bool Saved;
    bool Closed;
};

// Each row runs with each way of ending, so five rows and three endings make fifteen tests. With
// no value set the question must still come; with 1 the changes are dropped without a word.
const QuestionCase QuestionCases[] = {
    {"Yes", 0, QMessageBox::Yes, true, true},
    {"No", 0, QMessageBox::No, false, true},
    {"Cancel", 0, QMessageBox::Cancel, false, false},
    {"NoSettingsFile", std::nullopt, QMessageBox::No, false, true},
    {"ExitWithoutSaving", 1, std::nullopt, false, true},
};

class CloseQuestionTest : public WindowTest, public ::testing::WithParamInterface<std::tuple<Ending, QuestionCase>> {};

TEST_P(CloseQuestionTest, AsksOnceAndSavesOnlyOnYes)
{
    const auto& [ending, c] = GetParam();
    StartWithGame();
    if (c.ExitWithoutSaving)
        user_->Editor.ExitWithoutSaving = *c.ExitWithoutSaving;
    // The typed amount makes the game a changed one; without it there would be nothing to ask
    // about.
    Type(Resource::Gold, QStringLiteral("424242"));
    if (c.Answer)
        MessageBox::setNextAnswer(*c.Answer);

    switch (ending) {
    case Ending::CloseCommand:
        Action("close")->trigger();
        break;
    case Ending::ExitCommand:
        Action("exit")->trigger();
        break;
    case Ending::CloseBox:
        frame_->close();
        break;
    }

    // Exit and the close box end both the game and the window, so a count of two would mean that
    // each step asked on its own.
    ASSERT_EQ(MessageBox::history().size(), c.Answer ? 1 : 0);
    if (c.Answer) {
        const MessageBox::Shown& question = MessageBox::history().first();
        EXPECT_EQ(question.title, QStringLiteral("Save Game File"));
        EXPECT_EQ(question.text, SaveQuestion);
        EXPECT_EQ(question.icon, QMessageBox::Warning);
        EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
    EXPECT_EQ(game_->IsOpen(), !c.Closed);
    // The close command ends only the game, so the window stays whatever the answer. For the other
    // two endings it stays only after Cancel.
    EXPECT_EQ(frame_->isVisible(), ending == Ending::CloseCommand || !c.Closed);
    if (!c.Closed) {
        EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("424242"));
    }
    // Without a save the whole file is compared, so not a single byte may differ; after Yes the
    // new amount must be there.
    if (c.Saved)
        EXPECT_EQ(DiskResource(0, Resource::Gold), 424242);
    else
        EXPECT_EQ(Disk(), original_);
    // The title is the same whether the game is still open, as after Cancel, or closed.
    EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Kesh"));
}

// Indexed by the numeric value of Ending, so the order here must follow the enum.
const char* const EndingNames[] = {"CloseCommand", "ExitCommand", "CloseBox"};

// Joins both parameters into a name such as CloseBox_Yes. GoogleTest needs these names to be
// unique and free of spaces and punctuation, which also binds the Name column of the cases.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Ending, QuestionCase>>& info)
{
    return std::string(EndingNames[static_cast<int>(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).Name;
}

// Test output names the case rather than dumping its bytes.
void PrintTo(Ending ending, std::ostream* out)
{
    *out << EndingNames[static_cast<int>(ending)];
}

// GoogleTest finds PrintTo by the argument's namespace, so it has to stay beside the type it
// prints.
void PrintTo(const QuestionCase& c, std::ostream* out)
{
    *out << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Endings, CloseQuestionTest,
                         ::testing::Combine(::testing::Values(Ending::CloseCommand, Ending::ExitCommand, Ending::CloseBox),
                                            ::testing::ValuesIn(QuestionCases)),
                         CaseName);

TEST_F(FrameTest, AFailedSaveIsReportedAndKeepsTheGameOpen)
{
    StartWithGame();
    user_->Editor.ExitWithoutSaving = 0;
    Type(Resource::Gold, QStringLiteral("5150"));
    // The game is already in memory by now, so only writing it back can fail. The error box must
    // then give the size that was found, 100 bytes.
    std::filesystem::resize_file(gamePath_.toStdString(), 100); // the file lost its records meanwhile

    MessageBox::setNextAnswer(QMessageBox::Ok);
    Action("save")->trigger();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().icon, QMessageBox::Critical);
    EXPECT_TRUE(MessageBox::history().first().text.contains(QStringLiteral("100 bytes"))) << MessageBox::history().first().text.toStdString();
    EXPECT_FALSE(StatusText().contains(QStringLiteral("successfully saved")));
    // After a failed save the changes still count as unsaved, so another try stays possible.
    EXPECT_TRUE(Action("save")->isEnabled());

    // Yes to the close question, and the save fails again: the window and the changes stay.
    MessageBox::clearHistory();
    // The answers are used in order: Yes goes to the question, Ok to the error box that follows
    // it.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    frame_->close();
    ASSERT_EQ(MessageBox::history().size(), 2);
    EXPECT_EQ(MessageBox::history().at(0).text, SaveQuestion);
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_TRUE(game_->IsOpen());
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("5150"));
    EXPECT_FALSE(StatusText().contains(QStringLiteral("successfully saved")));
}

TEST_F(FrameTest, AFileChangedByAnotherProgramIsOverwrittenOnlyOnYes)
{
    // No runs first, then Yes, each from the same original bytes and in a new window.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        sample::WriteBytes(gamePath_.toStdString(), original_);
        MessageBox::clearHistory();
        StartWithGame();
        Type(Resource::Gold, QStringLiteral("31337"));
        // The file must change after the window has read it, or there would be no difference to
        // notice. The copy taken next is what the file has to remain after No.
        ChangeOnDisk();
        const std::vector<std::uint8_t> changed = Disk();

        MessageBox::setNextAnswer(answer);
        Action("save")->trigger();
        ASSERT_EQ(MessageBox::history().size(), 1);
        EXPECT_TRUE(MessageBox::history().first().text.contains(QStringLiteral("changed by another program")));
        if (answer == QMessageBox::Yes) {
            EXPECT_EQ(DiskResource(0, Resource::Gold), 31337);
            EXPECT_EQ(Disk().back(), changed.back()); // the other program's change stays
            EXPECT_EQ(StatusText(), QStringLiteral("%1 successfully saved").arg(gamePath_));
        } else {
            EXPECT_EQ(Disk(), changed);
            // No leaves the typed amount unsaved, so the command must stay available.
            EXPECT_TRUE(Action("save")->isEnabled());
            EXPECT_FALSE(StatusText().contains(QStringLiteral("successfully saved")));
        }
        Stop();
    }
}

// The other program changed an amount the user left alone. After the overwrite the view shows
// that amount and nothing is left to save, so no later save can undo the other program's change.
TEST_F(FrameTest, OverwritingShowsTheOtherProgramsChanges)
{
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("31337"));
    // Typing has written nothing yet, so these are still the bytes the window read.
    std::vector<std::uint8_t> changed = Disk();
    const std::size_t wood = ResourceOffset(0, Resource::Wood);
    // Amounts are stored low byte first: 4242 is 0x1092, which gives the bytes 0x92, 0x10, 0, 0.
    for (std::size_t i = 0; i < 4; ++i)
        changed[wood + i] = static_cast<std::uint8_t>(4242 >> (8 * i));
    sample::WriteBytes(gamePath_.toStdString(), changed);

    MessageBox::clearHistory();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    Action("save")->trigger();

    // The question says what Yes does: only the changed values are written.
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().text.endsWith(
        QStringLiteral("since Kesh read it.\nDo you want to write the values you changed over those in the file? "
                       "The rest of the file stays as it is now.")))
        << MessageBox::history().first().text.toStdString();
    EXPECT_EQ(DiskResource(0, Resource::Gold), 31337);
    EXPECT_EQ(DiskResource(0, Resource::Wood), 4242);
    // The new wood amount was never typed, so the field can show it only if the view took it over
    // from the file.
    EXPECT_EQ(Field(Resource::Wood)->text(), QStringLiteral("4242"));
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("31337"));
    EXPECT_FALSE(Action("save")->isEnabled());
}

TEST_F(FrameTest, AFileThatCannotBeOpenedIsReportedAndLeavesTheViewEmpty)
{
    const QString wrongKind = folder_.filePath(QStringLiteral("GAME.TXT"));
    // The content is that of a good game, so only the name can be the reason for refusing it.
    sample::WriteBytes(wrongKind.toStdString(), original_);
    const QString tooShort = folder_.filePath(QStringLiteral("SHORT.GM1"));
    sample::WriteBytes(tooShort.toStdString(), std::vector<std::uint8_t>(100, 0));
    // Not created at all, so the third round meets a path with no file behind it.
    const QString missing = folder_.filePath(QStringLiteral("MISSING.GM1"));

    for (const QString& path : {wrongKind, tooShort, missing}) {
        SCOPED_TRACE(path.toStdString());
        MessageBox::clearHistory();
        // Each round starts a window with no game, so what is checked below is the state a failed
        // first open leaves.
        Start(QString());
        fileDialog()->setNextFileName(path);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        Action("open")->trigger();

        ASSERT_EQ(MessageBox::history().size(), 1);
        EXPECT_TRUE(MessageBox::history().first().text.contains(path));
        EXPECT_FALSE(game_->IsOpen());
        EXPECT_FALSE(Child<QComboBox>("playerList")->isEnabled());
        EXPECT_FALSE(Field(Resource::Gold)->isEnabled());
        EXPECT_TRUE(Child<QLabel>("titleText")->text().isEmpty());
        EXPECT_FALSE(Action("close")->isEnabled());
        EXPECT_FALSE(Action("save")->isEnabled());
        Stop();
    }
}

TEST_F(FrameTest, ABackupThatCannotBeMadeIsReportedAndTheGameStillOpens)
{
    WriteSettings("[General]\nMakeBackups=1\n");
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("GAME.bak"))); // a folder where the backup belongs
    // Queued before the start, because the backup is tried while the game opens and its error box
    // comes up within that call.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    StartWithGame();

    ASSERT_EQ(MessageBox::history().size(), 1);
    const MessageBox::Shown& box = MessageBox::history().first();
    EXPECT_EQ(box.title, QStringLiteral("Backup Error"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_TRUE(box.text.contains(QStringLiteral("GAME.bak")));
    EXPECT_TRUE(game_->IsOpen());
    EXPECT_TRUE(Child<QComboBox>("playerList")->isEnabled());
}

TEST_F(FrameTest, OpeningAnotherGameAsksAboutTheChangedOne)
{
    const QString second = folder_.filePath(QStringLiteral("OTHER.GX1"));
    // A different kind of game, so the window also has to switch from one file layout to the
    // other.
    sample::WriteBytes(second.toStdString(), sample::MakeSampleGame(FileKind::ExpansionGame, 2));
    StartWithGame();
    user_->Editor.ExitWithoutSaving = 0;
    Type(Resource::Gold, QStringLiteral("1"));

    MessageBox::setNextAnswer(QMessageBox::No);
    fileDialog()->setNextFileName(second);
    Action("open")->trigger();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text, SaveQuestion);
    EXPECT_EQ(Child<QLabel>("titleText")->text(), QStringLiteral("OTHER"));
    // No drops the change, so the first file must still hold its original bytes.
    EXPECT_EQ(Disk(), original_);

    // A game dropped on the window opens the same way, after the same question.
    Type(Resource::Gold, QStringLiteral("2"));
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(QMessageBox::No);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(gamePath_)});
    // No real drag takes place: both events are built by hand and sent to the window. In Qt a drop
    // follows only an accepted enter, so that is asserted first.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame_.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame_.get(), &drop);
    // The game may open only after the drop event has returned, so events are processed until the
    // title changes. Counting the boxes after that takes in the question asked on the way.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Child<QLabel>("titleText")->text() == QStringLiteral("GAME"); }));
    EXPECT_EQ(MessageBox::history().size(), 1);
}

// An open that is cancelled or fails leaves the changed game open as it was, asking nothing.
struct KeptCase {
    // Becomes the test's name, so it may hold only letters, digits and underscores.
    const char* Name;
    const char* Chosen; // in the test's folder; empty: the open dialog is cancelled
    // True picks the file from the recent files menu, false from the open dialog.
    bool ByRecentFiles;
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.Name; }

class FailedOpen : public WindowTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(FailedOpen, KeepsTheChangedGame)
{
    const KeptCase& c = GetParam();
    // An empty name becomes a null string, which the replaced file dialog returns as if the user
    // had cancelled.
    const QString chosen = *c.Chosen != 0 ? folder_.filePath(QLatin1String(c.Chosen)) : QString();
    // The short file and the pipe are made for every case, whichever one uses them. GONE.GM1 is
    // never created, so that choice meets a missing file.
    sample::WriteBytes(folder_.filePath(QStringLiteral("SHORT.GM1")).toStdString(), std::vector<std::uint8_t>(100, 0));
#ifdef _WIN32
    // Windows has no named pipe in a folder; a folder named as a game is no regular file either.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("PIPE.GM1")));
#else
    // Opening a pipe for reading normally blocks until a writer comes, so an open that did not
    // look at the kind of file first would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder_.filePath(QStringLiteral("PIPE.GM1"))).constData(), 0600), 0);
#endif
    WriteSettings("[RecentFiles]\nFile1=" + QFile::encodeName(chosen) + "\n");
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("4242"));

    // Cancelling is no failure: no box may appear, so no answer is queued for it.
    const bool fails = !chosen.isEmpty();
    if (fails)
        MessageBox::setNextAnswer(QMessageBox::Ok);
    if (c.ByRecentFiles) {
        // Opening the sample game puts it at the head of the recent files, which moves the file
        // named in the settings to the second place.
        Child<QMenu>("recentFiles")->actions().at(1)->trigger();
    } else {
        fileDialog()->setNextFileName(chosen);
        Action("open")->trigger();
    }

    // The one box allowed is the error. A second would mean that the changed game's save question
    // was asked before the new file proved readable.
    ASSERT_EQ(MessageBox::history().size(), fails ? 1 : 0);
    if (fails) {
        EXPECT_TRUE(MessageBox::history().first().text.contains(chosen)) << MessageBox::history().first().text.toStdString();
    }
    EXPECT_TRUE(game_->IsOpen());
    EXPECT_EQ(QString::fromStdString(game_->Path()), gamePath_);
    EXPECT_EQ(Child<QLabel>("titleText")->text(), QStringLiteral("GAME"));
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("4242"));
    EXPECT_TRUE(Field(Resource::Gold)->isEnabled());
    EXPECT_TRUE(Action("save")->isEnabled());
    // Saving shows that the change is still alive and still belongs to the first game's file.
    Action("save")->trigger();
    EXPECT_EQ(DiskResource(0, Resource::Gold), 4242);
}

// Cancelling exists only in the dialog, and the pipe is tried only from the recent files.
INSTANTIATE_TEST_SUITE_P(Opens, FailedOpen,
                         ::testing::Values(KeptCase{"DialogCancelled", "", false}, KeptCase{"Missing", "GONE.GM1", false},
                                           KeptCase{"TooShort", "SHORT.GM1", false}, KeptCase{"RecentMissing", "GONE.GM1", true},
                                           KeptCase{"RecentPipe", "PIPE.GM1", true}, KeptCase{"RecentTooShort", "SHORT.GM1", true}),
                         [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.Name); });

// The game is read before the changed one is closed; saving that one may write the very file.
TEST_F(FrameTest, ReopeningTheChangedGameAfterSavingItShowsWhatWasSaved)
{
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("4242"));
    MessageBox::setNextAnswer(QMessageBox::Yes);
    fileDialog()->setNextFileName(gamePath_);
    Action("open")->trigger();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text, SaveQuestion);
    // File, field and record must all agree. Had the window kept the bytes it read before the
    // save, the field and the record would show the old amount.
    EXPECT_EQ(DiskResource(0, Resource::Gold), 4242);
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("4242"));
    EXPECT_EQ(game_->Players()[0].Resources.Gold, 4242);
    EXPECT_FALSE(Action("save")->isEnabled());
}

TEST_F(FrameTest, UncoverPuzzleMakesTheGameSaveable)
{
    StartWithGame();
    ASSERT_TRUE(Action("uncoverPuzzle")->isEnabled());
    // Opening alone leaves nothing to save, so the command enabled further down is owed to the
    // puzzle.
    EXPECT_FALSE(Action("save")->isEnabled());
    Action("uncoverPuzzle")->trigger();
    ASSERT_TRUE(Action("save")->isEnabled());
    Action("save")->trigger();
    const std::vector<std::uint8_t> disk = Disk();
    // Checks the saved file and not the game in memory: PuzzleSize bytes from the layout's offset,
    // one for each piece, all 1 once uncovered.
    const auto puzzle = disk.begin() + layout_.PuzzleOffset;
    EXPECT_TRUE(std::all_of(puzzle, puzzle + static_cast<std::ptrdiff_t>(PuzzleSize), [](std::uint8_t piece) { return piece == 1; }));
}

// How many pieces were covered before Uncover Puzzle, and what the status bar says it did.
struct UncoverCase {
    const char* Name;
    std::size_t Covered;
    const char* Said;
};

void PrintTo(const UncoverCase& c, std::ostream* out)
{
    *out << c.Name;
}

// Many, one and none each have their own sentence. The first spells out 48, so it must be kept in
// step with PuzzleSize.
constexpr UncoverCase UncoverCases[] = {
    {"AllCovered", PuzzleSize, "Uncovered 48 pieces of the puzzle."},
    {"OneCovered", 1, "Uncovered the last piece of the puzzle."},
    {"NoneCovered", 0, "Nothing was left to uncover: every piece of the puzzle is uncovered already."},
};

class UncoverPuzzleTest : public FrameTest, public ::testing::WithParamInterface<UncoverCase> {};

TEST_P(UncoverPuzzleTest, SaysWhatItUncovered)
{
    const UncoverCase& c = GetParam();
    // Fills the stored puzzle as uncovered and then covers the first pieces again. With Covered at
    // 1, piece 0 is covered and the other 47 are not.
    ChangeStored([&c](GameData& game) {
        std::array<std::uint8_t, PuzzleSize> puzzle{};
        puzzle.fill(PieceUncovered);
        std::fill_n(puzzle.begin(), c.Covered, std::uint8_t{0});
        game.SetPuzzle(puzzle);
    });
    StartWithGame();
    Action("uncoverPuzzle")->trigger();
    EXPECT_EQ(StatusText(), QLatin1String(c.Said));
    // With nothing left to uncover the command changes nothing, so it must not make the game
    // saveable.
    EXPECT_EQ(Action("save")->isEnabled(), c.Covered > 0);
}

INSTANTIATE_TEST_SUITE_P(Pieces, UncoverPuzzleTest, ::testing::ValuesIn(UncoverCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FrameTest, WhatAFinishedCommandDidLeavesTheStatusBarAfterAWhile)
{
    StartWithGame();
    Action("uncoverPuzzle")->trigger();
    ASSERT_FALSE(StatusText().isEmpty());
    // Half the display time has passed here and the text must still stand. The wait below adds up
    // to one full period, so it has to be gone by about one and a half.
    QTest::qWait(Frame::FinishedWorkShownMs / 2);
    EXPECT_FALSE(StatusText().isEmpty()) << "gone before it could be read";
    EXPECT_TRUE(QTest::qWaitFor([this] { return StatusText().isEmpty(); }, Frame::FinishedWorkShownMs));
}

TEST_F(FrameTest, BarsFollowTheSettingsAndTheFrameFitsTheView)
{
    WriteSettings("[General]\nToolBar=0\nStatBar=0\n");
    Start(QString());
    auto* toolBar = frame_->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    // isHidden tells whether the bar itself was hidden; isVisible would also be false merely
    // because its parent is not shown.
    EXPECT_TRUE(toolBar->isHidden());
    EXPECT_TRUE(frame_->statusBar()->isHidden());
    EXPECT_FALSE(Action("toolBar")->isChecked());
    const QWidget* view = frame_->form();
    // With both bars away the frame holds just the menu bar and the view, so any leftover space
    // would break the sum.
    EXPECT_EQ(frame_->height(), frame_->menuBar()->height() + view->height());
    EXPECT_EQ(frame_->width(), view->width());
    EXPECT_EQ(frame_->minimumSize(), frame_->maximumSize()); // not resizable

    const int height = frame_->height();
    Action("toolBar")->trigger();
    EXPECT_TRUE(Action("toolBar")->isChecked());
    EXPECT_EQ(frame_->height(), height + toolBar->height());
    // Shown and hidden again: the height must come back exactly, with no room left behind for the
    // status bar.
    Action("statusBar")->trigger();
    Action("statusBar")->trigger();
    EXPECT_TRUE(frame_->statusBar()->isHidden());
    EXPECT_EQ(frame_->height(), height + toolBar->height());

    Stop();
    // Read after the window has ended. The tool bar's new state must be stored, and the status bar
    // must be back at its starting value.
    const QByteArray settings = ReadSettings();
    EXPECT_TRUE(settings.contains("ToolBar=1")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("StatBar=0")) << settings.toStdString();
}

TEST_F(FrameTest, ASettingsFileThatIsNotUsedIsReportedInTheStatusBarAndLeftAlone)
{
    // The second text begins as valid settings and is padded beyond the limit: 19 bytes and 65536
    // semicolons make 65555.
    const std::pair<QByteArray, const char*> cases[] = {
        {"GIF89a this is a picture\n", "is not a settings file"},
        {"[Values]\nMaxArmy=5\n" + QByteArray(64 * 1024, ';'), "is larger than 64 KiB"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        WriteSettings(text);
        StartWithGame();
        EXPECT_TRUE(MessageBox::history().isEmpty());
        const QString shown = frame_->statusBar()->currentMessage();
        EXPECT_TRUE(shown.contains(settingsPath_)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QLatin1String(reason))) << shown.toStdString();
        // The whole file is ignored, so not even the readable MaxArmy=5 at its start may take
        // effect.
        EXPECT_EQ(user_->Editor, EditorSettings{});
        EXPECT_TRUE(game_->IsOpen());
        // Told once, at start-up: closing does not tell it again. A box would take the answer.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        EXPECT_TRUE(frame_->close());
        EXPECT_TRUE(MessageBox::history().isEmpty());
        MessageBox::clearHistory();
        Stop();
        // Opening a game normally updates the settings, so equal bytes show that writing was held
        // back for the whole run.
        EXPECT_EQ(ReadSettings(), text);
    }
}

TEST_F(FrameTest, SettingsThatCannotBeSavedAreReportedOnClosing)
{
    // A plain file where the settings' folder should be: no one, root included, can write there.
    QFile blocker(folder_.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path leads through a plain file, so the folder it needs can't be created. It is set
    // before the start because the window receives it then.
    settingsPath_ = folder_.filePath(QStringLiteral("plain/kesh.INI"));
    StartWithGame();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // Settings that can't be written must not keep the window open, so close() still succeeds.
    EXPECT_TRUE(frame_->close());
    // One box for the whole run, although opening the game already changes the settings.
    ASSERT_EQ(MessageBox::history().size(), 1);
    const QString text = MessageBox::history().first().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("The settings could not be saved in ") + settingsPath_)) << text.toStdString();
}

TEST_F(FrameTest, SavedSettingsAreNotReportedOnClosing)
{
    StartWithGame();
    EXPECT_TRUE(frame_->close());
    EXPECT_TRUE(MessageBox::history().isEmpty());
    // A silent close must still have written the file.
    EXPECT_TRUE(ReadSettings().contains("MaxArmy=32000"));
}

// A setting is written when it changes, not only at a clean exit, so that a program that is
// killed keeps it.
TEST_F(FrameTest, SettingsAreWrittenWhenTheyChange)
{
    StartWithGame();
    // Read while the window is still running, so the entry was written on opening and not on the
    // way out.
    EXPECT_TRUE(ReadSettings().contains("File1=" + QFile::encodeName(gamePath_))) << ReadSettings().toStdString();
    EXPECT_TRUE(ReadSettings().contains("SaveOnExit=0")) << ReadSettings().toStdString();

    ASSERT_TRUE(WithDialog<OptionsDlg>([this] { Action("settings")->trigger(); }, [](OptionsDlg& dialog) {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->text() == QStringLiteral("Exit Without Saving"))
                box->setChecked(true);
        }
        dialog.accept();
    }));
    EXPECT_EQ(user_->Editor.ExitWithoutSaving, 1);
    // The file calls this setting SaveOnExit, though the field is ExitWithoutSaving. Both hold 1
    // when the user leaves without saving, so the value must not be inverted between them.
    EXPECT_TRUE(ReadSettings().contains("SaveOnExit=1")) << ReadSettings().toStdString();
}

// The open dialog starts in the folder of the game opened last, by the dialog, a recent file or a
// drop; a game named on the command line does not move it.
TEST_F(FrameTest, TheOpenDialogStartsInTheFolderOfTheGameOpenedLast)
{
    const QString deep = folder_.filePath(QStringLiteral("deep"));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString deepGame = deep + QStringLiteral("/DEEP.GM1");
    // A copy gives two folders with a game that opens in each, so the folder is the only
    // difference.
    ASSERT_TRUE(QFile::copy(gamePath_, deepGame));

    // Built by hand because the game named at the start is not gamePath_. The frame is given the
    // game and the settings, so both must exist before it.
    game_ = std::make_unique<GameData>();
    user_ = std::make_unique<UserSettings>(StartFolder());
    frame_ = std::make_unique<Frame>(*game_, *user_, settingsPath_.toStdString());
    frame_->view()->OnInitialUpdate(deepGame);
    ASSERT_TRUE(game_->IsParsed());
    // The game came from the deep folder, yet the dialog's folder must still be the starting one.
    EXPECT_EQ(user_->GameFolder(), folder_.path().toStdString()) << "a game named on the command line";

    fileDialog()->setNextFileName(gamePath_);
    Action("open")->trigger();
    EXPECT_EQ(fileDialog()->lastDirectory(), folder_.path());
    // Opens through the view, without the dialog, and must still move the folder.
    ASSERT_TRUE(frame_->view()->OpenFile(deepGame));
    EXPECT_EQ(user_->GameFolder(), deep.toStdString());

    // A null name cancels the dialog: only the folder it was started in matters here.
    fileDialog()->setNextFileName(QString());
    Action("open")->trigger();
    EXPECT_EQ(fileDialog()->lastDirectory(), deep);
    Stop();
    EXPECT_TRUE(ReadSettings().contains("GameDir=" + deep.toUtf8())) << ReadSettings().toStdString();
}

// Ctrl+A and Ctrl+C keep their text meaning in a field; elsewhere Ctrl+C is Close. Every other
// accelerator works from a field too.
TEST_F(FrameTest, AcceleratorsInAndOutOfTextFields)
{
    StartWithGame();
    // Key focus needs an active window, so a test that can't get one stops here.
    ASSERT_TRUE(Activate());
    QLineEdit* gold = Field(Resource::Gold);
    gold->setFocus();
    QTest::keyClick(gold, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(gold->selectedText(), gold->text());
    QTest::keyClick(gold, Qt::Key_C, Qt::ControlModifier);
    // In the field Ctrl+C has to copy; taken as the menu command it would have closed the game.
    EXPECT_TRUE(game_->IsOpen());

    WithDialog<OptionsDlg>([gold] { QTest::keyClick(gold, Qt::Key_E, Qt::ControlModifier); },
                           [](OptionsDlg& dialog) { EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kesh Options")); });

    // The options dialog took the activation, so the window needs it back before the next key.
    ASSERT_TRUE(Activate());
    auto* heroes = Child<QListWidget>("heroList");
    heroes->setFocus();
    // The game has no changes, so closing it by key asks nothing and no answer has to be queued.
    QTest::keyClick(heroes, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(game_->IsOpen());
}

// The Help menu's first item names its key, as the other menu items do, and the key opens the
// help at its contents.
TEST_F(FrameTest, HelpIndexShowsF1AndF1OpensTheContents)
{
    StartWithGame();
    QAction* helpIndex = Action("helpIndex");
    ASSERT_NE(helpIndex, nullptr);
    EXPECT_TRUE(helpIndex->text().endsWith(QStringLiteral("\tF1"))) << helpIndex->text().toStdString();
    EXPECT_EQ(helpIndex->shortcut(), QKeySequence(Qt::Key_F1));
    // The menu is found by the action it contains and only then is its title checked, so a renamed
    // menu fails with a clear message. Entries of the menu bar without a submenu are passed over.
    const QMenu* helpMenu = nullptr;
    for (QAction* menu : frame_->menuBar()->actions()) {
        if (menu->menu() != nullptr && menu->menu()->actions().contains(helpIndex))
            helpMenu = menu->menu();
    }
    ASSERT_NE(helpMenu, nullptr);
    EXPECT_EQ(helpMenu->title(), QStringLiteral("He&lp"));

    ASSERT_TRUE(Activate());
    QTest::keyClick(frame_.get(), Qt::Key_F1);
    HelpWindow* help = nullptr;
    // The help is a window of its own, so it is looked for among the application's top-level
    // windows.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HelpWindow*>(widget); window && window->isVisible())
            help = window;
    }
    ASSERT_NE(help, nullptr) << "F1 opened no help";
    EXPECT_EQ(help->Browser()->documentTitle(), QStringLiteral("Kesh Help"));
    CloseHelp();
}

TEST_F(FrameTest, ASecondCopyOpensOffsetFromTheFirstAndAFreedPlaceIsTakenAgain)
{
    StartWithGame();
    const QPoint first = frame_->pos();
    // Members are destroyed in reverse order, so the frame goes before the settings and the game
    // it was given. Reordering them would leave it with dangling references.
    struct Copy {
        std::unique_ptr<GameData> game;
        std::unique_ptr<UserSettings> user;
        std::unique_ptr<Frame> frame;
    };
    const auto another = [this] {
        Copy copy{std::make_unique<GameData>(), std::make_unique<UserSettings>(StartFolder()), nullptr};
        copy.frame = std::make_unique<Frame>(*copy.game, *copy.user, settingsPath_.toStdString());
        return copy;
    };
    auto second = another();
    const QPoint offset = second.frame->pos() - first;
    EXPECT_GT(offset.x(), 0);
    // Equal steps right and down put the copies on a diagonal, and the third lies twice as far out
    // as the second.
    EXPECT_EQ(offset.x(), offset.y());
    auto third = another();
    EXPECT_EQ(third.frame->pos() - first, offset * 2);

    // The first copy's place is free once it ended.
    Stop();
    // The second and third copies are still alive, so their places are taken and only the first
    // one is free.
    auto fourth = another();
    EXPECT_EQ(fourth.frame->pos(), first);
}

TEST_F(FrameTest, MnemonicsAndTabOrderReachTheControls)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    const std::pair<Qt::Key, const char*> mnemonics[] = {
        {Qt::Key_P, "playerList"}, {Qt::Key_G, "goldEdit"}, {Qt::Key_R, "oreEdit"}, {Qt::Key_T, "crystalEdit"}, {Qt::Key_E, "gemsEdit"},
    };
    for (const auto& [key, name] : mnemonics) {
        // The key goes to whichever control has the focus, so after the first step each mnemonic
        // is also tried from the control reached before.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }

    // This mnemonic belongs to a button, so it must press it and not just move the focus. The spy
    // counts the click, and WithDialog handles the editor that opens.
    QSignalSpy editHero(Child<QPushButton>("editHero"), &QPushButton::clicked);
    WithDialog<HeroDlg>([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier); }, [](HeroDlg&) {});
    EXPECT_EQ(editHero.count(), 1);
    ASSERT_TRUE(Activate()); // back from the hero editor

    Child<QComboBox>("playerList")->setFocus();
    QStringList order;
    // Each M button comes after its field.
    for (int i = 0; i < 19; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, QStringList({"heroList", "editHero", "castleList", "editCastle", "goldEdit", "goldMax", "woodEdit", "woodMax",
                                  "mercuryEdit", "mercuryMax", "oreEdit", "oreMax", "sulfurEdit", "sulfurMax", "crystalEdit",
                                  "crystalMax", "gemsEdit", "gemsMax", "playerList"}));
}

} // namespace
} // namespace kesh::testing
