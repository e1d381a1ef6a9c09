// The castle editor on one castle of an open game, driven as a user drives it.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CastleDlgDriver.h"
#include "SampleGame.h"
#include "castle/CastleDlg.h"
#include "castle/EditCastle.h"
#include "dialogs/GameText.h"
#include "dialogs/MessageBox.h"
#include "game/CastleBuildings.h"
#include "savegame/GameData.h"
#include "support/Modal.h"
#include "support/Widgets.h"

namespace kesh::testing {
namespace {

// A game whose first castle of the first player is made to order, edited as EditCastle edits it.
class CastleDlgTest : public ::testing::Test {
protected:
    // Message boxes are recorded in a static history that outlives a single test. Tests here
    // expect it empty or count its entries, so it is cleared on both sides of each test.
    void SetUp() override { MessageBox::clearHistory(); }
    void TearDown() override { MessageBox::clearHistory(); }

    // Stores the castle's values in a game of the given kind.
    void Open(const std::function<void(CastleRecord&)>& change, FileKind kind = FileKind::StandardGame)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with whatever was set up by then.
        ASSERT_TRUE(folder_.isValid());
        // The file name's extension goes with the kind, GM1 for a standard game and GX1 for an
        // expansion game, and the bytes written below are made for the same kind.
        const QString path = folder_.filePath(kind == FileKind::StandardGame ? QStringLiteral("GAME.GM1") : QStringLiteral("GAME.GX1"));
        sample::WriteBytes(path.toStdString(), sample::MakeSampleGame(kind));
        game_ = std::make_unique<GameData>();
        const Result opened = game_->OpenPath(path.toStdString());
        ASSERT_TRUE(opened.Ok()) << "failure " << static_cast<int>(opened.Why().Code);
        // front() needs the sample's first player to own at least one castle. The position indexes
        // the game's whole castle list, not the player's own.
        position_ = game_->Players()[0].CastlePositions().front();
        // The baseline is a Knight's castle with no guild, no buildings and the guild slots that
        // go with these, so a test states only what differs. The change runs last and overrides
        // it. A test that changes the type or the buildings keeps the baseline's slots unless it
        // sets them too. The other fields, such as the garrison, stay as the sample has them.
        CastleRecord& castle = Castle();
        castle.Type = CastleType::Knight;
        castle.MageGuildLevel = 0;
        castle.Buildings = 0;
        castle.GuildSlots = GuildSlotsFor(0, CastleType::Knight, 0, {});
        change(castle);
    }

    // Gives a reference into the game, so a test that needs the earlier state must copy the record
    // before it calls Edit.
    CastleRecord& Castle() const { return game_->Castles()[position_]; }

    // The castle editor on the castle; false when it never came up.
    bool Edit(const std::function<void(CastleDlg&)>& act)
    {
        // The actions run while EditCastle is still waiting on its dialog, and outcome_ is
        // assigned only when EditCastle returns. Read it after Edit, never inside the actions.
        return WithDialog<CastleDlg>([this] { outcome_ = EditCastle(*game_, position_, settings_, nullptr); }, act);
    }

    // Members are destroyed in reverse order, so the game goes before the folder that holds its
    // file.
    QTemporaryDir folder_;
    std::unique_ptr<GameData> game_;
    // Default settings, passed to each edit. The garrison test reads MaxArmy from here instead of
    // repeating the number.
    const EditorSettings settings_;
    std::size_t position_ = 0;
    EditOutcome outcome_;
};

// Every type, in a standard and an expansion game: each box as the catalogue has it, named for
// assistive technology by the caption it shows; choosing the type in the list gives the same.
struct TypeCase {
    // Also the suffix of the test's name, so it must be unique in its suite and hold only letters,
    // digits and underscores.
    const char* Name;
    int Type;
    FileKind Kind;
    // GoogleTest finds this by argument-dependent lookup and prints the case by its name instead
    // of dumping its bytes.
    friend void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.Name; }
};

class CastleTypeBoxes : public CastleDlgTest, public ::testing::WithParamInterface<TypeCase> {};

