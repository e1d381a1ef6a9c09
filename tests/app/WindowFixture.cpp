/*
 * Sets up the main window for the window tests and gives them ways to work it and to look at the
 * saved game on disk. SetUp writes a sample game into a temporary folder and keeps its bytes,
 * Start builds the game data, the user settings and the frame, and TearDown takes the frame down.
 * Between these, a test types into fields or triggers actions, then compares the file with the
 * bytes kept. The helpers that use the frame need Start to have run.
 */
#include "WindowFixture.h"

#include <fstream>
#include <iterator>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

#include "SampleGame.h"
#include "app/window/View.h"
#include "dialogs/FileDialog.h"
#include "dialogs/MessageBox.h"
#include "dialogs/Utf8.h"

namespace kesh::testing {

void WindowTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    // Closing a frame must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The message history is shared by the whole test program, so it is emptied before and after
    // each test to keep counts right.
    MessageBox::clearHistory();
    gamePath_ = folder_.filePath(QStringLiteral("GAME.GM1"));
    settingsPath_ = folder_.filePath(QStringLiteral("kesh.INI"));
    original_ = sample::MakeSampleGame(FileKind::StandardGame);
    sample::WriteBytes(gamePath_.toStdString(), original_);
}

void WindowTest::TearDown()
{
    Stop();
    MessageBox::clearHistory();
}

void WindowTest::WriteSettings(const QByteArray& text) const
{
    QFile file(settingsPath_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A missing file gives an empty result, just like an empty file.
QByteArray WindowTest::ReadSettings() const
{
    QFile file(settingsPath_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Frame& WindowTest::Start(const QString& fileName)
{
    game_ = std::make_unique<GameData>();
    user_ = std::make_unique<UserSettings>(StartFolder());
    // The frame is handed the game data and the user settings as objects owned here, so both have
    // to exist first.
    frame_ = std::make_unique<Frame>(*game_, *user_, settingsPath_.toStdString());
    frame_->show();
    // The file name is queued before the first update, during which the view asks for a file.
    fileDialog()->setNextFileName(fileName);
    frame_->view()->OnInitialUpdate({});
    return *frame_;
}

void WindowTest::Stop()
{
    // The frame goes before the game data it was built on, so it never outlives it.
    frame_.reset();
    game_.reset();
}

// Changes the stored game through a GameData of its own, apart from the one the window uses. That
// object is gone before the file is read again, and original_ then holds the new bytes, so later
// comparisons start from the changed file.
void WindowTest::ChangeStored(const std::function<void(GameData&)>& change)
{
    {
        GameData edit;
        ASSERT_TRUE(edit.OpenPath(gamePath_.toStdString()));
        change(edit);
        ASSERT_EQ(edit.WriteAll().What(), Result::Outcome::Done);
    }
    original_ = Disk();
}

QAction* WindowTest::Action(const char* name) const
{
    auto* action = frame_->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

QLineEdit* WindowTest::Field(Resource resource) const
{
    // The names must stand in the order of the Resource values, because the value is used as the
    // index.
    static const char* const names[ResourceKinds] = {"woodEdit", "mercuryEdit", "oreEdit", "sulfurEdit", "crystalEdit", "gemsEdit", "goldEdit"};
    return Child<QLineEdit>(names[static_cast<std::size_t>(resource)]);
}

void WindowTest::Type(Resource resource, const QString& text) const
{
    QLineEdit* field = Field(resource);
    // The old text is removed with a key press, not with setText, so the field goes through the
    // same edits as with a user. An empty text leaves the field empty.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

bool WindowTest::Activate() const
{
    frame_->activateWindow();
    return QTest::qWaitForWindowActive(frame_.get());
}

std::vector<std::uint8_t> WindowTest::Disk() const
{
    std::ifstream in(ToPath(gamePath_), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t WindowTest::ResourceOffset(std::size_t player, Resource resource) const
{
    // The player's block, then the resources within it, then four bytes for each resource: the
    // third one, index 2, starts 8 bytes in.
    return layout_.PlayerOffset(player) + static_cast<std::size_t>(layout_.PlayerResourcesAt) + 4 * static_cast<std::size_t>(resource);
}

std::int32_t WindowTest::DiskResource(std::size_t player, Resource resource) const
{
    const std::vector<std::uint8_t> bytes = Disk();
    const std::size_t at = ResourceOffset(player, resource);
    // A file too short to hold the number gives -1 instead of a read past its end.
    if (bytes.size() < at + 4)
        return -1;
    // The lowest byte comes first in the file: 2C 01 00 00 reads as 44 + 256 = 300. The bytes are
    // joined unsigned, so that shifting the top one cannot overflow.
    return static_cast<std::int32_t>(std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16
                                     | std::uint32_t{bytes[at + 3]} << 24);
}

void WindowTest::ChangeOnDisk() const
{
    std::vector<std::uint8_t> bytes = Disk();
    // Flipping all bits of the last byte changes it whatever it was, while the size of the file
    // stays the same. The file must not be empty here.
    bytes.back() ^= 0xFF;
    sample::WriteBytes(gamePath_.toStdString(), bytes);
}

} // namespace kesh::testing
