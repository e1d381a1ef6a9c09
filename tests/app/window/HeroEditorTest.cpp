// The hero editor opened from the player view, and what Save writes afterwards.

#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/View.h"
#include "army/ArmySection.h"
#include "game/Experience.h"
#include "hero/EditHero.h"
#include "hero/HeroDlg.h"

namespace kesh::testing {
namespace {

// Opens the hero editor by the routes a user has and compares the record or the whole file
// afterwards. The title is noted while the editor is open, because it tells which hero was opened
// and the dialog is gone by the time a test checks it.
class HeroEditorTest : public WindowTest {
protected:
    // Runs open, which is to open the hero editor, and action on the editor; then closes it with
    // OK or Cancel as the action's answer says.
    void WhileOpen(const std::function<void()>& open, const std::function<bool(HeroDlg&)>& action)
    {
        // Without this, a title left from an earlier call could satisfy a check although no editor
        // opened.
        title_.clear();
        WithDialog<HeroDlg>(open, [this, &action](HeroDlg& dialog) {
            title_ = dialog.windowTitle();
            const bool ok = action(dialog);
            QTest::mouseClick(dialog.findChild<QPushButton*>(ok ? QStringLiteral("ok") : QStringLiteral("cancel")), Qt::LeftButton);
        });
    }

    // Opens the editor on the line of the hero list through the "Edit Hero" button.
    void EditLine(int line, const std::function<bool(HeroDlg&)>& action)
    {
        Child<QListWidget>("heroList")->setCurrentRow(line);
        WhileOpen([this] { QTest::mouseClick(Child<QPushButton>("editHero"), Qt::LeftButton); }, action);
    }

    QString TitleFor(std::size_t position) const
    {
        const HeroRecord& hero = game_->Heroes()[position];
        return QStringLiteral("Attributes for Level %1 Hero %2")
            .arg(LevelForExperience(hero.Experience))
            .arg(QString::fromStdString(TextOf(hero.Name)));
    }