// LookOf gives the expected look. Box finds each box by its default caption, which is its object
// name and stays the same when the type changes the visible text. The lookup therefore works for
// every type, and the text can be checked apart from it.
void ExpectBoxesOf(CastleDlg& dialog, int type, bool expansion)
{
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        SCOPED_TRACE(info.DefaultCaption);
        const BoxLook look = LookOf(info.Box, static_cast<CastleType>(type), expansion);
        QCheckBox* box = Box(dialog, info.Box);
        EXPECT_EQ(box->text(), GameText(look.Caption));
        // isVisible is true only while the dialog itself is on screen, so this function must run
        // inside Edit.
        EXPECT_EQ(box->isVisible(), look.Shown);
        EXPECT_EQ(box->isEnabled(), look.Enabled);
        if (look.Shown) {
            EXPECT_EQ(AccessibleName(box), GameText(look.Caption));
        }
    }
}

// Checks the boxes twice because there are two ways to a type: loading a castle of that type, and
// a change in the list while the dialog is open. Both must end in the same look.
TEST_P(CastleTypeBoxes, FollowTheCatalogue)
{
    const TypeCase& c = GetParam();
    const bool expansion = c.Kind == FileKind::ExpansionGame;
    Open([&c](CastleRecord& castle) { castle.Type = static_cast<CastleType>(c.Type); }, c.Kind);
    const bool shown = Edit([&](CastleDlg& dialog) {
        ExpectBoxesOf(dialog, c.Type, expansion);
        // The same type reached through the list from another one.
        QComboBox* type = List(dialog, "castleType");
        // The detour is needed because a combo box signals a change only when its index really
        // changes. The remainder wraps the last type to the first: the Necromancer, 5, goes
        // through (5 + 1) % 6 = 0, the Knight.
        type->setCurrentIndex((c.Type + 1) % 6);
        type->setCurrentIndex(c.Type);
        ExpectBoxesOf(dialog, c.Type, expansion);
    });
    EXPECT_TRUE(shown);
}

// All six types run in a standard game. The Necromancer runs again in an expansion game because
// its tavern box depends on the kind, and the Knight runs there as well.
INSTANTIATE_TEST_SUITE_P(CastleEditor, CastleTypeBoxes,
                         ::testing::Values(TypeCase{"Knight", Knight, FileKind::StandardGame}, TypeCase{"Barbarian", Barbarian, FileKind::StandardGame},
                                           TypeCase{"Sorceress", Sorceress, FileKind::StandardGame}, TypeCase{"Warlock", Warlock, FileKind::StandardGame},
                                           TypeCase{"Wizard", Wizard, FileKind::StandardGame}, TypeCase{"Necromancer", Necromancer, FileKind::StandardGame},
                                           TypeCase{"NecromancerExpansion", Necromancer, FileKind::ExpansionGame},
                                           TypeCase{"KnightExpansion", Knight, FileKind::ExpansionGame}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.Name); });

// A box the type lacks keeps its check while the dialog is open; OK clears it when the final type
// lacks it too.
TEST_F(CastleDlgTest, ATypeChangeHidesTheUpgradesTheNewTypeLacksAndOkClearsThem)
{
    // Upgrades 3 and 6 are boxes a Barbarian lacks, while Upgrade 2 and Dwelling 5 exist for both
    // types. The mix tells clearing by type apart from clearing everything.
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Knight;
        castle.Buildings = Bit(B::Upgrade3) | Bit(B::Upgrade6) | Bit(B::Upgrade2) | Bit(B::Dwelling5);
    });
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        QComboBox* type = List(dialog, "castleType");
        type->setCurrentIndex(Barbarian);
        EXPECT_FALSE(Box(dialog, B::Upgrade3)->isVisible());
        EXPECT_FALSE(Box(dialog, B::Upgrade6)->isVisible());
        EXPECT_EQ(Box(dialog, B::Upgrade2)->text(), QStringLiteral("Upg. Stick Hut"));
        // Going back before OK shows that hiding a box did not uncheck it. Without this step a
        // dialog that cleared boxes at once would pass as well.
        type->setCurrentIndex(Knight);
        EXPECT_TRUE(Box(dialog, B::Upgrade3)->isVisible());
        EXPECT_TRUE(Box(dialog, B::Upgrade3)->isChecked());
        EXPECT_TRUE(Box(dialog, B::Upgrade6)->isChecked());
        EXPECT_TRUE(Box(dialog, B::Upgrade2)->isChecked());
        EXPECT_TRUE(Box(dialog, B::Dwelling5)->isChecked());
        // Only the type chosen when OK is pressed decides what is cleared, so the test ends on the
        // Barbarian.
        type->setCurrentIndex(Barbarian);
        Ok(dialog);
    }));
    EXPECT_EQ(Castle().Type, CastleType::Barbarian);
    EXPECT_EQ(Castle().Buildings, Bit(B::Upgrade2) | Bit(B::Dwelling5));
    EXPECT_TRUE(outcome_.Changed);
}

