/*
 * Drives the main window on a sample saved game and checks that the widgets, the game object in
 * memory and the file on disk agree. Choosing another player moves the typed amounts into the
 * memory of the player being left; the save action then writes them to disk. Tests that need a
 * different file or different settings prepare them before starting the window, then act through
 * widgets found by name. Results are compared with game_, with single amounts read back from disk
 * or with the whole file's bytes.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/View.h"
#include "dialogs/FileDialog.h"
#include "dialogs/MessageBox.h"
#include "game/CastleType.h"

namespace kesh::testing {
namespace {

using ViewTest = WindowTest;

// The tests walk this list to reach the fields. If ResourceKinds grew without a new entry here,
// the array would still compile and its extra elements would hold the enum's zero value.
constexpr std::array<Resource, ResourceKinds> AllResources = {
    Resource::Wood, Resource::Mercury, Resource::Ore, Resource::Sulfur, Resource::Crystal, Resource::Gems, Resource::Gold,
};

// Texts come in row order and unprocessed, so a castle's line still contains its tab.
QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

TEST_F(ViewTest, ShowsTheChosenPlayersHeroesCastlesAndResources)
{
    StartWithGame();
    auto* players = Child<QComboBox>("playerList");
    ASSERT_EQ(players->count(), 4); // the sample names four of its six players
    EXPECT_EQ(players->itemText(0), QStringLiteral("Player 1 - ") + QString::fromStdString(game_->PlayerNames()[0]));
    EXPECT_EQ(Child<QLabel>("titleText")->text(), QStringLiteral("GAME"));
    EXPECT_EQ(Child<QLabel>("scenarioNameText")->text(), QString::fromStdString(game_->ScenarioName()));

    // The row in the list and the index into Players() are used as the same number, here 2.
    players->setCurrentIndex(2);
    const PlayerRecord& player = game_->Players()[2];
    QStringList heroes;
    // A player holds positions, not records: each one indexes the game's table of heroes, and the
    // list must follow the order of the positions.
    for (const std::size_t position : player.HeroPositions())
        heroes << QString::fromStdString(TextOf(game_->Heroes()[position].Name));
    QStringList castles;
    for (const std::size_t position : player.CastlePositions()) {
        const CastleRecord& castle = game_->Castles()[position];
        // Name, tab, type is the form in which the castle list holds its lines.
        castles << QString::fromStdString(TextOf(castle.Name)) + QLatin1Char('\t') + QString::fromStdString(std::string(CastleTypeName(castle.Type)));
    }
    EXPECT_EQ(Lines(Child<QListWidget>("heroList")), heroes);
    EXPECT_EQ(Lines(Child<QListWidget>("castleList")), castles);
    for (const Resource resource : AllResources)
        EXPECT_EQ(Field(resource)->text(), QString::number(player.Resources[resource])) << ResourceName(resource);
}

TEST_F(ViewTest, AmountsTypedForOnePlayerStayWithItWhenAnotherIsChosen)
{
    StartWithGame();
    auto* players = Child<QComboBox>("playerList");
    Type(Resource::Gold, QStringLiteral("4242"));
    // Leaving the first player has to take 4242 out of the field before the second player's amount
    // overwrites it.
    players->setCurrentIndex(1);
    EXPECT_EQ(Field(Resource::Gold)->text(), QString::number(game_->Players()[1].Resources.Gold));
    Type(Resource::Wood, QStringLiteral("99"));
    players->setCurrentIndex(0);
    EXPECT_EQ(Field(Resource::Gold)->text(), QStringLiteral("4242"));

    ASSERT_TRUE(Action("save")->isEnabled());
    // A single save covers both players: Gold was typed for the first and Wood for the second.
    Action("save")->trigger();
    EXPECT_EQ(DiskResource(0, Resource::Gold), 4242);
    EXPECT_EQ(DiskResource(1, Resource::Wood), 99);
}

TEST_F(ViewTest, ChoosingAnotherPlayerMarksTheGameChangedByTheAmountsTypedBefore)
{
    StartWithGame();
    auto* players = Child<QComboBox>("playerList");
    // Typed and chosen away from before the change check ran, as a fast user may.
    {
        // Blocks the field's change signal, so the window does not learn of the new text. The
        // braces end the blocking before another player is chosen; the list's own signals are
        // untouched.
        const QSignalBlocker quiet(Field(Resource::Ore));
        Field(Resource::Ore)->setText(QStringLiteral("31337"));
    }
    // Confirms the premise: were the change already noticed, the checks below would prove nothing
    // about choosing a player.
    ASSERT_FALSE(Action("save")->isEnabled());
    players->setCurrentIndex(2);
    EXPECT_TRUE(frame_->view()->IsChanged());
    EXPECT_TRUE(Action("save")->isEnabled());
    EXPECT_EQ(game_->Players()[0].Resources.Ore, 31337);
}

TEST_F(ViewTest, AFieldThatIsNotAnIntegerKeepsThePreviousAmountWhenAnotherPlayerIsChosen)
{
    StartWithGame();
    // A copy, not a reference, so it still holds the old amounts when the game's record is
    // compared with it at the end.
    const ResourceSet before = game_->Players()[0].Resources;
    auto* players = Child<QComboBox>("playerList");
    Type(Resource::Gold, QStringLiteral("12x"));
    players->setCurrentIndex(1);
    // Switching players drops the unusable text silently. The message box for the same text
    // belongs to saving.
    EXPECT_TRUE(MessageBox::history().isEmpty());
    EXPECT_NE(StatusText(), QStringLiteral("Please enter an integer."));
    players->setCurrentIndex(0);
    EXPECT_EQ(Field(Resource::Gold)->text(), QString::number(before.Gold));
    EXPECT_TRUE(game_->Players()[0].Resources == before);
}

TEST_F(ViewTest, APlayerWithoutHeroesHasNoHeroToEdit)
{
    {
        // The inner scope destroys this second game object before the window opens the same file.
        GameData edit;
        ASSERT_TRUE(edit.OpenPath(gamePath_.toStdString()));
        edit.Players()[1].Heroes.fill(EmptySlot);
        ASSERT_EQ(edit.WriteAll().What(), Result::Outcome::Done);
    }
    StartWithGame();
    // The first player has heroes, so the button is seen going from enabled to disabled and not
    // merely found disabled.
    EXPECT_TRUE(Child<QPushButton>("editHero")->isEnabled());
    Child<QComboBox>("playerList")->setCurrentIndex(1);
    EXPECT_EQ(Child<QListWidget>("heroList")->count(), 0);
    EXPECT_FALSE(Child<QListWidget>("heroList")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("editHero")->isEnabled());
    EXPECT_TRUE(Child<QListWidget>("castleList")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("editCastle")->isEnabled());
}

TEST_F(ViewTest, SaveWritesEveryAmountIntoItsOwnField)
{
    StartWithGame();
    Child<QComboBox>("playerList")->setCurrentIndex(1);
    // Choosing a player without typing must not count as a change.
    EXPECT_FALSE(Action("save")->isEnabled());

    // Running numbers from 1001 give each resource its own amount, so two fields swapped on the
    // way to disk would show up.
    std::int32_t amount = 1001;
    for (const Resource resource : AllResources)
        Type(resource, QString::number(amount++));
    ASSERT_TRUE(Action("save")->isEnabled());

    // Connected before the save, because the first message is replaced by the second within the
    // same action and could not be read afterwards.
    QSignalSpy messages(frame_->statusBar(), &QStatusBar::messageChanged);
    Action("save")->trigger();

    amount = 1001;
    std::vector<std::uint8_t> expected = original_;
    for (const Resource resource : AllResources) {
        EXPECT_EQ(DiskResource(1, resource), amount) << ResourceName(resource);
        const std::size_t at = ResourceOffset(1, resource);
        // Builds the four bytes in little-endian order, lowest first: 1001 is 0x3E9 and becomes E9
        // 03 00 00. The rest of the expected file stays as it was before the save.
        for (int byte = 0; byte < 4; ++byte)
            expected[at + static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(amount >> (8 * byte));
        ++amount;
    }
    EXPECT_EQ(Disk(), expected); // nothing else changed
    ASSERT_GE(messages.count(), 2);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("Saving %1 to disk....").arg(gamePath_));
    EXPECT_EQ(StatusText(), QStringLiteral("%1 successfully saved").arg(gamePath_));
    EXPECT_FALSE(Action("save")->isEnabled());
}

TEST_F(ViewTest, AFieldThatIsNotAnIntegerIsReportedAndNothingIsSaved)
{
    StartWithGame();
    // A widget holds the application's focus only while its window is active, and the focus is
    // checked below.
    ASSERT_TRUE(Activate());
    Type(Resource::Gems, QStringLiteral("999"));
    Type(Resource::Gold, QStringLiteral("12x"));
    EXPECT_EQ(StatusText(), QStringLiteral("Please enter an integer."));

    // The answer has to be set before the save is triggered, since the box opens inside that call.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    Action("save")->trigger();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text, QStringLiteral("Please enter an integer."));
    EXPECT_EQ(QApplication::focusWidget(), Field(Resource::Gold));
    // Gems held a valid 999, yet the file is unchanged: one bad field stops the whole save.
    EXPECT_EQ(Disk(), original_);
    EXPECT_TRUE(Action("save")->isEnabled());

    Type(Resource::Gold, QStringLiteral("5"));
    EXPECT_NE(StatusText(), QStringLiteral("Please enter an integer."));
    Action("save")->trigger();
    EXPECT_EQ(DiskResource(0, Resource::Gold), 5);
    EXPECT_EQ(DiskResource(0, Resource::Gems), 999);
}

TEST_F(ViewTest, EachMButtonAlternatesMaximumAndMinimumOnItsOwn)
{
    StartWithGame();
    user_->Editor.MaxResource = 5000;
    user_->Editor.MinResource = 7;
    auto* goldMax = Child<QPushButton>("goldMax");
    const auto press = [this](QPushButton* button, Resource resource) {
        QTest::mouseClick(button, Qt::LeftButton);
        return Field(resource)->text();
    };

    EXPECT_EQ(press(goldMax, Resource::Gold), QStringLiteral("5000"));
    EXPECT_TRUE(Action("save")->isEnabled());
    EXPECT_EQ(press(goldMax, Resource::Gold), QStringLiteral("7"));
    // Gold has had maximum and then minimum, so its next press gives the maximum again, now read
    // from the changed setting.
    user_->Editor.MaxResource = 6000; // new settings apply at the next press
    EXPECT_EQ(press(goldMax, Resource::Gold), QStringLiteral("6000"));
    // Wood starts at the maximum on its first press, whatever the state of the Gold button.
    EXPECT_EQ(press(Child<QPushButton>("woodMax"), Resource::Wood), QStringLiteral("6000"));

    Child<QComboBox>("playerList")->setCurrentIndex(1); // the toggles are never reset
    EXPECT_EQ(press(goldMax, Resource::Gold), QStringLiteral("7"));
    Action("save")->trigger();
    EXPECT_EQ(DiskResource(1, Resource::Gold), 7);
}

TEST_F(ViewTest, CancelInTheFirstOpenDialogLeavesEveryControlDisabled)
{
    const QString stored = folder_.filePath(QStringLiteral("saves"));
    // Written before Start, as the window takes the dialog's first folder from these settings.
    WriteSettings("[General]\nGameDir=" + stored.toUtf8() + "\n");
    Start(QString());
    EXPECT_EQ(fileDialog()->lastDirectory(), stored);
    for (const char* name : {"playerList", "heroList", "editHero", "castleList", "editCastle", "goldMax"})
        EXPECT_FALSE(Child<QWidget>(name)->isEnabled()) << name;
    for (const Resource resource : AllResources) {
        EXPECT_FALSE(Field(resource)->isEnabled());
        EXPECT_EQ(Field(resource)->text(), QStringLiteral("0"));
    }
    EXPECT_FALSE(Action("close")->isEnabled());
    EXPECT_FALSE(Action("save")->isEnabled());
    EXPECT_FALSE(Action("uncoverPuzzle")->isEnabled());
}

} // namespace
} // namespace kesh::testing
