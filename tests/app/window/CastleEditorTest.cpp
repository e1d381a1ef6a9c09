/*
 * Drives the castle editor from the main window. A test stores one castle's values in a game file,
 * opens that game, brings up the dialog by button, key or double click, and then compares the
 * castle in memory, the line in the castle list or the bytes on disk. Open has to come first,
 * since it picks the castle and starts the window that Edit and Castle rely on.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "CastleDlgDriver.h"
#include "SampleGame.h"
#include "WindowFixture.h"
#include "castle/CastleDlg.h"
#include "dialogs/MessageBox.h"
#include "game/CastleBuildings.h"
#include "support/Widgets.h"

namespace kesh::testing {
namespace {

// A game whose first castle of the first player is made to order before the window opens.
class CastleEditorTest : public WindowTest {
protected:
    // Stores the castle's values in a game of the given kind and opens that game.
    void Open(const std::function<void(CastleRecord&)>& change, FileKind kind = FileKind::StandardGame)
    {
        if (kind != FileKind::StandardGame) {
            gamePath_ = folder_.filePath(QStringLiteral("GAME.GX1"));
            sample::WriteBytes(gamePath_.toStdString(), sample::MakeSampleGame(kind));
        }
        // The castle first gets a plain known state, with guild slots computed from those same
        // values, and the test's own change runs last. A test therefore sets only what it is
        // about, but one that changes type, guild or buildings must set matching slots itself if
        // it cares about them.
        ChangeStored([&](GameData& game) {
            // The player's list holds indexes into the game's whole castle list. The index is
            // kept, not a reference, so that Castle() can find the record again in the game the
            // window opens.
            position_ = game.Players()[0].CastlePositions().front();
            CastleRecord& castle = game.Castles()[position_];
            castle.Type = CastleType::Knight;
            castle.MageGuildLevel = 0;
            castle.Buildings = 0;
            castle.GuildSlots = GuildSlotsFor(0, CastleType::Knight, 0, {});
            change(castle);
        });
        StartWithGame();
    }

    // Reads through game_ at each call, so a test sees the values as they are after an edit. Valid
    // only once Open has run.
    CastleRecord& Castle() const { return game_->Castles()[position_]; }

    // "Edit &Castle" with no line chosen: the first castle.
    bool Edit(const std::function<void(CastleDlg&)>& act)
    {
        // The click is passed as a callback and act receives the dialog it brings up; the result
        // tells whether one was shown.
        return WithDialog<CastleDlg>([this] { QTest::mouseClick(Child<QPushButton>("editCastle"), Qt::LeftButton); }, act);
    }

    std::size_t position_ = 0;
};

TEST_F(CastleEditorTest, OpensOnTheChosenCastleWithItsValues)
{
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Sorceress;
        castle.MageGuildLevel = 2;
        castle.Buildings = GuildBit | Bit(B::Well) | Bit(B::CaptainOfTheGuard) | Bit(B::Dwelling3) | Bit(B::Upgrade4);
    });
    const QString name = QString::fromLatin1(TextOf(Castle().Name).c_str());
    const bool shown = Edit([&](CastleDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editing Castle - ") + name);
        QComboBox* type = List(dialog, "castleType");
        QComboBox* guild = List(dialog, "mageGuild");
        EXPECT_EQ(type->currentText(), QStringLiteral("Sorceress"));
        EXPECT_EQ(guild->currentText(), QStringLiteral("Level Two"));
        // Index 0 of the guild list stands for no guild, so an index equals the guild level: six
        // entries cover levels 0 to 5.
        ASSERT_EQ(type->count(), 6);
        ASSERT_EQ(guild->count(), 6);
        EXPECT_EQ(type->itemText(5), QStringLiteral("Necromancer"));
        EXPECT_EQ(guild->itemText(0), QStringLiteral("Not Present"));
        EXPECT_EQ(AccessibleLabel(type), QStringLiteral("Castle Type"));
        EXPECT_EQ(AccessibleLabel(guild), QStringLiteral("Mage Guild"));
        // Each box is held against its own bit of the stored value, so the boxes of buildings the
        // castle lacks must be clear as well.
        for (const BuildingBoxInfo& info : BuildingBoxes)
            EXPECT_EQ(Box(dialog, info.Box)->isChecked(), (Castle().Buildings & info.Bit()) != 0) << info.DefaultCaption;
        Press(&dialog, QStringLiteral("&Cancel"));
    });
    EXPECT_TRUE(shown);
}

TEST_F(CastleEditorTest, AltCOpensThePlayersFirstCastle)
{
    Open([](CastleRecord&) {});
    ASSERT_TRUE(Activate());
    // The focus is put in another list, so the key has to reach the button from elsewhere in the
    // window.
    Child<QListWidget>("heroList")->setFocus();
    QString title;
    // The button's animated click comes a moment after the key.
    const bool shown = WithDialog<CastleDlg>(
        [&title] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            // Waiting here keeps events running until the delayed click has opened the dialog. The
            // title, filled by the second callback, doubles as the sign that it appeared; after
            // two seconds the wait gives up.
            EXPECT_TRUE(QTest::qWaitFor([&title] { return !title.isEmpty(); }, 2000));
        },
        [&title](CastleDlg& dialog) { title = dialog.windowTitle(); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral("Editing Castle - ") + QString::fromLatin1(TextOf(Castle().Name).c_str()));
}

TEST_F(CastleEditorTest, DoubleClickInTheCastleListOpensThatCastle)
{
    Open([](CastleRecord&) {});
    auto* list = Child<QListWidget>("castleList");
    ASSERT_GE(list->count(), 1);
    // The last line is taken, so with more than one castle an editor that opened the first one
    // regardless would fail. A line number is also the index into the player's castle positions.
    const int line = list->count() - 1;
    const std::size_t position = game_->Players()[0].CastlePositions()[static_cast<std::size_t>(line)];
    QString title;
    const bool shown = WithDialog<CastleDlg>(
        [&] {
            QListWidgetItem* item = list->item(line);
            const QRect rect = list->visualItemRect(item);
            // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not
            // to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        },
        [&](CastleDlg& dialog) { title = dialog.windowTitle(); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral("Editing Castle - ") + QString::fromLatin1(TextOf(game_->Castles()[position].Name).c_str()));
}

TEST_F(CastleEditorTest, OkComposesTheBuildingsAndGuildSlotsAndSaveWritesOnlyThem)
{
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Wizard;
        castle.MageGuildLevel = 0;
        castle.Buildings = Bit(B::Moat);
        castle.GuildSlots = GuildSlotsFor(0, CastleType::Wizard, castle.Buildings, {});
    });
    const std::vector<std::uint8_t> before = Disk();
    Edit([](CastleDlg& dialog) {
        List(dialog, "mageGuild")->setCurrentIndex(3);
        Click(dialog, B::Special); // "Library"
        // The castle starts with a moat, so this click clears its bit, while the clicks around it
        // set theirs.
        Click(dialog, B::Moat);
        Click(dialog, B::Upgrade5);
        Ok(dialog);
    });
    // Nothing above clicks the guild's own bit: choosing level three has to add it.
    const std::uint32_t buildings = GuildBit | Bit(B::Special) | Bit(B::Upgrade5);
    EXPECT_EQ(Castle().Buildings, buildings);
    EXPECT_EQ(Castle().MageGuildLevel, 3);
    EXPECT_EQ(Castle().GuildSlots, (std::array<std::uint8_t, 6>{4, 4, 3, 1, 1, 4}));
    ASSERT_TRUE(Action("save")->isEnabled());

    Action("save")->trigger();
    // The expected file is the old one with only the buildings, the guild level and the six slots
    // patched in. Comparing whole files makes a change to any other byte fail.
    std::vector<std::uint8_t> expected = before;
    const std::size_t at = layout_.CastleOffset(position_);
    // The buildings are stored low byte first at 21 to 24 within the record, directly before the
    // guild level at 25.
    for (std::size_t i = 0; i < 4; ++i)
        expected[at + 21 + i] = static_cast<std::uint8_t>(buildings >> (8 * i));
    expected[at + 25] = 3;
    const std::array<std::uint8_t, 6> guildSlots = {4, 4, 3, 1, 1, 4};
    for (std::size_t i = 0; i < guildSlots.size(); ++i)
        expected[at + 77 + i] = guildSlots[i];
    EXPECT_EQ(Disk(), expected);
}

TEST_F(CastleEditorTest, UnknownTypeAndGuildLevelAreKeptUnlessChanged)
{
    Open([](CastleRecord& castle) {
        castle.Type = static_cast<CastleType>(9);
        castle.MageGuildLevel = 7;
        castle.Buildings = GuildBit | Bit(B::Upgrade7);
        // A run of odd values, so that slots worked out anew by OK would be noticed.
        castle.GuildSlots = {9, 8, 7, 6, 5, 4};
    });
    EXPECT_EQ(Child<QListWidget>("castleList")->item(0)->text().section(QLatin1Char('\t'), 1), QStringLiteral("Unknown"));
    Edit([](CastleDlg& dialog) {
        EXPECT_EQ(List(dialog, "castleType")->currentText(), QStringLiteral("Unknown (9)"));
        EXPECT_EQ(List(dialog, "mageGuild")->currentText(), QStringLiteral("Unknown (7)"));
        EXPECT_TRUE(Box(dialog, B::Upgrade7)->isChecked());
        Ok(dialog);
    });
    EXPECT_EQ(Castle().Type, static_cast<CastleType>(9));
    EXPECT_EQ(Castle().MageGuildLevel, 7);
    EXPECT_EQ(Castle().Buildings, GuildBit | Bit(B::Upgrade7));
    EXPECT_EQ(Castle().GuildSlots, (std::array<std::uint8_t, 6>{9, 8, 7, 6, 5, 4}));
    // OK without a change must not count as an edit, so there is nothing to save.
    EXPECT_FALSE(Action("save")->isEnabled());

    Edit([](CastleDlg& dialog) {
        // Showing an unknown value must not shift the regular entries: this index still has to
        // select Warlock.
        List(dialog, "castleType")->setCurrentIndex(Warlock);
        List(dialog, "mageGuild")->setCurrentIndex(0);
        Ok(dialog);
    });
    EXPECT_EQ(Castle().Type, CastleType::Warlock);
    EXPECT_EQ(Castle().MageGuildLevel, 0);
    // Level zero takes the guild's bit away again, while the unrelated upgrade stays.
    EXPECT_EQ(Castle().Buildings, Bit(B::Upgrade7));
}

TEST_F(CastleEditorTest, ATypeChangeShowsInThePlayersCastleList)
{
    Open([](CastleRecord& castle) { castle.Type = CastleType::Knight; });
    auto* list = Child<QListWidget>("castleList");
    // A list line is the name, a tab and the type; the first section is the name, which must
    // survive the type change.
    const QString name = list->item(0)->text().section(QLatin1Char('\t'), 0, 0);
    Edit([](CastleDlg& dialog) {
        List(dialog, "castleType")->setCurrentIndex(Necromancer);
        Ok(dialog);
    });
    EXPECT_EQ(list->item(0)->text(), name + QStringLiteral("\tNecromancer"));
    EXPECT_TRUE(Action("save")->isEnabled());
}

} // namespace
} // namespace kesh::testing