// For a Knight, Dwelling 2 excludes Upgrade 2, and Dwelling 4 excludes Upgrade 4. Checking one box
// of a pair unchecks and disables its partner; unchecking it enables the partner again but leaves
// it unchecked.
TEST_F(CastleDlgTest, ExclusiveGroupsActOnClicks)
{
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Knight;
        // Dwelling 4 and Upgrade 4 are partners that clicks could not check together, yet a stored
        // castle may hold both. Loading must not settle the conflict by dropping one.
        castle.Buildings = Bit(B::Dwelling4) | Bit(B::Upgrade4) | Bit(B::Upgrade2);
    });
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        // Loaded with both boxes of a group checked: both stay until one is clicked.
        EXPECT_TRUE(Box(dialog, B::Dwelling4)->isChecked() && Box(dialog, B::Dwelling4)->isEnabled());
        EXPECT_TRUE(Box(dialog, B::Upgrade4)->isChecked() && Box(dialog, B::Upgrade4)->isEnabled());

        Click(dialog, B::Dwelling2); // "Archery Range"
        EXPECT_TRUE(Box(dialog, B::Dwelling2)->isChecked());
        EXPECT_FALSE(Box(dialog, B::Upgrade2)->isChecked());
        EXPECT_FALSE(Box(dialog, B::Upgrade2)->isEnabled());
        // This second click unchecks Dwelling 2. Upgrade 2 was checked before the first click, but
        // that check is not brought back.
        Click(dialog, B::Dwelling2);
        EXPECT_TRUE(Box(dialog, B::Upgrade2)->isEnabled());
        EXPECT_FALSE(Box(dialog, B::Upgrade2)->isChecked());

        // A click that unchecks only frees the partner; it does not check it.
        Click(dialog, B::Upgrade4);
        EXPECT_TRUE(Box(dialog, B::Dwelling4)->isChecked());
        EXPECT_TRUE(Box(dialog, B::Dwelling4)->isEnabled());

        // Dwelling 1 stands alone.
        Click(dialog, B::Dwelling1);
        // With no pair held any longer, every box is enabled except Upgrade 7, which is disabled
        // for a Knight. A click on Dwelling 1 must not have disabled another box.
        for (const BuildingBoxInfo& info : BuildingBoxes)
            EXPECT_EQ(Box(dialog, info.Box)->isEnabled(), info.Box != B::Upgrade7) << info.DefaultCaption;
        Ok(dialog);
    }));
    // From Dwelling 4, Upgrade 4 and Upgrade 2, the first click cost Upgrade 2, the third took off
    // Upgrade 4, and the last added Dwelling 1. Dwelling 2 went on and off again.
    EXPECT_EQ(Castle().Buildings, Bit(B::Dwelling4) | Bit(B::Dwelling1));
}

