/*
 * Drives the castle editor dialog through the main window and checks what it shows and what it
 * stores. A test first has Open prepare one castle in the game file and load that game, then Edit
 * opens the dialog on it and runs a function against the live widgets. After the dialog has
 * closed, Castle() reads the record in the loaded game, and the state of the save action tells
 * whether the edit counted as a change. Open must come before Edit and Castle, because it sets the
 * position both rely on. The parameterized suites run the same path over tables of castle types,
 * stored building bits and garrison counts.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "SampleGame.h"
#include "WindowFixture.h"
#include "castle/CastleDlg.h"
#include "dialogs/MessageBox.h"
#include "game/CastleBuildings.h"
#include "support/Widgets.h"

namespace kesh::testing {
namespace {

using B = BuildingBox;

// The values do double duty: they are stored in CastleRecord::Type and passed as row numbers to
// the castleType list. Their order must therefore match both, for instance Necromancer is 5 and
// row 5 of the list reads "Necromancer".
enum Type { Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer };

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Looks a box up by its object name, which is the default caption. The visible text changes with
// the castle type, so it could not serve as a key. A failed lookup is reported with EXPECT, since
// ASSERT cannot be used in a function that returns a value, and the null pointer still goes back
// to the caller.
QCheckBox* Box(CastleDlg& dialog, B box)
{
    auto* check = dialog.findChild<QCheckBox*>(Text(InfoOf(box).DefaultCaption));
    EXPECT_NE(check, nullptr) << InfoOf(box).DefaultCaption;
    return check;
}

QComboBox* List(CastleDlg& dialog, const char* name)
{
    auto* list = dialog.findChild<QComboBox*>(QLatin1String(name));
    EXPECT_NE(list, nullptr) << name;
    return list;
}

void Ok(CastleDlg& dialog)
{
    Press(&dialog, QStringLiteral("&OK"));
}

// A click on the box's indicator: a box takes clicks only there and on its caption.
void Click(CastleDlg& dialog, B box)
{
    QCheckBox* check = Box(dialog, box);
    // Half the height is used for x as well as y, because the indicator sits in a square at the
    // left edge. In a box 20 pixels high the click lands at (10, 10), whereas the middle of a wide
    // box could fall beyond its caption.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(check->height() / 2, check->height() / 2));
}

std::uint32_t Bit(B box)
{
    return InfoOf(box).Bit();
}

// A game whose first castle of the first player is made to order before the window opens.
class CastleEditorTest : public WindowTest {
protected:
    // Stores the castle's values in a game of the given kind and opens that game.
    void Open(const std::function<void(CastleRecord&)>& change, FileKind kind = FileKind::StandardGame)
    {
        // For a kind other than the standard game a fresh sample is written and gamePath_ is
        // pointed at it. This has to happen before the castle is changed and the game is opened
        // below.
        if (kind != FileKind::StandardGame) {
            gamePath_ = folder_.filePath(QStringLiteral("GAME.GX1"));
            sample::WriteBytes(gamePath_.toStdString(), sample::MakeSampleGame(kind));
        }
        // The record is edited in the stored file before the window loads it, so the values arrive
        // as loaded data and not as a user's edit. That is what lets a test take an enabled save
        // action as proof of a change made in the dialog.
        ChangeStored([&](GameData& game) {
            // CastlePositions holds indexes into Castles(), so the first player's first castle
            // need not be castle 0. The index is kept for Castle() and for computing file offsets.
            position_ = game.Players()[0].CastlePositions().front();
            CastleRecord& castle = game.Castles()[position_];
            // The baseline is a Knight's castle with no guild and no buildings. The caller's
            // function runs last and overrides what it needs, but the guild slots stay those of
            // the baseline unless it sets them too.
            castle.Type = Knight;
            castle.MageGuildLevel = 0;
            castle.Buildings = 0;
            castle.GuildSlots = GuildSlotsFor(0, Knight, 0, {});
            change(castle);
        });
        StartWithGame();
    }

    // Returns a reference into the live game, so it shows the state after an edit. A test that
    // wants to compare with the earlier state must take a copy first.
    CastleRecord& Castle() const { return game_->Castles()[position_]; }

    // "Edit &Castle" with no line chosen: the first castle.
    bool Edit(const std::function<void(CastleDlg&)>& act)
    {
        // The click opens the dialog and act works on it while it is open. The result tells
        // whether a CastleDlg appeared; without checking it, a test whose expectations all sit
        // inside act could pass with none of them run.
        return WithDialog<CastleDlg>([this] { QTest::mouseClick(Child<QPushButton>("editCastle"), Qt::LeftButton); }, act);
    }

    std::size_t position_ = 0;
};

TEST_F(CastleEditorTest, OpensOnTheChosenCastleWithItsValues)
{
    Open([](CastleRecord& castle) {
        castle.Type = Sorceress;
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
        // The counts are asserted before items are read by index. Inside the lambda a failed
        // ASSERT returns from the lambda only, so the test goes on after Edit.
        ASSERT_EQ(type->count(), 6);
        ASSERT_EQ(guild->count(), 6);
        EXPECT_EQ(type->itemText(5), QStringLiteral("Necromancer"));
        EXPECT_EQ(guild->itemText(0), QStringLiteral("Not Present"));
        EXPECT_EQ(AccessibleLabel(type), QStringLiteral("Castle Type"));
        EXPECT_EQ(AccessibleLabel(guild), QStringLiteral("Mage Guild"));
        for (const BuildingBoxInfo& info : BuildingBoxes)
            EXPECT_EQ(Box(dialog, info.Box)->isChecked(), (Castle().Buildings & info.Bit()) != 0) << info.DefaultCaption;
        Press(&dialog, QStringLiteral("&Cancel"));
    });
    EXPECT_TRUE(shown);
}

TEST_F(CastleEditorTest, AltCOpensThePlayersFirstCastle)
{
    Open([](CastleRecord&) {});
    // The window has to be active for QApplication::focusWidget() to name a widget. Focus is then
    // put on the hero list, so the key goes to a widget other than the castle button and only the
    // shortcut can open the dialog.
    ASSERT_TRUE(Activate());
    Child<QListWidget>("heroList")->setFocus();
    QString title;
    // The button's animated click comes a moment after the key.
    const bool shown = WithDialog<CastleDlg>(
        [&title] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            // The second function fills title once the dialog is up, so this wait ends as soon as
            // that has run and gives up after two seconds.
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
    const int line = list->count() - 1;
    const std::size_t position = game_->Players()[0].CastlePositions()[static_cast<std::size_t>(line)];
    QString title;
    const bool shown = WithDialog<CastleDlg>(
        [&] {
            QListWidgetItem* item = list->item(line);
            const QRect rect = list->visualItemRect(item);
            // A plain click on the same spot comes first, as it does when a user double-clicks.
            // Both go to the viewport, which is the widget that receives mouse events in an item
            // view and whose coordinates visualItemRect uses.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        },
        [&](CastleDlg& dialog) { title = dialog.windowTitle(); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral("Editing Castle - ") + QString::fromLatin1(TextOf(game_->Castles()[position].Name).c_str()));
}

// Every type, in a standard and an expansion game: each box as the catalogue has it, named for
// assistive technology by the caption it shows; choosing the type in the list gives the same.
struct TypeCase {
    const char* Name;
    int Type;
    FileKind Kind;
    // GoogleTest finds this function by argument-dependent lookup and prints the case by name in
    // its messages.
    friend void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.Name; }
};

class CastleTypeBoxes : public CastleEditorTest, public ::testing::WithParamInterface<TypeCase> {};

// Compares the live boxes with LookOf for the given type. It is called both on a freshly opened
// dialog and after a change in the list, so the two ways of reaching a type are held to the same
// result. The accessible name is compared only for boxes that are shown.
void ExpectBoxesOf(CastleDlg& dialog, int type, bool expansion)
{
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        SCOPED_TRACE(info.DefaultCaption);
        const BoxLook look = LookOf(info.Box, type, expansion);
        QCheckBox* box = Box(dialog, info.Box);
        EXPECT_EQ(box->text(), Text(look.Caption));
        EXPECT_EQ(box->isVisible(), look.Shown);
        EXPECT_EQ(box->isEnabled(), look.Enabled);
        if (look.Shown) {
            EXPECT_EQ(AccessibleName(box), Text(look.Caption));
        }
    }
}

TEST_P(CastleTypeBoxes, FollowTheCatalogue)
{
    const TypeCase& c = GetParam();
    const bool expansion = c.Kind == FileKind::ExpansionGame;
    Open([&c](CastleRecord& castle) { castle.Type = static_cast<std::uint8_t>(c.Type); }, c.Kind);
    const bool shown = Edit([&](CastleDlg& dialog) {
        ExpectBoxesOf(dialog, c.Type, expansion);
        // The same type reached through the list from another one.
        QComboBox* type = List(dialog, "castleType");
        // Setting a combo box to the row it already has emits no change signal, so another type is
        // chosen first. The modulo keeps the row in range: Necromancer, 5, goes by way of (5 + 1)
        // % 6 = 0, the Knight.
        type->setCurrentIndex((c.Type + 1) % 6);
        type->setCurrentIndex(c.Type);
        ExpectBoxesOf(dialog, c.Type, expansion);
    });
    EXPECT_TRUE(shown);
}

// The last argument turns the case's name into part of the test's name, so names must be unique in
// the table and made of letters and digits. The two expansion entries carry a suffix for that
// reason.
INSTANTIATE_TEST_SUITE_P(CastleEditor, CastleTypeBoxes,
                         ::testing::Values(TypeCase{"Knight", Knight, FileKind::StandardGame}, TypeCase{"Barbarian", Barbarian, FileKind::StandardGame},
                                           TypeCase{"Sorceress", Sorceress, FileKind::StandardGame}, TypeCase{"Warlock", Warlock, FileKind::StandardGame},
                                           TypeCase{"Wizard", Wizard, FileKind::StandardGame}, TypeCase{"Necromancer", Necromancer, FileKind::StandardGame},
                                           TypeCase{"NecromancerExpansion", Necromancer, FileKind::ExpansionGame},
                                           TypeCase{"KnightExpansion", Knight, FileKind::ExpansionGame}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.Name); });

TEST_F(CastleEditorTest, ATypeChangeHidesAndClearsTheUpgradesTheNewTypeLacks)
{
    Open([](CastleRecord& castle) {
        castle.Type = Knight;
        castle.Buildings = Bit(B::Upgrade3) | Bit(B::Upgrade6) | Bit(B::Upgrade2) | Bit(B::Dwelling5);
    });
    Edit([](CastleDlg& dialog) {
        QComboBox* type = List(dialog, "castleType");
        // A Barbarian has no third or sixth upgrade, so both boxes are hidden and lose their
        // checks. Going back to Knight shows them again but does not bring the checks back, while
        // Upgrade2 and Dwelling5 exist for both types and keep theirs.
        type->setCurrentIndex(Barbarian);
        EXPECT_FALSE(Box(dialog, B::Upgrade3)->isVisible());
        EXPECT_FALSE(Box(dialog, B::Upgrade6)->isVisible());
        EXPECT_EQ(Box(dialog, B::Upgrade2)->text(), QStringLiteral("Upg. Stick Hut"));
        type->setCurrentIndex(Knight);
        EXPECT_TRUE(Box(dialog, B::Upgrade3)->isVisible());
        EXPECT_FALSE(Box(dialog, B::Upgrade3)->isChecked());
        EXPECT_FALSE(Box(dialog, B::Upgrade6)->isChecked());
        EXPECT_TRUE(Box(dialog, B::Upgrade2)->isChecked());
        EXPECT_TRUE(Box(dialog, B::Dwelling5)->isChecked());
        type->setCurrentIndex(Barbarian);
        Ok(dialog);
    });
    EXPECT_EQ(Castle().Type, Barbarian);
    // Of the four stored bits the two hidden upgrades are gone. The boxes were left on Barbarian,
    // so this also shows that hidden boxes add nothing to the composed value.
    EXPECT_EQ(Castle().Buildings, Bit(B::Upgrade2) | Bit(B::Dwelling5));
    EXPECT_TRUE(Action("save")->isEnabled());
}

TEST_F(CastleEditorTest, ExclusiveGroupsActOnClicks)
{
    Open([](CastleRecord& castle) {
        castle.Type = Knight;
        castle.Buildings = Bit(B::Dwelling4) | Bit(B::Upgrade4) | Bit(B::Upgrade2);
    });
    Edit([](CastleDlg& dialog) {
        // Loaded with both boxes of a group checked: both stay until one is clicked.
        EXPECT_TRUE(Box(dialog, B::Dwelling4)->isChecked() && Box(dialog, B::Dwelling4)->isEnabled());
        EXPECT_TRUE(Box(dialog, B::Upgrade4)->isChecked() && Box(dialog, B::Upgrade4)->isEnabled());

        // Checking a dwelling clears its upgrade and disables it. The second click below unchecks
        // the dwelling, which enables the upgrade again but leaves it unchecked, so the stored
        // Upgrade2 is lost for good.
        Click(dialog, B::Dwelling2); // "Archery Range"
        EXPECT_TRUE(Box(dialog, B::Dwelling2)->isChecked());
        EXPECT_FALSE(Box(dialog, B::Upgrade2)->isChecked());
        EXPECT_FALSE(Box(dialog, B::Upgrade2)->isEnabled());
        Click(dialog, B::Dwelling2);
        EXPECT_TRUE(Box(dialog, B::Upgrade2)->isEnabled());
        EXPECT_FALSE(Box(dialog, B::Upgrade2)->isChecked());

        // A click that unchecks only frees the partner; it does not check it.
        Click(dialog, B::Upgrade4);
        EXPECT_TRUE(Box(dialog, B::Dwelling4)->isChecked());
        EXPECT_TRUE(Box(dialog, B::Dwelling4)->isEnabled());

        // Dwelling 1 stands alone.
        Click(dialog, B::Dwelling1);
        // Upgrade4 is enabled here although Dwelling4 is still checked, because a partner is
        // disabled only by the click that checks a box. Upgrade7 is the exception, as the Knight's
        // catalogue entry has it disabled.
        for (const BuildingBoxInfo& info : BuildingBoxes)
            EXPECT_EQ(Box(dialog, info.Box)->isEnabled(), info.Box != B::Upgrade7) << info.DefaultCaption;
        Ok(dialog);
    });
    // The stored set was Dwelling4, Upgrade4 and Upgrade2. The two clicks on Dwelling2 removed
    // Upgrade2, the click on Upgrade4 removed that, and the click on Dwelling1 added it.
    EXPECT_EQ(Castle().Buildings, Bit(B::Dwelling4) | Bit(B::Dwelling1));
}

// For this type Upgrade1, Upgrade6 and Upgrade7 form one group of three, so a click that checks
// one must clear and disable both others. Dwelling2, which is paired with Upgrade2 for a Knight,
// belongs to no group here, so the groups depend on the castle type.
TEST_F(CastleEditorTest, WarlocksDragonTowersExcludeEachOtherAndItsCryptStandsAlone)
{
    Open([](CastleRecord& castle) {
        castle.Type = Warlock;
        castle.Buildings = Bit(B::Upgrade1) | Bit(B::Upgrade7);
    });
    Edit([](CastleDlg& dialog) {
        ASSERT_EQ(Box(dialog, B::Upgrade6)->text(), QStringLiteral("Red Dragon Twr"));
        Click(dialog, B::Upgrade6);
        EXPECT_FALSE(Box(dialog, B::Upgrade1)->isChecked() || Box(dialog, B::Upgrade1)->isEnabled());
        EXPECT_FALSE(Box(dialog, B::Upgrade7)->isChecked() || Box(dialog, B::Upgrade7)->isEnabled());

        ASSERT_EQ(Box(dialog, B::Dwelling2)->text(), QStringLiteral("Crypt"));
        Click(dialog, B::Dwelling2);
        EXPECT_TRUE(Box(dialog, B::Dwelling2)->isChecked());

        // A new type relabels and frees every box.
        List(dialog, "castleType")->setCurrentIndex(Wizard);
        EXPECT_TRUE(Box(dialog, B::Upgrade1)->isEnabled());
        Ok(dialog);
    });
    // The checks survive the change to Wizard because that type has both boxes too; only the
    // disabling from the Warlock's group is undone.
    EXPECT_EQ(Castle().Buildings, Bit(B::Upgrade6) | Bit(B::Dwelling2));
}

TEST_F(CastleEditorTest, CheckingTheShipyardWarnsEachTime)
{
    Open([](CastleRecord& castle) { castle.Buildings = Bit(B::Shipyard); });
    Edit([](CastleDlg& dialog) {
        EXPECT_TRUE(MessageBox::history().isEmpty()); // a shipyard already built says nothing
        Click(dialog, B::Shipyard);
        EXPECT_TRUE(MessageBox::history().isEmpty());
        // Each pass starts with the box unchecked. The first checks it, sees one message and
        // unchecks it again; the second checks it, sees the message count reach 2 and leaves it
        // checked for OK to store.
        for (int time = 1; time <= 2; ++time) {
            // The answer has to be in place before the click, since the message box opens while
            // the click is being handled.
            MessageBox::setNextAnswer(QMessageBox::Ok);
            Click(dialog, B::Shipyard);
            ASSERT_EQ(MessageBox::history().size(), time);
            const MessageBox::Shown& shown = MessageBox::history().back();
            EXPECT_EQ(shown.title, QStringLiteral("FAIR WARNING!"));
            EXPECT_EQ(shown.text, QStringLiteral("Adding a Shipyard and building a ship in a Castle not located near water, will cause HOMM II to crash."));
            EXPECT_EQ(shown.icon, QMessageBox::Warning);
            EXPECT_TRUE(Box(dialog, B::Shipyard)->isChecked());
            if (time == 1)
                Click(dialog, B::Shipyard);
        }
        Ok(dialog);
    });
    EXPECT_EQ(Castle().Buildings & Bit(B::Shipyard), Bit(B::Shipyard));
}

// The Necromancer's tavern is the expansion's shrine; a standard game has none.
TEST_F(CastleEditorTest, NecromancersTavernIsClearedInAStandardGame)
{
    Open([](CastleRecord& castle) {
        castle.Type = Necromancer;
        castle.Buildings = Bit(B::Tavern);
    });
    Edit([](CastleDlg& dialog) {
        EXPECT_FALSE(Box(dialog, B::Tavern)->isChecked());
        EXPECT_FALSE(Box(dialog, B::Tavern)->isEnabled());
        // A Knight has a tavern, so the box becomes enabled and can be checked. Returning to
        // Necromancer must clear it again, which shows that the clearing happens on a type change
        // as well as on opening.
        List(dialog, "castleType")->setCurrentIndex(Knight);
        EXPECT_TRUE(Box(dialog, B::Tavern)->isEnabled());
        Click(dialog, B::Tavern);
        List(dialog, "castleType")->setCurrentIndex(Necromancer);
        EXPECT_FALSE(Box(dialog, B::Tavern)->isChecked());
        Ok(dialog);
    });
    EXPECT_EQ(Castle().Buildings, 0u);
    // The type is back where it began, so the dropped tavern bit is the only difference from the
    // stored record, and it is enough to enable saving.
    EXPECT_TRUE(Action("save")->isEnabled());
}

TEST_F(CastleEditorTest, NecromancersShrineStaysInAnExpansionGame)
{
    Open(
        [](CastleRecord& castle) {
            castle.Type = Necromancer;
            castle.MageGuildLevel = 0;
            castle.Buildings = Bit(B::Tavern);
            // The slots are computed for the type and buildings set here, replacing those Open
            // prepared for a Knight. The record is then consistent, and pressing OK leaves nothing
            // to save.
            castle.GuildSlots = GuildSlotsFor(0, Necromancer, castle.Buildings, {});
        },
        FileKind::ExpansionGame);
    Edit([](CastleDlg& dialog) {
        EXPECT_EQ(Box(dialog, B::Tavern)->text(), QStringLiteral("Evil Shrine"));
        EXPECT_TRUE(Box(dialog, B::Tavern)->isChecked());
        Ok(dialog);
    });
    EXPECT_EQ(Castle().Buildings, Bit(B::Tavern));
    EXPECT_FALSE(Action("save")->isEnabled());
}

TEST_F(CastleEditorTest, OkComposesTheBuildingsAndGuildSlotsAndSaveWritesOnlyThem)
{
    Open([](CastleRecord& castle) {
        castle.Type = Wizard;
        castle.MageGuildLevel = 0;
        castle.Buildings = Bit(B::Moat);
        castle.GuildSlots = GuildSlotsFor(0, Wizard, castle.Buildings, {});
    });
    // The file is read before the edit, so that after saving it can be compared byte for byte with
    // a patched copy. A stray write anywhere else in the file would then fail the test.
    const std::vector<std::uint8_t> before = Disk();
    Edit([](CastleDlg& dialog) {
        // The row number of the guild list is the guild level, so row 3 stores level 3. A level
        // above 0 also brings GuildBit into the buildings, though no box was clicked for it.
        List(dialog, "mageGuild")->setCurrentIndex(3);
        Click(dialog, B::Special); // "Library"
        Click(dialog, B::Moat);
        Click(dialog, B::Upgrade5);
        Ok(dialog);
    });
    const std::uint32_t buildings = GuildBit | Bit(B::Special) | Bit(B::Upgrade5);
    EXPECT_EQ(Castle().Buildings, buildings);
    EXPECT_EQ(Castle().MageGuildLevel, 3);
    // The slots are written out as numbers and not taken from GuildSlotsFor, so a mistake in that
    // function would show here instead of appearing on both sides of the comparison.
    EXPECT_EQ(Castle().GuildSlots, (std::array<std::uint8_t, 6>{4, 4, 3, 1, 1, 4}));
    ASSERT_TRUE(Action("save")->isEnabled());

    Action("save")->trigger();
    std::vector<std::uint8_t> expected = before;
    const std::size_t at = layout_.CastleOffset(position_);
    // The building bits lie at offset 21 of the castle record as four bytes, lowest first. For i =
    // 2 the shift is 16, so bits 16 to 23 go to offset 23. The guild level follows at offset 25
    // and the six guild slots start at 77.
    for (std::size_t i = 0; i < 4; ++i)
        expected[at + 21 + i] = static_cast<std::uint8_t>(buildings >> (8 * i));
    expected[at + 25] = 3;
    const std::array<std::uint8_t, 6> guildSlots = {4, 4, 3, 1, 1, 4};
    for (std::size_t i = 0; i < guildSlots.size(); ++i)
        expected[at + 77 + i] = guildSlots[i];
    EXPECT_EQ(Disk(), expected);
}

// Stored is the value of Buildings in the file, Written the value expected after OK, and Changed
// whether the save action must then be enabled.
struct UntouchedCase {
    const char* Name;
    int Type;
    std::uint8_t GuildLevel;
    std::uint32_t Stored;
    std::uint32_t Written;
    bool Changed;
    friend void PrintTo(const UntouchedCase& c, std::ostream* out) { *out << c.Name; }
};

class UntouchedOk : public CastleEditorTest, public ::testing::WithParamInterface<UntouchedCase> {};

// OK without a touch recomputes GuildSlots, which alone is no change, and keeps the bits that no
// box shows; what the boxes cannot hold is cleared, and that is a change.
TEST_P(UntouchedOk, ChangesOnlyWhatTheBoxesCannotHold)
{
    const UntouchedCase& c = GetParam();
    Open([&c](CastleRecord& castle) {
        castle.Type = static_cast<std::uint8_t>(c.Type);
        castle.MageGuildLevel = c.GuildLevel;
        castle.Buildings = c.Stored;
        // These slots are filler that the recomputed ones replace. In the cases with Changed false
        // this replacement must not enable saving by itself.
        castle.GuildSlots = {9, 9, 9, 9, 9, 9};
    });
    // Ok has the signature that Edit expects, so it is passed directly and the dialog gets a
    // single press of OK with no other input.
    EXPECT_TRUE(Edit(Ok));
    EXPECT_EQ(Castle().Buildings, c.Written);
    EXPECT_EQ(Castle().GuildSlots, GuildSlotsFor(c.GuildLevel, c.Type, c.Written, {}));
    EXPECT_EQ(Action("save")->isEnabled(), c.Changed);
}

// The last two cases show that the guild level decides about GuildBit: a stored bit at level 0 is
// removed, and a missing bit at level 1 is added. Either correction counts as a change.
INSTANTIATE_TEST_SUITE_P(
    CastleEditor, UntouchedOk,
    ::testing::Values(UntouchedCase{"Clean", Knight, 2, GuildBit | (0x00FF00FEu & ~UnshownBits), GuildBit | (0x00FF00FEu & ~UnshownBits), false},
                      UntouchedCase{"UnshownBitsKept", Sorceress, 0, UnshownBits | Bit(B::Statue), UnshownBits | Bit(B::Statue), false},
                      UntouchedCase{"HiddenUpgradeCleared", Barbarian, 0, Bit(B::Upgrade3), 0, true},
                      UntouchedCase{"GuildBitWithoutGuild", Warlock, 0, GuildBit, 0, true},
                      UntouchedCase{"GuildWithoutGuildBit", Warlock, 1, 0, GuildBit, true}),
    [](const ::testing::TestParamInfo<UntouchedCase>& info) { return std::string(info.param.Name); });

// Type 9 and level 7 lie outside the lists, which then show an entry with the raw number. Pressing
// OK on such entries must write the same numbers back, and the guild slots are left alone and not
// recomputed.
TEST_F(CastleEditorTest, UnknownTypeAndGuildLevelAreKeptUnlessChanged)
{
    Open([](CastleRecord& castle) {
        castle.Type = 9;
        castle.MageGuildLevel = 7;
        castle.Buildings = GuildBit | Bit(B::Upgrade7);
        castle.GuildSlots = {9, 8, 7, 6, 5, 4};
    });
    // A line of the castle list is the name and the type separated by a tab, so section 1 is the
    // type.
    EXPECT_EQ(Child<QListWidget>("castleList")->item(0)->text().section(QLatin1Char('\t'), 1), QStringLiteral("Unknown"));
    Edit([](CastleDlg& dialog) {
        EXPECT_EQ(List(dialog, "castleType")->currentText(), QStringLiteral("Unknown (9)"));
        EXPECT_EQ(List(dialog, "mageGuild")->currentText(), QStringLiteral("Unknown (7)"));
        EXPECT_TRUE(Box(dialog, B::Upgrade7)->isChecked());
        Ok(dialog);
    });
    EXPECT_EQ(Castle().Type, 9);
    EXPECT_EQ(Castle().MageGuildLevel, 7);
    EXPECT_EQ(Castle().Buildings, GuildBit | Bit(B::Upgrade7));
    EXPECT_EQ(Castle().GuildSlots, (std::array<std::uint8_t, 6>{9, 8, 7, 6, 5, 4}));
    EXPECT_FALSE(Action("save")->isEnabled());

    Edit([](CastleDlg& dialog) {
        // The entry for the unknown value does not shift the known ones: row 3 is still Warlock
        // and row 0 of the guild list still means no guild. With level 0 the guild bit goes, and
        // only Upgrade7 remains.
        List(dialog, "castleType")->setCurrentIndex(Warlock);
        List(dialog, "mageGuild")->setCurrentIndex(0);
        Ok(dialog);
    });
    EXPECT_EQ(Castle().Type, Warlock);
    EXPECT_EQ(Castle().MageGuildLevel, 0);
    EXPECT_EQ(Castle().Buildings, Bit(B::Upgrade7));
}

TEST_F(CastleEditorTest, CancelChangesNothing)
{
    Open([](CastleRecord& castle) {
        castle.Type = Knight;
        // The record is deliberately uneven, with a guild bit at level 0 and filler slots. If
        // leaving the dialog stored anything composed from its widgets, the comparison with the
        // copy would show it even without a visible edit.
        castle.Buildings = Bit(B::Upgrade7) | GuildBit;
        castle.GuildSlots = {9, 9, 9, 9, 9, 9};
    });
    const CastleRecord before = Castle();
    Edit([](CastleDlg& dialog) {
        List(dialog, "castleType")->setCurrentIndex(Warlock);
        List(dialog, "mageGuild")->setCurrentIndex(5);
        Click(dialog, B::Well);
        Press(&dialog, QStringLiteral("&Cancel"));
    });
    EXPECT_EQ(Castle(), before);
    EXPECT_FALSE(Action("save")->isEnabled());
    // Closing the window by other means than a button must act like Cancel.
    EXPECT_TRUE(Edit([](CastleDlg& dialog) { dialog.close(); }));
    EXPECT_EQ(Castle(), before);
}

TEST_F(CastleEditorTest, ATypeChangeShowsInThePlayersCastleList)
{
    Open([](CastleRecord& castle) { castle.Type = Knight; });
    auto* list = Child<QListWidget>("castleList");
    const QString name = list->item(0)->text().section(QLatin1Char('\t'), 0, 0);
    Edit([](CastleDlg& dialog) {
        List(dialog, "castleType")->setCurrentIndex(Necromancer);
        Ok(dialog);
    });
    // The item is fetched again after the edit, so the test holds whether the line was rewritten
    // in place or replaced. The name was copied out beforehand for the same reason.
    EXPECT_EQ(list->item(0)->text(), name + QStringLiteral("\tNecromancer"));
    EXPECT_TRUE(Action("save")->isEnabled());
}

// The limit depends on the slot: 32676 is refused in slot 1 but taken in slot 2, and slot 5 goes
// up to 32765. Typed is the text entered, which may be empty.
struct LimitCase {
    const char* Name;
    int Slot; // 1 to 5
    const char* Typed;
    const char* Refusal; // empty when OK takes the count
    friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.Name; }
};

class GarrisonLimits : public CastleEditorTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GarrisonLimits, OkTakesOnlyCountsWithinTheSlotsLimit)
{
    const LimitCase& c = GetParam();
    Open([](CastleRecord& castle) { castle.ArmyCounts = {1, 2, 3, 4, 5}; });
    const std::array<std::int16_t, 5> before = Castle().ArmyCounts;
    const QString refusal = QLatin1String(c.Refusal);
    Edit([&](CastleDlg& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("armyCount%1").arg(c.Slot));
        ASSERT_NE(field, nullptr);
        field->selectAll();
        // The old count is deleted explicitly, because typing an empty string sends no keys and
        // would leave the old count in place in the EmptyCount case.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QLatin1String(c.Typed));
        Click(dialog, B::Well); // boxes and lists never ask about the counts
        List(dialog, "castleType")->setCurrentIndex(Wizard);
        EXPECT_TRUE(MessageBox::history().isEmpty());

        MessageBox::setNextAnswer(QMessageBox::Ok);
        Ok(dialog);
        if (refusal.isEmpty()) {
            EXPECT_TRUE(MessageBox::history().isEmpty());
            // An accepted OK ends the edit, so the checks below, which need the dialog still open
            // after a refusal, do not apply.
            return;
        }
        ASSERT_EQ(MessageBox::history().size(), 1);
        EXPECT_EQ(MessageBox::history().front().text, refusal);
        EXPECT_TRUE(dialog.isVisible());
        // After a refusal the dialog stays open with the focus in the offending field, ready for
        // correction. Cancel then has to close it.
        EXPECT_EQ(dialog.focusWidget(), field);
        Press(&dialog, QStringLiteral("&Cancel"));
    });
    std::array<std::int16_t, 5> expected = before;
    // Slots count from 1 and the array from 0, so the accepted 32676 in slot 2 is expected at
    // index 1. After a refusal the counts stay as they were.
    if (refusal.isEmpty())
        expected[static_cast<std::size_t>(c.Slot - 1)] = static_cast<std::int16_t>(QByteArray(c.Typed).toInt());
    EXPECT_EQ(Castle().ArmyCounts, expected);
    // The type was switched to Wizard before OK. A refused count must hold back the whole edit, so
    // the castle is still the Knight that Open stored.
    EXPECT_EQ(Castle().Type, refusal.isEmpty() ? Wizard : Knight);
}

INSTANTIATE_TEST_SUITE_P(
    CastleEditor, GarrisonLimits,
    ::testing::Values(LimitCase{"FirstSlotAtItsLimit", 1, "32675", ""},
                      LimitCase{"FirstSlotPastItsLimit", 1, "32676", "Please enter an integer between 0 and 32675."},
                      LimitCase{"SecondSlotTakesWhatTheFirstRefuses", 2, "32676", ""},
                      LimitCase{"LastSlotAtItsLimit", 5, "32765", ""},
                      LimitCase{"LastSlotPastItsLimit", 5, "32766", "Please enter an integer between 0 and 32765."},
                      LimitCase{"EmptyCount", 3, "", "Please enter an integer."}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.Name); });

TEST_F(CastleEditorTest, TheGarrisonIsStoredWithTheCastle)
{
    Open([](CastleRecord& castle) {
        castle.ArmyTypes = {0, EmptySlot, 20, EmptySlot, EmptySlot};
        castle.ArmyCounts = {10, 0, 30, 0, 0};
    });
    Edit([](CastleDlg& dialog) {
        auto* first = dialog.findChild<QComboBox*>(QStringLiteral("armyType1"));
        auto* second = dialog.findChild<QComboBox*>(QStringLiteral("armyType2"));
        ASSERT_TRUE(first != nullptr && second != nullptr);
        EXPECT_EQ(second->currentText(), QStringLiteral("None"));
        // "None" is looked up by its text, while other rows match the stored creature number: row
        // 5 below is stored as 5.
        first->setCurrentIndex(first->findText(QStringLiteral("None")));
        second->setCurrentIndex(5);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("armyMax2")), Qt::LeftButton);
        Ok(dialog);
    });
    EXPECT_EQ(Castle().ArmyTypes, (std::array<std::uint8_t, 5>{EmptySlot, 5, 20, EmptySlot, EmptySlot}));
    // Setting slot 1 to "None" leaves its count of 10 in place, and the Max button gives slot 2
    // the limit from the game's settings. Slot 3 was not touched and keeps its 30.
    EXPECT_EQ(Castle().ArmyCounts, (std::array<std::int16_t, 5>{10, game_->Settings.MaxArmy, 30, 0, 0}));
    EXPECT_TRUE(Action("save")->isEnabled());
}

} // namespace
} // namespace kesh::testing
