// File > Recent Files: the games opened last, kept in the settings file from run to run.

#include <functional>
#include <ostream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStringList>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "app/window/View.h"
#include "dialogs/MessageBox.h"

namespace kesh::testing {
namespace {

// Adds to the window fixture the menu as the user reads it, so the tests compare texts and order
// rather than the stored list.
class RecentFilesTest : public WindowTest {
protected:
    QMenu* Menu() const { return Child<QMenu>("recentFiles"); }

    // The menu's entries as they read.
    QStringList Entries() const
    {
        QStringList texts;
        for (const QAction* action : Menu()->actions())
            texts << action->text();
        return texts;
    }
    // The "&" makes the number the entry's shortcut key. The number is filled in before the path,
    // so a "%1" inside a path is not taken for a placeholder.
    static QString Entry(int number, const QString& path) { return QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(path)); }

    // Another game in the test's folder.
    QString MakeGame(const QString& name) const
    {
        const QString path = folder_.filePath(name);
        // The copy holds the same bytes as the fixture's own game, so it opens just as well and
        // differs only by its name.
        sample::WriteBytes(path.toStdString(), original_);
        return path;
    }

    void OpenRecent(int number) const
    {
        // Numbers count from 1, as in the menu. value() gives null for a position outside the
        // list, so a missing entry fails the check instead of reading past the end.
        QAction* action = Menu()->actions().value(number - 1);
        ASSERT_NE(action, nullptr) << number;
        action->trigger();
    }
    QString Title() const { return Child<QLabel>("titleText")->text(); }
};

TEST_F(RecentFilesTest, OpenedGamesAreListedNewestFirstOnceEachAndKeptAcrossARestart)
{
    const QString other = MakeGame(QStringLiteral("OTHER.GM1"));
    // Started without a game, the list is empty and the menu is disabled.
    Start(QString());
    EXPECT_FALSE(Menu()->isEnabled());

    ASSERT_TRUE(frame_->view()->OpenFile(gamePath_));
    ASSERT_TRUE(frame_->view()->OpenFile(other));
    EXPECT_EQ(Entries(), (QStringList{Entry(1, other), Entry(2, gamePath_)}));
    EXPECT_TRUE(Menu()->isEnabled());

    // Opening a listed game moves it to the top rather than adding it again.
    OpenRecent(2);
    EXPECT_EQ(Title(), QStringLiteral("GAME"));
    EXPECT_EQ(Entries(), (QStringList{Entry(1, gamePath_), Entry(2, other)}));

    // The second window knows the list only from the settings file, so equal entries prove both
    // the writing at the end and the reading at the start.
    Stop();
    Start(QString());
    EXPECT_EQ(Entries(), (QStringList{Entry(1, gamePath_), Entry(2, other)}));
    OpenRecent(2);
    EXPECT_EQ(Title(), QStringLiteral("OTHER"));
}

TEST_F(RecentFilesTest, TheListKeepsTheEightLatest)
{
    Start(QString());
    QStringList opened;
    for (int n = 1; n <= 10; ++n) {
        // Prepending keeps the newest in front, so after ten games opened[0] is G10 and opened[9]
        // is G1.
        opened.prepend(MakeGame(QStringLiteral("G%1.GM1").arg(n)));
        ASSERT_TRUE(frame_->view()->OpenFile(opened.front()));
    }
    QStringList expected;
    // Entries 1 to 8 must be G10 down to G3; G2 and G1 have dropped off the end.
    for (int n = 1; n <= 8; ++n)
        expected << Entry(n, opened[n - 1]);
    EXPECT_EQ(Entries(), expected);
}

// An entry whose open fails for what stands at its path: nothing, or something that is no regular
// file, can never be opened as a game and leaves the list; a file that only does not read as a
// game stays.
struct FailedEntry {
    const char* Name;
    // Puts something at the given path before the window starts; doing nothing leaves the path
    // empty.
    std::function<void(const QString& path)> Make;
    // True when the failed open must also take the entry out of the menu and the settings file.
    bool Leaves;
};

// googletest finds this by argument lookup and prints the name in its messages instead of the
// struct's bytes.
void PrintTo(const FailedEntry& entry, std::ostream* out)
{
    *out << entry.Name;
}

class FailedRecentEntryTest : public RecentFilesTest, public ::testing::WithParamInterface<FailedEntry> {};

TEST_P(FailedRecentEntryTest, IsToldOfAndLeavesTheListUnlessARegularFile)
{
    const QString failing = folder_.filePath(QStringLiteral("ODD.GM1"));
    GetParam().Make(failing);
    // The list is written by hand, since opening such a path would not put it there. The good game
    // in second place shows that only the failing entry leaves.
    WriteSettings("[RecentFiles]\nFile1=" + QFile::encodeName(failing) + "\nFile2=" + QFile::encodeName(gamePath_) + "\n");
    Start(QString());
    // Reading the list does not look at the files, so the failing entry is still offered until it
    // is tried.
    ASSERT_EQ(Entries(), (QStringList{Entry(1, failing), Entry(2, gamePath_)}));

    MessageBox::setNextAnswer(QMessageBox::Ok);
    OpenRecent(1);

    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().text.contains(QStringLiteral("ODD.GM1"))) << MessageBox::history().first().text.toStdString();
    // When the entry leaves, the good game moves up and is renumbered from 2 to 1.
    const QStringList kept = GetParam().Leaves ? QStringList{Entry(1, gamePath_)} : QStringList{Entry(1, failing), Entry(2, gamePath_)};
    EXPECT_EQ(Entries(), kept);
    Stop();
    // Looked at after the window has stopped, so the file and not just the menu must have dropped
    // or kept the entry.
    EXPECT_EQ(ReadSettings().contains("ODD.GM1"), !GetParam().Leaves);
}