// A group can hold more than two boxes: for the Warlock, Upgrades 1, 6 and 7 exclude one another.
// The groups depend on the type, since Dwelling 2, which is paired for a Knight, must leave the
// others alone here.
TEST_F(CastleDlgTest, WarlocksDragonTowersExcludeEachOtherAndItsCryptStandsAlone)
{
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Warlock;
        castle.Buildings = Bit(B::Upgrade1) | Bit(B::Upgrade7);
    });
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        // The caption is asserted first so that the clicks below are known to act on the Warlock's
        // boxes and not on those of another type.
        ASSERT_EQ(Box(dialog, B::Upgrade6)->text(), QStringLiteral("Red Dragon Twr"));
        Click(dialog, B::Upgrade6);
        // The negated "or" demands both at once: the box is unchecked and also disabled.
        EXPECT_FALSE(Box(dialog, B::Upgrade1)->isChecked() || Box(dialog, B::Upgrade1)->isEnabled());
        EXPECT_FALSE(Box(dialog, B::Upgrade7)->isChecked() || Box(dialog, B::Upgrade7)->isEnabled());

        ASSERT_EQ(Box(dialog, B::Dwelling2)->text(), QStringLiteral("Crypt"));
        Click(dialog, B::Dwelling2);
        EXPECT_TRUE(Box(dialog, B::Dwelling2)->isChecked());

        // A new type relabels and frees every box.
        List(dialog, "castleType")->setCurrentIndex(Wizard);
        // Upgrade 1 is enabled again but stays unchecked, which is why it is absent from the
        // stored value below. The Wizard keeps Upgrade 6 and Dwelling 2.
        EXPECT_TRUE(Box(dialog, B::Upgrade1)->isEnabled());
        Ok(dialog);
    }));
    EXPECT_EQ(Castle().Buildings, Bit(B::Upgrade6) | Bit(B::Dwelling2));
}

TEST_F(CastleDlgTest, CheckingTheShipyardWarnsEachTime)
{
    Open([](CastleRecord& castle) { castle.Buildings = Bit(B::Shipyard); });
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        EXPECT_TRUE(MessageBox::history().isEmpty()); // a shipyard already built says nothing
        // The castle starts with a shipyard, so this click unchecks the box. Removing one must be
        // as silent as loading one.
        Click(dialog, B::Shipyard);
        EXPECT_TRUE(MessageBox::history().isEmpty());
        for (int time = 1; time <= 2; ++time) {
            // The answer has to be waiting before the click, because the warning comes up while
            // the click is still being handled.
            MessageBox::setNextAnswer(QMessageBox::Ok);
            Click(dialog, B::Shipyard);
            // The count equals the round, so it proves both that each check warns again and that
            // the uncheck between the rounds added nothing.
            ASSERT_EQ(MessageBox::history().size(), time);
            const MessageBox::Shown& shown = MessageBox::history().back();
            EXPECT_EQ(shown.title, QStringLiteral("FAIR WARNING!"));
            EXPECT_EQ(shown.text, QStringLiteral("Adding a Shipyard and building a ship in a Castle not located near water, will cause HOMM II to crash."));
            EXPECT_EQ(shown.icon, QMessageBox::Warning);
            EXPECT_TRUE(Box(dialog, B::Shipyard)->isChecked());
            // Only the first round unchecks the box again. The second leaves it checked, so OK
            // stores a shipyard.
            if (time == 1)
                Click(dialog, B::Shipyard);
        }
        Ok(dialog);
    }));
    // Only the shipyard's bit is compared; the test makes no demand on the other bits.
    EXPECT_EQ(Castle().Buildings & Bit(B::Shipyard), Bit(B::Shipyard));
}

// The Necromancer's tavern is the expansion's shrine; a standard game has none.
TEST_F(CastleDlgTest, NecromancersTavernIsClearedInAStandardGame)
{
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Necromancer;
        castle.Buildings = Bit(B::Tavern);
    });
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        // Unlike an upgrade the type lacks, whose check is kept while hidden, this box is
        // unchecked as soon as the Necromancer is the type, on loading and again on the change
        // back below.
        EXPECT_FALSE(Box(dialog, B::Tavern)->isChecked());
        EXPECT_FALSE(Box(dialog, B::Tavern)->isEnabled());
        List(dialog, "castleType")->setCurrentIndex(Knight);
        EXPECT_TRUE(Box(dialog, B::Tavern)->isEnabled());
        Click(dialog, B::Tavern);
        List(dialog, "castleType")->setCurrentIndex(Necromancer);
        EXPECT_FALSE(Box(dialog, B::Tavern)->isChecked());
        Ok(dialog);
    }));
    // An untouched OK would keep the stored tavern bit, as the suite for untouched castles shows.
    // Here the box was clicked on the way, so the buildings are written anew and the bit goes.
    EXPECT_EQ(Castle().Buildings, 0u);
    EXPECT_TRUE(outcome_.Changed);
}

