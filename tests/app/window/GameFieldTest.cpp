/*
 * Checks the status bar label that names the open game and its kind, and how the window treats a
 * file whose content fits another kind than its extension says. The fixture writes a sample game
 * under a chosen name, keeps the bytes it wrote and opens a window on that path, so a test can
 * later compare the file on disk with them byte by byte. A kind mismatch raises a question while
 * the game opens, so its answer has to be queued before OpenGame is called.
 */
#include <fstream>
#include <iterator>

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "app/history/History.h"
#include "app/window/View.h"
#include "dialogs/MessageBox.h"

namespace kesh::testing {
namespace {

// The status bar's field that tells which game a window shows, and a game whose content fits
// another kind than its name, which is shown read-only.
class GameFieldTest : public WindowTest {
protected:
    // Writes a game of kind content under fileName and opens it in a new window.
    void OpenGame(FileKind content, const QString& fileName)
    {
        path_ = folder_.filePath(fileName);
        written_ = sample::MakeSampleGame(content);
        sample::WriteBytes(path_.toStdString(), written_);
        Start(path_);
    }
    QString FieldText() const { return Child<QLabel>("gameField")->text(); }
    std::vector<std::uint8_t> Written() const
    {
        // Binary mode matters on Windows, where text mode would translate line ends and stop at a
        // Ctrl-Z byte, so the comparison with written_ would fail.
        std::ifstream in(path_.toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QString path_;
    std::vector<std::uint8_t> written_;
};

struct FieldCase {
    const char* Name;
    // Decides the bytes written, while the extension in FileName says which kind the window
    // expects; they disagree in the THREE.GX3 case.
    FileKind Content;
    const char* FileName;
    const char* Shown;
};

const FieldCase FieldCases[] = {
    {"StandardGame", FileKind::StandardGame, "ONE.GM4", "ONE.GM4, Standard Game"},
    {"ExpansionCampaign", FileKind::ExpansionCampaign, "TWO.GXC", "TWO.GXC, Expansion Campaign"},
    {"StandardGameNamedAsExpansion", FileKind::StandardGame, "THREE.GX3",
     "THREE.GX3, Expansion Game, read-only: it looks like a Standard Game"},
};

class GameFieldCases : public GameFieldTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(GameFieldCases, NamesTheFileAndItsKind)
{
    // Queued for each case, because the one with the mismatched extension asks its question during
    // OpenGame.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    OpenGame(GetParam().Content, QLatin1String(GetParam().FileName));
    ASSERT_TRUE(game_->IsParsed());
    EXPECT_EQ(FieldText(), QLatin1String(GetParam().Shown));
    EXPECT_FALSE(Child<QLabel>("gameField")->accessibleName().isEmpty());
    // Closing must empty the label rather than leave the last game's name standing.
    Action("close")->trigger();
    EXPECT_EQ(FieldText(), QString());
}

INSTANTIATE_TEST_SUITE_P(Games, GameFieldCases, ::testing::ValuesIn(FieldCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GameFieldTest, ShowsAChangeUntilItIsSaved)
{
    StartWithGame();
    EXPECT_EQ(FieldText(), QStringLiteral("GAME.GM1, Standard Game"));
    Type(Resource::Gold, QStringLiteral("4242"));
    EXPECT_EQ(FieldText(), QStringLiteral("GAME.GM1, Standard Game, changed"));
    Action("save")->trigger();
    EXPECT_EQ(FieldText(), QStringLiteral("GAME.GM1, Standard Game"));
}

TEST_F(GameFieldTest, AGameOfAnotherKindIsShownReadOnlyAndClosesWithoutAQuestion)
{
    MessageBox::setNextAnswer(QMessageBox::Ok);
    OpenGame(FileKind::StandardGame, QStringLiteral("R.GX3"));
    ASSERT_TRUE(game_->IsParsed());
    // The single entry is the question asked on opening. The same count after closing shows that
    // nothing further was asked.
    ASSERT_EQ(MessageBox::history().size(), 1);
    const MessageBox::Shown told = MessageBox::history().front();
    EXPECT_TRUE(told.text.contains(QStringLiteral("looks like a Standard Game"))) << told.text.toStdString();
    EXPECT_TRUE(told.buttons.testFlag(QMessageBox::Open));
    // Only the Open button gets a caption of its own, which names the kind the content fits.
    ASSERT_EQ(told.captions.size(), 1);
    EXPECT_EQ(told.captions.front().button, QMessageBox::Open);
    EXPECT_EQ(told.captions.front().text, QStringLiteral("Open as Standard Game"));

    // Every way to change it is closed, and the lists still show what it holds.
    for (Resource resource : {Resource::Gold, Resource::Wood})
        EXPECT_FALSE(Field(resource)->isEnabled());
    for (const char* button : {"editHero", "editCastle", "goldMax"})
        EXPECT_FALSE(Child<QPushButton>(button)->isEnabled()) << button;
    EXPECT_TRUE(Child<QWidget>("heroList")->isEnabled());
    for (const char* command : {"save", "uncoverPuzzle", "editAny", "pasteAttributes"})
        EXPECT_FALSE(Action(command)->isEnabled()) << command;
    EXPECT_FALSE(Child<QLabel>("gameField")->toolTip().isEmpty());

    // A command that reaches it all the same records no step and changes nothing.
    frame_->view()->onUncoverPuzzle();
    EXPECT_FALSE(frame_->view()->history()->canUndo());
    EXPECT_FALSE(frame_->view()->history()->canRedo());
    EXPECT_FALSE(frame_->view()->IsChanged());

    Action("close")->trigger();
    EXPECT_FALSE(game_->IsOpen());
    EXPECT_EQ(MessageBox::history().size(), 1) << "closing asked a question";
    // The file must still hold the bytes OpenGame wrote, so neither opening nor closing touched
    // it.
    EXPECT_EQ(Written(), written_);
}

TEST_F(GameFieldTest, OpenAsTheKindItFitsMakesItEditableAsThatKind)
{
    // Open is the button captioned "Open as Standard Game" in the test above.
    MessageBox::setNextAnswer(QMessageBox::Open);
    OpenGame(FileKind::StandardGame, QStringLiteral("R.GX3"));
    ASSERT_TRUE(game_->IsParsed());
    EXPECT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(game_->Kind(), FileKind::StandardGame);
    // With the kind taken from the content there is no mismatch left to warn of, so the label
    // loses its read-only note.
    EXPECT_FALSE(game_->KindWarning());
    EXPECT_EQ(FieldText(), QStringLiteral("R.GX3, Standard Game"));
    ASSERT_TRUE(Field(Resource::Gold)->isEnabled());

    Type(Resource::Gold, QStringLiteral("4242"));
    Action("save")->trigger();
    // Starting from the bytes first written makes the comparison fail if the save alters anything
    // besides the gold.
    std::vector<std::uint8_t> expected = written_;
    const std::size_t at = ResourceOffset(0, Resource::Gold);
    // The amount is stored as four bytes, lowest first: 4242 is 0x1092, so the bytes are 0x92,
    // 0x10, 0 and 0.
    expected[at] = 4242 & 0xFF;
    expected[at + 1] = 4242 >> 8;
    expected[at + 2] = 0;
    expected[at + 3] = 0;
    EXPECT_EQ(Written(), expected);
}

} // namespace
} // namespace kesh::testing
