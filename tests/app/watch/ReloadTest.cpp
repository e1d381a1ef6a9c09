// Another program (the game) writes the open file: an unchanged game is reloaded, a changed one
// is kept for Save's question, and Kesh's own saves reload nothing.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "app/settings/OptionsDlg.h"
#include "app/watch/GameWatch.h"
#include "dialogs/MessageBox.h"
#include "hero/HeroDlg.h"

namespace kesh::testing {
namespace {

// Long enough for the watch to report a write that it would report: the quiet time it waits for,
// with as much again thrice for the file system's notice and a busy machine.
constexpr int QuietWait = 4 * GameWatch::QuietMilliseconds;

const QString Reloaded = QStringLiteral("has been changed by another program; Kesh has reloaded it.");

class ReloadTest : public WindowTest {
protected:
    // The game as on disk with one of player 0's amounts set.
    std::vector<std::uint8_t> WithAmount(Resource resource, std::int32_t amount) const
    {
        std::vector<std::uint8_t> bytes = Disk();
        const std::size_t at = ResourceOffset(0, resource);
        for (std::size_t i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(amount) >> (8 * i));
        return bytes;
    }
    // Writes the bytes into the file in place, as the game does, in two steps.
    void WriteInPlace(const std::vector<std::uint8_t>& bytes) const
    {
        QFile file(gamePath_);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const auto half = static_cast<qint64>(bytes.size() / 2);
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(bytes.data()), half), half);
        file.flush();
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(bytes.data()) + half, static_cast<qint64>(bytes.size()) - half),
                  static_cast<qint64>(bytes.size()) - half);
    }
    // Writes a new file and renames it over the game, as programs that save safely do.
    void WriteThroughRename(const std::vector<std::uint8_t>& bytes) const
    {
        const QString next = gamePath_ + QStringLiteral(".new");
        sample::WriteBytes(next.toStdString(), bytes);
        ASSERT_EQ(std::rename(next.toLocal8Bit().constData(), gamePath_.toLocal8Bit().constData()), 0);
    }
    bool WaitForStatus(const QString& part) const
    {
        return QTest::qWaitFor([&] { return StatusText().contains(part); });
    }
};

TEST_F(ReloadTest, AnUnchangedGameTakesInWhatAnotherProgramWroteAndForgetsItsSteps)
{
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("5"));
    Action("save")->trigger();
    ASSERT_TRUE(Action("undo")->isEnabled());

    WriteInPlace(WithAmount(Resource::Wood, 1234));
    ASSERT_TRUE(WaitForStatus(Reloaded)) << StatusText().toStdString();
    EXPECT_EQ(Field(Resource::Wood)->text(), QStringLiteral("1234"));
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("5"));
    EXPECT_FALSE(Action("undo")->isEnabled());
    EXPECT_FALSE(Action("save")->isEnabled());
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

TEST_F(ReloadTest, AGameReplacedThroughARenameIsFollowedFromReplacementToReplacement)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows lets no program rename over a file that another holds open, as Kesh holds the game";
#endif
    StartWithGame();
    WriteThroughRename(WithAmount(Resource::Ore, 11));
    ASSERT_TRUE(WaitForStatus(Reloaded)) << StatusText().toStdString();
    EXPECT_EQ(Field(Resource::Ore)->text(), QStringLiteral("11"));

    // The watch moved to the new file: its replacement is noticed too, and a save lands in it.
    frame_->statusBar()->clearMessage();
    WriteThroughRename(WithAmount(Resource::Ore, 22));
    ASSERT_TRUE(WaitForStatus(Reloaded)) << StatusText().toStdString();
    EXPECT_EQ(Field(Resource::Ore)->text(), QStringLiteral("22"));

    Type(Resource::Gold, QStringLiteral("99"));
    Action("save")->trigger();
    EXPECT_TRUE(MessageBox::history().isEmpty());
    EXPECT_EQ(DiskResource(0, Resource::Gold), 99);
    EXPECT_EQ(DiskResource(0, Resource::Ore), 22);
}

TEST_F(ReloadTest, AChangedGameIsKeptAndSaveStillAsksBeforeWritingOverTheFile)
{
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("777"));
    const std::vector<std::uint8_t> written = WithAmount(Resource::Wood, 1234);
    WriteInPlace(written);
    ASSERT_TRUE(WaitForStatus(QStringLiteral("Kesh keeps your changes"))) << StatusText().toStdString();
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("777"));
    EXPECT_NE(Field(Resource::Wood)->text(), QStringLiteral("1234"));

    MessageBox::setNextAnswer(QMessageBox::No);
    Action("save")->trigger();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().text.contains(QStringLiteral("changed by another program")));
    EXPECT_EQ(Disk(), written);
}

TEST_F(ReloadTest, KeshsOwnSaveReloadsNothing)
{
    StartWithGame();
    Type(Resource::Gold, QStringLiteral("31"));
    Action("save")->trigger();
    const QString saved = StatusText();
    ASSERT_TRUE(saved.contains(QStringLiteral("successfully saved")));
    QTest::qWait(QuietWait);
    EXPECT_EQ(StatusText(), saved);
    EXPECT_TRUE(Action("undo")->isEnabled());
}