TEST_F(CastleDlgTest, NecromancersShrineStaysInAnExpansionGame)
{
    Open(
        [](CastleRecord& castle) {
            castle.Type = CastleType::Necromancer;
            castle.MageGuildLevel = 0;
            castle.Buildings = Bit(B::Tavern);
            // Open worked out its slots for a Knight without buildings. They are set again for
            // this castle so that it is stored in the editor's own form and OK has nothing to
            // change.
            castle.GuildSlots = GuildSlotsFor(0, CastleType::Necromancer, castle.Buildings, {});
        },
        FileKind::ExpansionGame);
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        EXPECT_EQ(Box(dialog, B::Tavern)->text(), QStringLiteral("Evil Shrine"));
        EXPECT_TRUE(Box(dialog, B::Tavern)->isChecked());
        Ok(dialog);
    }));
    EXPECT_EQ(Castle().Buildings, Bit(B::Tavern));
    EXPECT_FALSE(outcome_.Changed);
}

struct UntouchedCase {
    const char* Name;
    int Type;
    std::uint8_t GuildLevel;
    // Goes into Buildings as it is, including bits that no box of the type can show.
    std::uint32_t Stored;
    FileKind Kind = FileKind::StandardGame;
    friend void PrintTo(const UntouchedCase& c, std::ostream* out) { *out << c.Name; }
};

class UntouchedOk : public CastleDlgTest, public ::testing::WithParamInterface<UntouchedCase> {};

// OK without a touch writes neither Buildings nor GuildSlots, whatever the boxes could not hold.
TEST_P(UntouchedOk, LeavesTheBuildingsAsStored)
{
    const UntouchedCase& c = GetParam();
    Open(
        [&c](CastleRecord& castle) {
            castle.Type = static_cast<CastleType>(c.Type);
            castle.MageGuildLevel = c.GuildLevel;
            castle.Buildings = c.Stored;
            // Six different numbers, so that a rewritten or reordered slot shows up in the
            // comparison of whole records.
            castle.GuildSlots = {9, 8, 7, 6, 5, 4};
        },
        c.Kind);
    const CastleRecord before = Castle();
    EXPECT_TRUE(Edit(Ok));
    // Accepted and Changed are separate answers: OK was pressed, yet nothing in the castle
    // differs.
    EXPECT_TRUE(outcome_.Accepted);
    EXPECT_EQ(Castle(), before);
    EXPECT_FALSE(outcome_.Changed);
}

// The cases cover a castle in the editor's own form and the ways a stored one can depart from it:
// bits without a box, an upgrade the type lacks, a guild bit without a guild level and the
// reverse, and all bits at once. A dialog that rebuilt the value from its boxes on every OK would
// fail on these.
INSTANTIATE_TEST_SUITE_P(
    CastleEditor, UntouchedOk,
    ::testing::Values(UntouchedCase{"Clean", Knight, 2, GuildBit | (0x00FF00FEu & ~UnshownBits)},
                      UntouchedCase{"UnshownBitsKept", Sorceress, 0, UnshownBits | Bit(B::Statue)},
                      UntouchedCase{"HiddenUpgradeKept", Barbarian, 0, Bit(B::Upgrade3)},
                      UntouchedCase{"GuildBitWithoutGuildKept", Warlock, 0, GuildBit},
                      UntouchedCase{"GuildWithoutGuildBitKept", Warlock, 1, 0},
                      UntouchedCase{"AllBitsSet", Knight, 0, 0xFFFFFFFFu},
                      UntouchedCase{"NecromancersTavernInAStandardGame", Necromancer, 0, Bit(B::Tavern)}),
    [](const ::testing::TestParamInfo<UntouchedCase>& info) { return std::string(info.param.Name); });

// A turn of the wheel over the list, or the arrow keys in it.
void Step(QComboBox* list, bool byWheel, bool down)
{
    if (!byWheel) {
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        return;
    }
    const QPointF at = list->rect().center();
    // One notch of a wheel is 120 units, and a negative vertical value turns it down, which moves
    // to the next entry just as the down key does.
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The event goes straight to the list and is handled before this returns, wherever the real
    // mouse pointer is.
    QApplication::sendEvent(list, &wheel);
}