// Opening a pipe waits for a writer and /dev/zero never ends, so reading either as a game would
// hang the test instead of failing it. The ten zero bytes are a regular file and may be replaced
// by a real game later, so that entry stays.
const FailedEntry FailedEntries[] = {
    FailedEntry{"AGameThatIsGone", [](const QString&) {}, true},
#ifndef _WIN32
    FailedEntry{"APipe", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); }, true},
    FailedEntry{"ALinkToADevice", [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); }, true},
#endif
    FailedEntry{"AFolder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, true},
    FailedEntry{"AFileThatIsNoGame", [](const QString& path) { sample::WriteBytes(path.toStdString(), std::vector<std::uint8_t>(10, 0)); }, false},
};

INSTANTIATE_TEST_SUITE_P(RecentFilesTest, FailedRecentEntryTest, ::testing::ValuesIn(FailedEntries),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RecentFilesTest, ARecentGameIsOpenedAfterTheQuestionForTheChangedOne)
{
    const QString other = MakeGame(QStringLiteral("OTHER.GM1"));
    // SaveOnExit is the key of the Exit Without Saving setting; at 0 the changed game brings up
    // the question. The other game is listed beforehand and becomes entry 2 once the window has
    // opened its own.
    WriteSettings("[General]\nSaveOnExit=0\n[RecentFiles]\nFile1=" + QFile::encodeName(other) + "\n");
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("4242"));

    // Dismissing the question keeps the changed game open, and the entry in the list.
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    OpenRecent(2);
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().title, QStringLiteral("Save Game File"));
    EXPECT_EQ(Title(), QStringLiteral("GAME"));
    EXPECT_EQ(Entries(), (QStringList{Entry(1, gamePath_), Entry(2, other)}));

    // No drops the change and goes on to the other game; the first game's file must still hold its
    // original bytes.
    MessageBox::setNextAnswer(QMessageBox::No);
    OpenRecent(2);
    EXPECT_EQ(MessageBox::history().size(), 2);
    EXPECT_EQ(Title(), QStringLiteral("OTHER"));
    EXPECT_EQ(Disk(), original_);
}

} // namespace
} // namespace kesh::testing