TEST_F(ReloadTest, WhileADialogIsOpenTheReloadWaitsForItToClose)
{
    StartWithGame();
    ASSERT_TRUE(WithDialog<OptionsDlg>([this] { Action("settings")->trigger(); },
                                       [this](OptionsDlg& dialog) {
                                           WriteInPlace(WithAmount(Resource::Sulfur, 321));
                                           QTest::qWait(QuietWait);
                                           EXPECT_FALSE(StatusText().contains(Reloaded));
                                           EXPECT_NE(Field(Resource::Sulfur)->text(), QStringLiteral("321"));
                                           dialog.reject();
                                       }));
    ASSERT_TRUE(WaitForStatus(Reloaded)) << StatusText().toStdString();
    EXPECT_EQ(Field(Resource::Sulfur)->text(), QStringLiteral("321"));
}

// Another program writes the game while the hero editor works on one of its records in place:
// the records stay as they are under the editor, and what it ends with decides what follows.
struct EditorEnding {
    const char* Name;
    const char* Button;
    // The status once the editor closed: the game reloaded, or kept for its change.
    const char* Status;
    bool Kept;
    friend void PrintTo(const EditorEnding& c, std::ostream* out) { *out << c.Name; }
};

const EditorEnding EditorEndings[] = {
    {"OKWithAChange", "OK", "Kesh keeps your changes", true},
    {"Cancel", "Cancel", "Kesh has reloaded it.", false},
};

class ReloadWhileEditing : public ReloadTest, public ::testing::WithParamInterface<EditorEnding> {};

TEST_P(ReloadWhileEditing, WaitsForTheEditorAndKeepsItsRecord)
{
    const EditorEnding& c = GetParam();
    StartWithGame();
    const std::size_t position = game_->Players()[0].HeroPositions().front();
    const std::uint8_t attack = game_->Heroes()[position].Attack;
    const HeroRecord* edited = &game_->Heroes()[position];
    ASSERT_TRUE(WithDialog<HeroDlg>([this] { QTest::mouseClick(Child<QPushButton>("editHero"), Qt::LeftButton); }, [&](HeroDlg& dialog) {
        WriteInPlace(WithAmount(Resource::Sulfur, 321));
        QTest::qWait(QuietWait);
        EXPECT_TRUE(game_->RecordsHeld());
        EXPECT_FALSE(StatusText().contains(Reloaded));
        EXPECT_EQ(&game_->Heroes()[position], edited) << "the record moved under the editor";
        dialog.findChild<QLineEdit*>(QStringLiteral("attack"))->setText(QString::number(attack + 1));
        Press(&dialog, QLatin1String(c.Button));
    }));
    EXPECT_FALSE(game_->RecordsHeld());
    ASSERT_TRUE(WaitForStatus(QLatin1String(c.Status))) << StatusText().toStdString();
    EXPECT_EQ(game_->Heroes()[position].Attack, c.Kept ? attack + 1 : attack);
    EXPECT_EQ(Field(Resource::Sulfur)->text() == QStringLiteral("321"), !c.Kept);
}

INSTANTIATE_TEST_SUITE_P(Endings, ReloadWhileEditing, ::testing::ValuesIn(EditorEndings),
                         [](const ::testing::TestParamInfo<EditorEnding>& info) { return std::string(info.param.Name); });

TEST_F(ReloadTest, AHalfWrittenFileKeepsTheGameOpenAndIsTakenInOnceComplete)
{
    StartWithGame();
    const std::vector<std::uint8_t> written = WithAmount(Resource::Crystal, 4242);
    sample::WriteBytes(gamePath_.toStdString(), std::vector<std::uint8_t>(written.begin(), written.begin() + 100));
    ASSERT_TRUE(WaitForStatus(QStringLiteral("Kesh keeps the game as it was read"))) << StatusText().toStdString();
    EXPECT_TRUE(StatusText().contains(QStringLiteral("100 bytes long")));
    EXPECT_EQ(Child<QLabel>("titleText")->text(), QStringLiteral("GAME"));
    EXPECT_TRUE(Field(Resource::Crystal)->isEnabled());

    sample::WriteBytes(gamePath_.toStdString(), written);
    ASSERT_TRUE(WaitForStatus(Reloaded)) << StatusText().toStdString();
    EXPECT_EQ(Field(Resource::Crystal)->text(), QStringLiteral("4242"));
}

TEST_F(ReloadTest, TheCannotReloadMessageGoesOnceTheFileIsBackAsItWasRead)
{
    StartWithGame();
    const std::vector<std::uint8_t> original = Disk();
    sample::WriteBytes(gamePath_.toStdString(), std::vector<std::uint8_t>(original.begin(), original.begin() + 100));
    ASSERT_TRUE(WaitForStatus(QStringLiteral("Kesh keeps the game as it was read"))) << StatusText().toStdString();

    sample::WriteBytes(gamePath_.toStdString(), original);
    EXPECT_TRUE(QTest::qWaitFor([this] { return StatusText().isEmpty(); })) << StatusText().toStdString();
    EXPECT_FALSE(Action("save")->isEnabled());
}

} // namespace
} // namespace kesh::testing