struct StepCase {
    const char* Name;
    bool ByWheel;
    friend void PrintTo(const StepCase& c, std::ostream* out) { *out << c.Name; }
};

class TypeSteps : public CastleDlgTest, public ::testing::WithParamInterface<StepCase> {};

// Through a type that lacks some of the castle's buildings and back: every box as it was, and
// OK writes nothing of the buildings, even those stored in a form the editor would not write.
TEST_P(TypeSteps, KeepEveryBox)
{
    const bool byWheel = GetParam().ByWheel;
    // With every bit set, both partners of each exclusive group load as checked, so the way there
    // and back must not settle any group either.
    const std::uint32_t stored = 0xFFFFFFFFu;
    Open([&](CastleRecord& castle) {
        castle.Type = CastleType::Knight;
        castle.MageGuildLevel = 0;
        castle.Buildings = stored;
        castle.GuildSlots = {9, 8, 7, 6, 5, 4};
    });
    const CastleRecord before = Castle();
    ASSERT_TRUE(Edit([&](CastleDlg& dialog) {
        // A widget gets the keyboard focus only in an active window, and a list without the focus
        // ignores the wheel. Hence the wait before setFocus.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QComboBox* type = List(dialog, "castleType");
        type->setFocus();
        Step(type, byWheel, true);
        ASSERT_EQ(type->currentIndex(), Barbarian);
        EXPECT_FALSE(Box(dialog, B::Upgrade3)->isVisible());
        Step(type, byWheel, false);
        ASSERT_EQ(type->currentIndex(), Knight);
        for (const BuildingBoxInfo& info : BuildingBoxes) {
            const BoxLook look = LookOf(info.Box, CastleType::Knight, false);
            // As every bit was stored, a box must be checked exactly when a Knight's castle shows
            // it.
            EXPECT_EQ(Box(dialog, info.Box)->isChecked(), look.Shown) << info.DefaultCaption;
        }
        Ok(dialog);
    }));
    EXPECT_EQ(Castle(), before);
    EXPECT_FALSE(outcome_.Changed);
}

INSTANTIATE_TEST_SUITE_P(CastleEditor, TypeSteps, ::testing::Values(StepCase{"ArrowKeys", false}, StepCase{"Wheel", true}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.Name); });

class UnfocusedWheel : public CastleDlgTest, public ::testing::WithParamInterface<const char*> {};

// The wheel over a list without the focus picks nothing and leaves the focus where it is.
TEST_P(UnfocusedWheel, ChangesNoList)
{
    // The values lie inside each list, so that one step down has an entry to land on. The last
    // check needs that room.
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Sorceress;
        castle.MageGuildLevel = 2;
        castle.ArmyTypes = {3, 4, 5, 6, 7};
    });
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QComboBox* list = List(dialog, GetParam());
        // The focus is parked on the OK button, so a list that takes it can be noticed.
        QWidget* focused = ButtonOf(&dialog, QStringLiteral("&OK"));
        focused->setFocus();
        const int before = list->currentIndex();
        // Two turns, because a list that took the focus on the first would change only on the
        // second.
        Step(list, true, true);
        Step(list, true, true);
        EXPECT_EQ(list->currentIndex(), before);
        EXPECT_EQ(QApplication::focusWidget(), focused);
        // The counterpart: the same event moves a focused list by one entry. It proves that the
        // turns above were refused and not merely lost.
        list->setFocus();
        Step(list, true, true);
        EXPECT_EQ(list->currentIndex(), before + 1);
    }));
}

INSTANTIATE_TEST_SUITE_P(CastleEditor, UnfocusedWheel, ::testing::Values("castleType", "mageGuild", "armyType1", "armyType5"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Only the garrison changed: the stored buildings and guild slots stay as they are, whatever
// their form.
TEST_F(CastleDlgTest, AGarrisonEditLeavesTheBuildingsAsStored)
{
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Wizard;
        castle.MageGuildLevel = 0;
        castle.Buildings = 0xFFFFFFFFu;
        castle.GuildSlots = {9, 8, 7, 6, 5, 4};
        castle.ArmyCounts = {1, 2, 3, 4, 5};
    });
    CastleRecord expected = Castle();
    expected.ArmyCounts[0] = 77;
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        auto* count = dialog.findChild<QLineEdit*>(QStringLiteral("armyCount1"));
        ASSERT_NE(count, nullptr);
        // Selecting the text first makes the typed digits replace the stored 1 instead of being
        // added to it. The field's name counts from 1, the array from 0.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("77"));
        Ok(dialog);
    }));
    EXPECT_EQ(Castle(), expected);
    EXPECT_TRUE(outcome_.Changed);
}