    // Turns a line of the player's hero list into an index into Heroes(); at() throws if the
    // player has no hero on that line.
    std::size_t HeroAt(std::size_t player, std::size_t line) const { return game_->Players()[player].HeroPositions().at(line); }
    std::size_t AttackOffset(std::size_t position) const
    {
        // The primary skills lie together in the hero's block and attack is the first, so their
        // offset is also its own.
        return layout_.HeroOffset(position) + static_cast<std::size_t>(layout_.HeroPrimarySkillsAt);
    }
    // Inside this fixture the name Type finds this function and not the one that takes a Resource.
    // Deleting first empties the field, and real key events pass through the field's validator,
    // which setText would bypass.
    static void Type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    QString title_;
};

const auto Cancel = [](HeroDlg&) { return false; };
const auto Ok = [](HeroDlg&) { return true; };

TEST_F(HeroEditorTest, EditHeroOpensTheSelectedHeroAndTheFirstWhenNoneIsSelected)
{
    StartWithGame();
    auto* players = Child<QComboBox>("playerList");
    std::size_t player = 0;
    // Telling the selected hero from the first takes a player with at least two heroes. The combo
    // box moves along with the index, so the list shows the same player's heroes.
    while (game_->Players()[player].HeroPositions().size() < 2)
        players->setCurrentIndex(static_cast<int>(++player));

    EditLine(1, Cancel);
    EXPECT_EQ(title_, TitleFor(HeroAt(player, 1)));

    // With no line selected the button has to fall back to the first hero, not to the one edited
    // last.
    Child<QListWidget>("heroList")->clearSelection();
    WhileOpen([this] { QTest::mouseClick(Child<QPushButton>("editHero"), Qt::LeftButton); }, Cancel);
    EXPECT_EQ(title_, TitleFor(HeroAt(player, 0)));
}

TEST_F(HeroEditorTest, ADoubleClickOpensTheHeroClicked)
{
    StartWithGame();
    auto* heroes = Child<QListWidget>("heroList");
    // The last line is taken so that, with more than one hero, a fallback to the first would give
    // the wrong title.
    const int line = heroes->count() - 1;
    const QRect rect = heroes->visualItemRect(heroes->item(line));
    WhileOpen(
        [&] {
            QTest::mouseClick(heroes->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(heroes->viewport(), Qt::LeftButton, {}, rect.center());
        },
        Cancel);
    EXPECT_EQ(title_, TitleFor(HeroAt(0, static_cast<std::size_t>(line))));
}

TEST_F(HeroEditorTest, AltHOpensTheEditor)
{
    StartWithGame();
    ASSERT_TRUE(Activate());
    auto* heroes = Child<QListWidget>("heroList");
    heroes->setFocus();
    // The button's animated click comes a moment after the key.
    WhileOpen([heroes] { QTest::keyClick(heroes, Qt::Key_H, Qt::AltModifier); }, Cancel);
    EXPECT_EQ(title_, TitleFor(HeroAt(0, 0)));
}

TEST_F(HeroEditorTest, SaveWritesOnlyTheEditedFieldAndKeepsAnUnknownCreature)
{
    std::size_t position = 0;
    {
        // The inner scope ends this GameData before the window opens the file, so the window reads
        // the changed state from disk.
        GameData edit;
        ASSERT_TRUE(edit.OpenPath(gamePath_.toStdString()));
        position = edit.Players()[0].HeroPositions().at(0);
        // No creature has this number. The editor has to show it as unknown and leave the byte
        // alone when OK writes the army back.
        edit.Heroes()[position].ArmyTypes[0] = 200;
        edit.Heroes()[position].Attack = 3;
        ASSERT_EQ(edit.WriteAll().What(), Result::Outcome::Done);
    }
    // Taken again because the file was just changed; otherwise the setup's own edits would count
    // as differences after the save.
    original_ = Disk();
    StartWithGame();
    EditLine(0, [](HeroDlg& dialog) {
        EXPECT_EQ(dialog.Army()->TypeList(0)->currentText(), QStringLiteral("Unknown creature 200"));
        Type(dialog.findChild<QLineEdit*>(QStringLiteral("attack")), QStringLiteral("77"));
        return true;
    });
    ASSERT_TRUE(Action("save")->isEnabled());
    Action("save")->trigger();

    std::vector<std::uint8_t> expected = original_;
    // Attack goes from 3 to 77 and is the sole byte allowed to change, so the creature number 200
    // must survive as well.
    expected[AttackOffset(position)] = 77;
    EXPECT_EQ(Disk(), expected);
}

TEST_F(HeroEditorTest, APositionPastTheHeroListOpensNothing)
{
    StartWithGame();
    // EditHero is called directly, since these positions belong to no line of the list.
    for (const std::size_t position : {std::size_t{HeroBlocks}, std::size_t{EmptySlot}})
        ExpectNoDialog([&] { EditHero(*game_, position, user_->Editor, frame_.get()); });
    EXPECT_FALSE(frame_->view()->IsChanged());
}

TEST_F(HeroEditorTest, OkWithoutAChangeLeavesTheGameUnchanged)
{
    StartWithGame();
    // OK takes over the fields, but values equal to the stored ones must not count as a change.
    EditLine(0, Ok);
    EXPECT_FALSE(Action("save")->isEnabled());
}

TEST_F(HeroEditorTest, CancelKeepsWhatTheEditorsFieldsHeldOutOfTheRecord)
{
    StartWithGame();
    // This has to be a copy: a reference would compare the record with itself below.
    const HeroRecord before = game_->Heroes()[HeroAt(0, 0)];
    EditLine(0, [](HeroDlg& dialog) {
        Type(dialog.findChild<QLineEdit*>(QStringLiteral("attack")), QStringLiteral("77"));
        return false;
    });
    EXPECT_EQ(game_->Heroes()[HeroAt(0, 0)], before);
    EXPECT_FALSE(Action("save")->isEnabled());
}

// What a sub-dialog writes goes into the record at once; the game must count as changed even when
// the hero editor is then cancelled, or Save would never be offered for it.
TEST_F(HeroEditorTest, ChangesASubDialogMadeAreSavedAfterCancel)
{
    StartWithGame();
    const std::size_t position = HeroAt(0, 0);
    EditLine(0, [](HeroDlg& dialog) {
        // Flipping the lowest bit gives a different value whatever the sample game holds there, so
        // the change is certain to be seen.
        dialog.Hero().Spells[0] ^= 1; // as the spells dialog writes on its OK
        Type(dialog.findChild<QLineEdit*>(QStringLiteral("attack")), QStringLiteral("77"));
        return false;
    });
    ASSERT_TRUE(Action("save")->isEnabled());
    Action("save")->trigger();

    std::vector<std::uint8_t> expected = original_;
    // The same flip at the same spell's place in the file, counted from the start of the hero's
    // block.
    expected[layout_.HeroOffset(position) + static_cast<std::size_t>(layout_.HeroSpellsAt)] ^= 1;
    EXPECT_EQ(Disk(), expected); // the spell, and not the attack typed before Cancel
}

} // namespace
} // namespace kesh::testing
