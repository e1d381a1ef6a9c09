/*
 * Opens the spells dialog on a hero whose spell bytes include two odd values, 2 and 255, and
 * checks the boxes, their groups and what reaches the record. Only a byte of 1 shows as checked,
 * and OK writes each box back as 1 or 0, so the odd values are lost on OK but survive Cancel. The
 * parameterised tests do the same for the buttons that set or clear all boxes at once.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "dialogs/GameText.h"
#include "game/Spell.h"
#include "hero/SpellsDlg.h"
#include "support/Widgets.h"

namespace kesh::testing {
namespace {

HeroRecord Hero()
{
    HeroRecord hero;
    const char name[] = "Ariel";
    std::copy(std::begin(name), std::end(name), hero.Name.begin());
    // Every third spell is known: 0, 3, 6 and so on. Neither 5 nor 64 is a multiple of 3, so the
    // odd values below replace zeros.
    for (std::size_t spell = 0; spell < SpellCount; ++spell)
        hero.Spells[spell] = spell % 3 == 0 ? 1 : 0;
    hero.Spells[5] = 2; // not a value the game writes
    hero.Spells[64] = 255;
    return hero;
}

class SpellsDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog_ = std::make_unique<SpellsDlg>(hero_);
        dialog_->show();
    }

    // Finds a box by the spell's name as GameText gives it, the same text the box has to show.
    QCheckBox* Box(const SpellInfo& spell) const
    {
        auto* box = Named<QCheckBox>(dialog_.get(), GameText(spell.Name));
        EXPECT_NE(box, nullptr) << spell.Name;
        return box;
    }
    void Press(const QString& text) const { kesh::testing::Press(dialog_.get(), text); }

    // The order of these three matters: the copy is made from the finished hero, and the dialog is
    // destroyed before the record it edits.
    HeroRecord hero_ = Hero();
    const HeroRecord before_ = hero_;
    std::unique_ptr<SpellsDlg> dialog_;
};

TEST_F(SpellsDlgTest, EachSpellIsANamedBoxInItsGroupCheckedOnlyForAOne)
{
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Editing Spells For Ariel"));
    EXPECT_EQ(dialog_->findChildren<QGroupBox*>().size(), static_cast<qsizetype>(SpellGroupCount));
    for (const SpellInfo& spell : Spells) {
        QCheckBox* box = Box(spell);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), GameText(spell.Name));
        EXPECT_EQ(box->isChecked(), before_.Spells[spell.Id] == 1) << spell.Name;
        // The box must sit directly in its group box; any widget between them would make this
        // null.
        auto* group = qobject_cast<QGroupBox*>(box->parentWidget());
        ASSERT_NE(group, nullptr) << spell.Name;
        EXPECT_EQ(group->title(), GameText(SpellGroupNames[static_cast<std::size_t>(spell.Group)])) << spell.Name;
    }
}

TEST_F(SpellsDlgTest, OkWritesOneForEveryCheckedBoxAndZeroForTheRest)
{
    // One click each way. The test counts on the first two entries of Spells having ids 0 and 1,
    // as the expected bytes below are set by id.
    QTest::mouseClick(Box(Spells[0]), Qt::LeftButton); // was 1
    QTest::mouseClick(Box(Spells[1]), Qt::LeftButton); // was 0
    Press(QStringLiteral("&OK"));
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);

    std::array<std::uint8_t, SpellCount> expected{};
    // Starts from what the boxes showed, not from the bytes: only an exact 1 counts as known.
    for (std::size_t spell = 0; spell < SpellCount; ++spell)
        expected[spell] = before_.Spells[spell] == 1 ? 1 : 0;
    expected[0] = 0;
    expected[1] = 1;
    EXPECT_EQ(hero_.Spells, expected); // 2 and 255 shown clear, so written as 0
}

struct SelectCase {
    const char* Name;
    const char* Select;
    bool Checked; // what the button does to every box
    bool Ok;      // ended with OK rather than Cancel
};

// Makes a failed test print the case's name and not the raw bytes of the struct.
void PrintTo(const SelectCase& c, std::ostream* out) { *out << c.Name; }

class SelectAllNone : public SpellsDlgTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectAllNone, ActsOnTheBoxesAndReachesTheHeroOnlyOnOk)
{
    const SelectCase& c = GetParam();
    Press(QString::fromLatin1(c.Select));
    for (const SpellInfo& spell : Spells)
        EXPECT_EQ(Box(spell)->isChecked(), c.Checked) << spell.Name;
    // The buttons change the boxes only; the hero must be the same until OK.
    EXPECT_EQ(hero_, before_);

    Press(c.Ok ? QStringLiteral("&OK") : QStringLiteral("&Cancel"));
    HeroRecord expected = before_;
    // After OK all the spells are alike, even 5 and 64 with their odd values. After Cancel the
    // whole record, odd values included, must equal the copy.
    if (c.Ok)
        expected.Spells.fill(c.Checked ? 1 : 0);
    EXPECT_EQ(hero_, expected);
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SelectAllNone,
                         ::testing::Values(SelectCase{"AllThenOk", "Select &All", true, true},
                                           SelectCase{"NoneThenOk", "Select &None", false, true},
                                           SelectCase{"AllThenCancel", "Select &All", true, false},
                                           SelectCase{"NoneThenCancel", "Select &None", false, false}),
                         [](const ::testing::TestParamInfo<SelectCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh::testing
