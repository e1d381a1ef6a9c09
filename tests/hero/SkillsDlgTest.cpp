/*
 * Opens the skills dialog on a made-up hero, clicks its level buttons and checks what the rows
 * show, which rows are locked, and what OK or Cancel leaves in the record. The fixture keeps the
 * hero being edited beside a copy taken before the dialog opened, so a test can tell a change from
 * none. Each test has to call Open first, as the helpers that click and read all work on the
 * dialog it makes. Buttons are found by name, skill and level together, and not by position.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/Widgets.h"
#include "game/SecondarySkill.h"
#include "hero/SkillsDlg.h"

namespace kesh::testing {
namespace {

// Skill ids, which are also the row numbers and the indexes into the level and order arrays. Ids
// 10 to 12 have no name here, so the tests write them as numbers.
constexpr std::size_t Pathfinder = 0, Archery = 1, Logistics = 2, Scouting = 3, Diplomacy = 4, Navigation = 5,
                      Leadership = 6, Wisdom = 7, Mysticism = 8, Luck = 9, Estates = 13;

HeroRecord Hero(const SkillLevels& levels)
{
    HeroRecord hero;
    const char name[] = "Lord Kilburn";
    std::copy(std::begin(name), std::end(name), hero.Name.begin());
    hero.SkillLevels = levels;
    // Order numbers as a game may leave them: not in id order.
    std::uint8_t order = static_cast<std::uint8_t>(CountSkills(levels));
    // Counts down from the number of skills, so the highest id gets 1. Levels at ids 1, 4 and 7
    // give the order numbers 3, 2 and 1, where the dialog would write 1, 2 and 3. A skill at level
    // 0 gets order 0.
    for (std::size_t id = 0; id < SecondarySkillCount; ++id)
        hero.SkillOrder[id] = levels[id] != 0 ? order-- : 0;
    hero.SkillCount = static_cast<std::uint8_t>(CountSkills(levels));
    return hero;
}

class SkillsDlgTest : public ::testing::Test {
protected:
    void Open(const SkillLevels& levels)
    {
        hero_ = Hero(levels);
        // Copied before the dialog can touch the record; the tests that expect no change compare
        // against this.
        before_ = hero_;
        dialog_ = std::make_unique<SkillsDlg>(hero_);
        dialog_->show();
    }

    QPushButton* Button(std::size_t skill, std::size_t level) const
    {
        const QString name = QString::fromLatin1(SecondarySkillNames[skill].data(), static_cast<qsizetype>(SecondarySkillNames[skill].size()));
        auto* button = Named<QPushButton>(dialog_.get(), name + QLatin1Char(' ') + QString::fromLatin1(SkillLevelNames[level].data()));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(button, nullptr) << SecondarySkillNames[skill] << ' ' << SkillLevelNames[level];
        return button;
    }
    void Click(std::size_t skill, std::size_t level) const { QTest::mouseClick(Button(skill, level), Qt::LeftButton); }
    // The full name is needed: inside the class, plain Press would find this member and not the
    // shared helper.
    void Press(const QString& text) const { kesh::testing::Press(dialog_.get(), text); }
    QString CountLine() const { return Named<QLineEdit>(dialog_.get(), QStringLiteral("Number of Skills"))->text(); }
    // The rows whose four buttons are all disabled; any other row must have all four enabled.
    std::vector<std::size_t> LockedRows() const
    {
        std::vector<std::size_t> locked;
        for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
            int enabled = 0;
            for (std::size_t level = 0; level < SkillLevelCount; ++level)
                enabled += Button(skill, level)->isEnabled() ? 1 : 0;
            EXPECT_TRUE(enabled == 0 || enabled == 4) << SecondarySkillNames[skill];
            if (enabled == 0)
                locked.push_back(skill);
        }
        // Rows are visited by rising id, so the lists the tests compare with must be in id order
        // too.
        return locked;
    }
    // The level each row shows; -1 when none of its buttons is set.
    std::vector<int> Shown() const
    {
        std::vector<int> shown;
        for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
            int level = -1;
            for (std::size_t l = 0; l < SkillLevelCount; ++l) {
                if (Button(skill, l)->isChecked()) {
                    // A level already found means a second checked button in the same row, which
                    // breaks the one-choice rule.
                    EXPECT_EQ(level, -1) << "two levels set for " << SecondarySkillNames[skill];
                    level = static_cast<int>(l);
                }
            }
            shown.push_back(level);
        }
        return shown;
    }

    HeroRecord hero_;
    HeroRecord before_;
    // Declared last so that it is destroyed first, while the hero it was opened on still exists.
    std::unique_ptr<SkillsDlg> dialog_;
};

TEST_F(SkillsDlgTest, ShowsEachRowsLevelOnItsNamedButtons)
{
    Open({0, 1, 0, 0, 0, 0, 0, 3, 2, 0, 0, 0, 0, 0});
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Editing Secondary Skills For Lord Kilburn"));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 3, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CountLine(), QStringLiteral("8 Skill Max - Current Number of Skills 3"));
    EXPECT_EQ(Button(Archery, 1)->text(), QStringLiteral("Basic"));
    EXPECT_EQ(Button(Estates, 0)->text(), QStringLiteral("None"));
    EXPECT_EQ(Button(Wisdom, 3)->text(), QStringLiteral("Expert"));
    EXPECT_TRUE(LockedRows().empty());
}

// Whether a level button is drawn in the selection colour, as the chosen level of its row is.
bool DrawnAsChosen(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    // Taken from the image's own size, not the button's, because a grab on a high-density screen
    // can have more pixels. An image of 80 by 24 is sampled at (40, 18), in the lower half.
    const QPoint inside(image.width() / 2, 3 * image.height() / 4);
    // The Active colours are asked for by name, so the colour compared with does not depend on
    // which window has the focus.
    return image.pixelColor(inside) == button->palette().color(QPalette::Active, QPalette::Highlight);
}

TEST_F(SkillsDlgTest, TheChosenLevelOfEachRowIsCheckedHeardAsCheckedAndStandsOut)
{
    Open({0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0});
    const auto expectChosen = [this](std::size_t skill, std::size_t chosen) {
        for (std::size_t level = 0; level < SkillLevelCount; ++level) {
            SCOPED_TRACE(::testing::Message() << SecondarySkillNames[skill] << ' ' << SkillLevelNames[level]);
            QPushButton* button = Button(skill, level);
            EXPECT_EQ(button->isChecked(), level == chosen);
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(button);
            // Leaves only the lambda when it fails; the rest of the test still runs.
            ASSERT_NE(heard, nullptr);
            EXPECT_EQ(heard->role(), QAccessible::RadioButton);
            EXPECT_TRUE(heard->state().checkable);
            // The state flags are one-bit integer fields, so the cast makes a bool to compare
            // with.
            EXPECT_EQ(bool(heard->state().checked), level == chosen);
            EXPECT_EQ(DrawnAsChosen(button), level == chosen);
        }
    };
    expectChosen(Wisdom, 3);
    expectChosen(Archery, 1);
    expectChosen(Luck, 0);

    // Wisdom goes from 3 to 2, and the second look must find the old button cleared in all three
    // ways as well as the new one set.
    Click(Wisdom, 2);
    expectChosen(Wisdom, 2);
}

TEST_F(SkillsDlgTest, EighthSkillLocksTheRowsAtNoneUntilOneGoesBack)
{
    Open({1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(LockedRows().empty());

    // Wisdom is the eighth skill. The six rows still at None lock, while the eight chosen rows
    // stay open.
    Click(Wisdom, 2);
    EXPECT_EQ(CountLine(), QStringLiteral("8 Skill Max - Current Number of Skills 8"));
    const std::vector<std::size_t> atNone = {Mysticism, Luck, 10, 11, 12, Estates};
    EXPECT_EQ(LockedRows(), atNone);

    // A locked row takes no click; a chosen one still changes its level.
    Click(Luck, 1);
    Click(Archery, 3);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 3, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(LockedRows(), atNone);

    Click(Scouting, 0);
    EXPECT_EQ(CountLine(), QStringLiteral("8 Skill Max - Current Number of Skills 7"));
    EXPECT_TRUE(LockedRows().empty());
    // Seven skills leave room for one more. Luck takes it, and Scouting, now at None, is locked in
    // its place.
    Click(Luck, 1);
    EXPECT_EQ(LockedRows(), (std::vector<std::size_t>{Scouting, Mysticism, 10, 11, 12, Estates}));

    Press(QStringLiteral("OK"));
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(hero_.SkillLevels, (SkillLevels{1, 3, 1, 0, 1, 1, 1, 2, 0, 1, 0, 0, 0, 0}));
    // The numbers run through the chosen ids without a gap: Scouting, id 3, has 0, so Diplomacy,
    // id 4, follows Logistics' 3 with 4.
    EXPECT_EQ(hero_.SkillOrder, (SkillLevels{1, 2, 3, 0, 4, 5, 6, 7, 0, 8, 0, 0, 0, 0}));
    EXPECT_EQ(hero_.SkillCount, 8);
}

TEST_F(SkillsDlgTest, AHeroWithMoreThanEightIsLockedOnlyOnceBackAtEight)
{
    Open({1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(CountLine(), QStringLiteral("8 Skill Max - Current Number of Skills 9"));
    // The lock belongs to a count of exactly eight. At nine even the rows at None stay open, and
    // clearing Pathfinder brings the count to eight and locks it along with the other five.
    EXPECT_TRUE(LockedRows().empty());
    Click(Pathfinder, 0);
    EXPECT_EQ(CountLine(), QStringLiteral("8 Skill Max - Current Number of Skills 8"));
    EXPECT_EQ(LockedRows(), (std::vector<std::size_t>{Pathfinder, Luck, 10, 11, 12, Estates}));
}

TEST_F(SkillsDlgTest, OkWritesOrderNumbersInIdOrderWhateverTheFileHeld)
{
    Open({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
    ASSERT_EQ(CountLine(), QStringLiteral("8 Skill Max - Current Number of Skills 1"));
    Click(Estates, 0);
    // Wisdom is chosen before Archery, yet Archery must get order 1 and Wisdom 2. Estates, which
    // held 1 in the file, ends with 0.
    Click(Wisdom, 3);
    Click(Archery, 1);
    Press(QStringLiteral("OK"));
    EXPECT_EQ(hero_.SkillLevels, (SkillLevels{0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hero_.SkillOrder, (SkillLevels{0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hero_.SkillCount, 2);
}

// Levels clicked back to what they were are no change: the order numbers and count stay as the
// file held them, not in id order.
TEST_F(SkillsDlgTest, OkWithTheSameLevelsKeepsTheFilesOrderNumbersAndCount)
{
    Open({0, 2, 0, 0, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0});
    // Checks the premise: were the starting numbers already in id order, a rewrite on OK would go
    // unseen. Here they are 3, 2 and 1.
    ASSERT_NE(hero_.SkillOrder, (SkillLevels{0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0}));
    Click(Archery, 0);
    Click(Archery, 2);
    Press(QStringLiteral("OK"));
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // The whole record is compared, so a change to a field other than the skills would fail too.
    EXPECT_EQ(hero_, before_);
}

TEST_F(SkillsDlgTest, CancelLeavesTheHeroAsItWas)
{
    Open({0, 2, 0, 0, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0});
    Click(Archery, 0);
    Click(Navigation, 3);
    Press(QStringLiteral("Cancel"));
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_EQ(hero_, before_);
}

// A level the buttons cannot show counts as a skill and survives an OK that did not touch it.
TEST_F(SkillsDlgTest, ALevelOutsideTheScaleIsKeptUnlessItsRowIsChanged)
{
    Open({0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255});
    EXPECT_EQ(Shown(), (std::vector<int>{0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}));
    EXPECT_EQ(CountLine(), QStringLiteral("8 Skill Max - Current Number of Skills 2"));

    // Diplomacy is new and Estates swaps its 255 for 2, but Archery is left alone and keeps 5. It
    // still counts, so the order numbers are 1, 2 and 3.
    Click(Diplomacy, 1);
    Click(Estates, 2);
    Press(QStringLiteral("OK"));
    EXPECT_EQ(hero_.SkillLevels, (SkillLevels{0, 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(hero_.SkillOrder, (SkillLevels{0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(hero_.SkillCount, 3);
}

TEST_F(SkillsDlgTest, ARowWithoutASetButtonIsNotLockedAtEight)
{
    Open({1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 7});
    EXPECT_EQ(CountLine(), QStringLiteral("8 Skill Max - Current Number of Skills 8"));
    // Estates holds 7, so it makes up the eighth skill without being at None. Its row stays open,
    // and only the six rows that show None are locked.
    EXPECT_EQ(LockedRows(), (std::vector<std::size_t>{Wisdom, Mysticism, Luck, 10, 11, 12}));
    Click(Leadership, 0);
    Click(Logistics, 0);
    Press(QStringLiteral("OK"));
    // Two skills go, 8 - 2 = 6, and the 7 is written back as it was.
    EXPECT_EQ(hero_.SkillLevels, (SkillLevels{1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(hero_.SkillCount, 6);
}

} // namespace
} // namespace kesh::testing