// A change to the buildings writes them in the editor's form: what the type cannot hold goes.
TEST_F(CastleDlgTest, ABoxChangeWritesTheBuildingsAnew)
{
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Knight;
        castle.MageGuildLevel = 0;
        castle.Buildings = 0xFFFFFFFFu;
        castle.GuildSlots = {9, 8, 7, 6, 5, 4};
    });
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        // The well was loaded as checked, so this click takes it off. That single change is enough
        // to have the whole value written anew.
        Click(dialog, B::Well);
        Ok(dialog);
    }));
    // The expected value is built from what a Knight can check in a standard game, less the well,
    // plus the bits without a box, which survive even a rewrite.
    const std::uint32_t expected = (CheckableBits(CastleType::Knight, false) & ~Bit(B::Well)) | UnshownBits;
    EXPECT_EQ(Castle().Buildings, expected);
    // The slots follow the new buildings; none of the stored numbers 9 to 4 is expected to be
    // carried over.
    EXPECT_EQ(Castle().GuildSlots, GuildSlotsFor(0, CastleType::Knight, expected, {}));
    EXPECT_TRUE(outcome_.Changed);
}

TEST_F(CastleDlgTest, CancelChangesNothing)
{
    Open([](CastleRecord& castle) {
        castle.Type = CastleType::Knight;
        castle.Buildings = Bit(B::Upgrade7) | GuildBit;
        castle.GuildSlots = {9, 9, 9, 9, 9, 9};
    });
    const CastleRecord before = Castle();
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        List(dialog, "castleType")->setCurrentIndex(Warlock);
        // Type, guild level and a box are all changed first, so Cancel has something of each to
        // throw away.
        List(dialog, "mageGuild")->setCurrentIndex(5);
        Click(dialog, B::Well);
        Press(&dialog, QStringLiteral("&Cancel"));
    }));
    EXPECT_EQ(Castle(), before);
    EXPECT_FALSE(outcome_.Changed);
    // Closing the window must count as Cancel does and leave the record alone.
    EXPECT_TRUE(Edit([](CastleDlg& dialog) { dialog.close(); }));
    EXPECT_EQ(Castle(), before);
}

struct LimitCase {
    const char* Name;
    int Slot; // 1 to 5
    const char* Typed;
    const char* Refusal; // empty when OK takes the count
    friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.Name; }
};

class GarrisonLimits : public CastleDlgTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GarrisonLimits, OkTakesOnlyCountsWithinTheSlotsLimit)
{
    const LimitCase& c = GetParam();
    Open([](CastleRecord& castle) { castle.ArmyCounts = {1, 2, 3, 4, 5}; });
    const std::array<std::int16_t, 5> before = Castle().ArmyCounts;
    const QString refusal = QLatin1String(c.Refusal);
    ASSERT_TRUE(Edit([&](CastleDlg& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("armyCount%1").arg(c.Slot));
        ASSERT_NE(field, nullptr);
        field->selectAll();
        // The field is emptied by itself because typing an empty text sends no keys. Without this
        // the empty case would still hold the stored count.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QLatin1String(c.Typed));
        Click(dialog, B::Well); // boxes and lists never ask about the counts
        List(dialog, "castleType")->setCurrentIndex(Wizard);
        EXPECT_TRUE(MessageBox::history().isEmpty());

        MessageBox::setNextAnswer(QMessageBox::Ok);
        Ok(dialog);
        // OK has closed the dialog when it takes the count, so the checks on the open dialog below
        // apply to a refusal only.
        if (refusal.isEmpty()) {
            EXPECT_TRUE(MessageBox::history().isEmpty());
            return;
        }
        ASSERT_EQ(MessageBox::history().size(), 1);
        EXPECT_EQ(MessageBox::history().front().text, refusal);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), field);
        // Marked as the hero editor marks a bad count: the field tinted, the message below.
        const auto* other = dialog.findChild<QLineEdit*>(QStringLiteral("armyCount%1").arg(c.Slot % 5 + 1));
        // Compares with the next slot's field, 5 wrapping to 1, so the tint is judged against an
        // unmarked field and no colour is fixed here.
        ASSERT_NE(other, nullptr);
        EXPECT_NE(field->palette().color(QPalette::Base), other->palette().color(QPalette::Base));
        const auto* statusLine = dialog.findChild<QLabel*>(QStringLiteral("statusLine"));
        ASSERT_NE(statusLine, nullptr);
        EXPECT_TRUE(statusLine->isVisible());
        EXPECT_EQ(statusLine->text(), refusal);
        // The refused OK left the dialog open, so the test has to close it itself.
        Press(&dialog, QStringLiteral("&Cancel"));
    }));
    std::array<std::int16_t, 5> expected = before;
    // Slot numbers start at 1 and the array at 0: slot 2 with "32676" changes element 1. After a
    // refusal all five counts stay.
    if (refusal.isEmpty())
        expected[static_cast<std::size_t>(c.Slot - 1)] = static_cast<std::int16_t>(QByteArray(c.Typed).toInt());
    EXPECT_EQ(Castle().ArmyCounts, expected);
    // The type shows that OK is all or nothing: a refused count followed by Cancel also drops the
    // change to Wizard.
    EXPECT_EQ(Castle().Type, refusal.isEmpty() ? CastleType::Wizard : CastleType::Knight);
}

// The limit depends on the slot. The first stops at 32675 and the last at 32765, so 32676 is
// refused in slot 1 and taken in slot 2. An empty field gets a message without a range.
INSTANTIATE_TEST_SUITE_P(
    CastleEditor, GarrisonLimits,
    ::testing::Values(LimitCase{"FirstSlotAtItsLimit", 1, "32675", ""},
                      LimitCase{"FirstSlotPastItsLimit", 1, "32676", "Please enter an integer between 0 and 32675."},
                      LimitCase{"SecondSlotTakesWhatTheFirstRefuses", 2, "32676", ""},
                      LimitCase{"LastSlotAtItsLimit", 5, "32765", ""},
                      LimitCase{"LastSlotPastItsLimit", 5, "32766", "Please enter an integer between 0 and 32765."},
                      LimitCase{"EmptyCount", 3, "", "Please enter an integer."}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.Name); });

TEST_F(CastleDlgTest, TheGarrisonIsStoredWithTheCastle)
{
    Open([](CastleRecord& castle) {
        castle.ArmyTypes = {0, EmptySlot, 20, EmptySlot, EmptySlot};
        castle.ArmyCounts = {10, 0, 30, 0, 0};
    });
    ASSERT_TRUE(Edit([](CastleDlg& dialog) {
        auto* first = dialog.findChild<QComboBox*>(QStringLiteral("armyType1"));
        auto* second = dialog.findChild<QComboBox*>(QStringLiteral("armyType2"));
        ASSERT_TRUE(first != nullptr && second != nullptr);
        EXPECT_EQ(second->currentText(), QStringLiteral("None"));
        // The entry is looked up by its text, so the test does not depend on where "None" stands
        // in the list.
        first->setCurrentIndex(first->findText(QStringLiteral("None")));
        // The index is the creature's number: entry 5 is stored as type 5.
        second->setCurrentIndex(5);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("armyMax2")), Qt::LeftButton);
        Ok(dialog);
    }));
    EXPECT_EQ(Castle().ArmyTypes, (std::array<std::uint8_t, 5>{EmptySlot, 5, 20, EmptySlot, EmptySlot}));
    // Emptying the first slot changes only its type, and its count of 10 stays. The second count
    // comes from the click on the slot's maximum button.
    EXPECT_EQ(Castle().ArmyCounts, (std::array<std::int16_t, 5>{10, settings_.MaxArmy, 30, 0, 0}));
    EXPECT_TRUE(outcome_.Changed);
}

} // namespace
} // namespace kesh::testing
