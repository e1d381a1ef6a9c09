// The hero editor on one hero record, driven as a user drives it.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "army/ArmySection.h"
#include "dialogs/MessageBox.h"
#include "hero/HeroDlg.h"
#include "support/HeroNumbers.h"
#include "support/Widgets.h"

namespace kesh {
namespace {

using testing::AccessibleName;
using testing::Named;
using testing::PlainHeroNumbers;

// The numbers shown in the edit fields all differ, so a field tied to the wrong member is noticed.
// A fresh Hero() also serves as the expected record wherever a test shows that nothing was
// written.
HeroRecord Hero(std::int32_t experience = 5000)
{
    HeroRecord hero;
    hero.Index = 3;
    hero.Name = {'A', 'r', 'i', 'e', 'l', '\0'};
    hero.SpellPoints = 20;
    hero.SeaMovement = 1500;
    hero.LandMovement = 1400;
    hero.Experience = experience;
    hero.Attack = 2;
    hero.Defense = 3;
    hero.SpellPower = 4;
    hero.Knowledge = 5;
    // Type 255 is an empty slot and is shown as "None". Slot 2 pairs a real type with the count
    // -1, a stored value that the editor has to accept.
    hero.ArmyTypes = {12, 255, 17, 255, 255};
    hero.ArmyCounts = {10, 0, -1, 0, 0};
    hero.Artifacts.fill(255);
    return hero;
}

class HeroDlgTest : public ::testing::Test {
protected:
    // Messages stay in a history shared between tests, and several tests count them, so each one
    // starts and ends with an empty history.
    void SetUp() override { MessageBox::clearHistory(); }
    void TearDown() override { MessageBox::clearHistory(); }

    // Makes the dialog from hero_ and settings_ as they are now, so a test that needs other values
    // changes them first. The helpers below use dialog_ and must not be called before this.
    HeroDlg& Open()
    {
        dialog_ = std::make_unique<HeroDlg>(hero_, settings_, FileKind::StandardGame);
        dialog_->show();
        return *dialog_;
    }

    // Finds a field by its object name. A missing one is reported but still returned as null, so a
    // caller that uses it goes no further.
    QLineEdit* Field(const char* name) const
    {
        auto* field = dialog_->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    QPushButton* Button(const char* name) const
    {
        auto* button = dialog_->findChild<QPushButton*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    QString Level() const { return Field("level")->text(); }
    QString StatusLine() const { return dialog_->findChild<QLabel*>(QStringLiteral("statusLine"))->text(); }

    // Replaces the text as a user does: select all, then type.
    void Type(QLineEdit* field, const QString& text) const
    {
        field->setFocus();
        field->selectAll();
        // Keys are sent one at a time, so the field's filter applies and the dialog reacts to each
        // text on the way: typing "10" first clears the field and then passes "1".
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    void Type(const char* name, const QString& text) const { Type(Field(name), text); }

    void PressOk() const { QTest::mouseClick(Button("ok"), Qt::LeftButton); }

    // The record and the settings are declared before dialog_, so they are destroyed after the
    // dialog that was given them.
    HeroRecord hero_ = Hero();
    EditorSettings settings_;
    std::unique_ptr<HeroDlg> dialog_;
};

// The fixture sets no level: the 5 in the title and in the level field is worked out from the
// experience of 5000.
TEST_F(HeroDlgTest, ShowsTheRecordWithItsLevelInTheTitle)
{
    HeroDlg& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attributes for Level 5 Hero Ariel"));
    EXPECT_EQ(Level(), QStringLiteral("5"));
    const std::pair<const char*, const char*> shown[] = {
        {"seaMovement", "1500"}, {"spellPoints", "20"}, {"landMovement", "1400"}, {"experience", "5000"},
        {"attack", "2"},         {"defense", "3"},      {"spellPower", "4"},     {"knowledge", "5"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(Field(name)->text(), QLatin1String(text)) << name;
    EXPECT_EQ(dialog.Army()->CountField(2)->text(), QStringLiteral("-1"));
    EXPECT_EQ(dialog.Army()->TypeList(0)->currentText(), QStringLiteral("Orc"));
    EXPECT_EQ(dialog.Army()->TypeList(1)->currentText(), QStringLiteral("None"));
}

struct TitleCase {
    const char* Name;
    std::int32_t Experience;
    const char* Level;
};

// GoogleTest calls this to describe a case in its output, which then shows the name instead of raw
// bytes.
void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << c.Name;
}

class HeroTitleTest : public HeroDlgTest, public ::testing::WithParamInterface<TitleCase> {};

// The experience is changed before Open(), because the title is made from the stored value.
TEST_P(HeroTitleTest, TitleAndLevelFieldShowTheStoredExperiencesLevel)
{
    hero_.Experience = GetParam().Experience;
    HeroDlg& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attributes for Level %1 Hero Ariel").arg(QLatin1String(GetParam().Level)));
    EXPECT_EQ(Level(), QLatin1String(GetParam().Level));
}

// A threshold still belongs to the lower level: 1000 is level 1 and 1001 is level 2. Above the
// last threshold the level is -1, and both the title and the field show it as it is.
INSTANTIATE_TEST_SUITE_P(HeroDlg, HeroTitleTest,
                         ::testing::Values(TitleCase{"NoExperience", 0, "1"}, TitleCase{"FirstThreshold", 1000, "1"},
                                           TitleCase{"AboveFirstThreshold", 1001, "2"},
                                           TitleCase{"AboveTheLastThreshold", 2102396474, "-1"}),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.Name); });

TEST_F(HeroDlgTest, TheLevelFollowsTypedExperienceWhileTheTitleKeepsTheStoredOne)
{
    HeroDlg& dialog = Open();
    // The highest experience that the field accepts, which is also the highest level, 75.
    Type("experience", QStringLiteral("2000000000"));
    EXPECT_EQ(Level(), QStringLiteral("75"));
    Type("experience", QStringLiteral("1001"));
    EXPECT_EQ(Level(), QStringLiteral("2"));
    // Neither typed value reaches the title, which still tells the level of the stored 5000.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attributes for Level 5 Hero Ariel"));
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

struct LevelCase {
    const char* Name;
    const char* Level;
    // The experience expected once the level is typed: the lowest one of that level, unless the
    // hero is already on it.
    std::int32_t Experience;
};

void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << c.Name;
}

class HeroLevelTest : public HeroDlgTest, public ::testing::WithParamInterface<LevelCase> {};

// The stored experience 5000 is level 5. OK writes the experience and nothing else.
TEST_P(HeroLevelTest, ATypedLevelSetsTheExperienceItTakesWhichOkWrites)
{
    HeroDlg& dialog = Open();
    Type("level", QLatin1String(GetParam().Level));
    EXPECT_EQ(Field("experience")->text(), QString::number(GetParam().Experience));
    // Setting the experience from the level must not in turn change the level text being typed.
    EXPECT_EQ(Level(), QLatin1String(GetParam().Level));
    EXPECT_EQ(StatusLine(), QString());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attributes for Level 5 Hero Ariel"));

    PressOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(MessageBox::history().isEmpty());
    // The whole record is compared with one that differs only in its experience, so a change to
    // another member fails here.
    EXPECT_EQ(hero_, Hero(GetParam().Experience));
}

// Level 2 begins at 1001 and level 1 at 0, and these are the values that typing the level gives.
// Level 5 is the hero's own, so its 5000 stays instead of falling back to where level 5 begins.
INSTANTIATE_TEST_SUITE_P(HeroDlg, HeroLevelTest,
                         ::testing::Values(LevelCase{"Up", "10", 13201}, LevelCase{"Down", "2", 1001}, LevelCase{"First", "1", 0},
                                           LevelCase{"Highest", "75", 1751997162}, LevelCase{"TheSameLevel", "5", 5000}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.Name); });

// Typing a level digit by digit passes other levels; the experience is taken from the one the
// hero had, so typing its own level again gives its own experience back.
TEST_F(HeroDlgTest, TypingTheHerosOwnLevelKeepsItsExperience)
{
    // Lies inside level 10, which begins at 13201 and ends before 15501, so a kept experience can
    // be told from a recomputed one.
    hero_.Experience = 15000;
    Open();
    // Typed one after another in the same dialog. The "1" on the way to "10" stands for experience
    // 0, and "2" leaves 1001 behind, yet the second "10" must give 15000 again and not 13201.
    // Level 11 is not the hero's own and gives its lowest value, 15501.
    const std::pair<const char*, const char*> typed[] = {{"10", "15000"}, {"2", "1001"}, {"10", "15000"}, {"11", "15501"}};
    for (const auto& [level, experience] : typed) {
        Type("level", QLatin1String(level));
        EXPECT_EQ(Field("experience")->text(), QLatin1String(experience)) << level;
    }
}

// The two fields drive each other in both directions. Level 10 first sets the experience to 13201;
// typing 1500 then replaces it and brings the level down to 2, and OK writes the 1500.
TEST_F(HeroDlgTest, TypedExperienceMovesTheLevelAgainAfterALevelWasTyped)
{
    Open();
    Type("level", QStringLiteral("10"));
    Type("experience", QStringLiteral("1500"));
    EXPECT_EQ(Level(), QStringLiteral("2"));
    PressOk();
    EXPECT_EQ(hero_.Experience, 1500);
}

// A level no experience gives leaves the experience alone, is marked while typed, and OK refuses it.
TEST_F(HeroDlgTest, ALevelPastTheLastIsRefusedAndTheExperienceStays)
{
    HeroDlg& dialog = Open();
    // A widget has the focus only in an active window, so the hasFocus() check below depends on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const char* level : {"76", "0"}) {
        SCOPED_TRACE(level);
        // Emptied in each round, so that the single message expected below belongs to the level
        // being tried.
        MessageBox::clearHistory();
        // Put in whole, as pasted: typed, "76" would pass level 7 on its way.
        Field("level")->setText(QLatin1String(level));
        EXPECT_EQ(Field("experience")->text(), QStringLiteral("5000"));
        // The range is already shown in the status line before OK is pressed; the message box
        // comes only with OK.
        EXPECT_EQ(StatusLine(), QStringLiteral("Please enter an integer between 1 and 75."));

        // Set before the click, because the message comes up while OK is being handled.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        PressOk();
        ASSERT_EQ(MessageBox::history().size(), 1);
        EXPECT_EQ(MessageBox::history().first().text, QStringLiteral("Please enter an integer between 1 and 75."));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(Field("level")->hasFocus());
        EXPECT_EQ(hero_, Hero());
    }
    // Typing the experience puts the level right.
    Type("experience", QStringLiteral("5001"));
    // The level field still held the refused "0" from the last round; 5001 is within level 5, so
    // the field shows a valid level again.
    EXPECT_EQ(Level(), QStringLiteral("5"));
    EXPECT_EQ(StatusLine(), QString());
}

TEST_F(HeroDlgTest, ABadFieldWhileTypingExperienceIsMarkedSilentlyAndTheLastLevelStays)
{
    HeroDlg& dialog = Open();
    Type("experience", QStringLiteral("1001"));
    ASSERT_EQ(Level(), QStringLiteral("2"));
    // One above the range of 0 to 127, so this field is already bad when the experience is typed.
    Type("attack", QStringLiteral("128"));
    Type("experience", QStringLiteral("3000"));
    EXPECT_EQ(Level(), QStringLiteral("2")); // the exchange stopped before it reached Experience
    EXPECT_EQ(StatusLine(), QStringLiteral("Please enter an integer between 0 and 127."));
    // The bad field is marked by its background, so it is compared with a skill field that is in
    // order.
    EXPECT_NE(Field("attack")->palette().color(QPalette::Base), Field("defense")->palette().color(QPalette::Base));
    EXPECT_TRUE(MessageBox::history().isEmpty());
    EXPECT_TRUE(dialog.isVisible());

    // With Attack valid again the exchange runs through to the experience, so 3201 moves the level
    // to 4 and the status line is cleared.
    Type("attack", QStringLiteral("12"));
    Type("experience", QStringLiteral("3201"));
    EXPECT_EQ(Level(), QStringLiteral("4"));
    EXPECT_EQ(StatusLine(), QString());
    // Bound gives the dialog's own value, which follows the typing, while the record keeps its 2.
    EXPECT_EQ(dialog.Bound(HeroField::Attack), 12);
    EXPECT_EQ(hero_.Attack, 2); // the record waits for OK
}

TEST_F(HeroDlgTest, MaximizeAttrAlternatesMaximaAndMinima)
{
    // Four different limits, set before Open(), so that a point field filled with a skill's limit,
    // or a maximum taken for a minimum, shows.
    settings_.MaxAttribute = 30000;
    settings_.MaxSkill = 99;
    settings_.MinAttribute = 2;
    settings_.MinSkill = 3;
    Open();
    const char* const points[] = {"spellPoints", "landMovement", "seaMovement"};
    const char* const skills[] = {"attack", "defense", "spellPower", "knowledge"};
    // One row for each press: the text of the three point fields, then that of the four skill
    // fields. The third press has to give the maxima again.
    const char* const expected[][2] = {{"30000", "99"}, {"2", "3"}, {"30000", "99"}};
    for (const auto& [point, skill] : expected) {
        QTest::mouseClick(Button("maximizeAttr"), Qt::LeftButton);
        for (const char* name : points)
            EXPECT_EQ(Field(name)->text(), QLatin1String(point)) << name;
        for (const char* name : skills)
            EXPECT_EQ(Field(name)->text(), QLatin1String(skill)) << name;
        // The button leaves the experience alone.
        EXPECT_EQ(Field("experience")->text(), QStringLiteral("5000"));
    }
    EXPECT_EQ(hero_.SpellPoints, 20); // only the texts changed
}

// The typed numbers run from 11 to 19 without a repeat, so a value written to the wrong member is
// noticed.
TEST_F(HeroDlgTest, OkWritesEveryFieldAndTheArmy)
{
    Open();
    const std::pair<const char*, const char*> typed[] = {
        {"seaMovement", "11"}, {"spellPoints", "12"}, {"landMovement", "13"}, {"experience", "14"},
        {"attack", "15"},      {"defense", "16"},     {"spellPower", "17"},  {"knowledge", "18"},
    };
    for (const auto& [name, text] : typed)
        Type(name, QLatin1String(text));
    ArmySection* army = dialog_->Army();
    Type(army->CountField(1), QStringLiteral("19"));
    // Entries are chosen by name, since a list position is not the stored id: Titan is written as
    // 46 and None as 255.
    army->TypeList(1)->setCurrentIndex(army->TypeList(1)->findText(QStringLiteral("Titan")));
    army->TypeList(0)->setCurrentIndex(army->TypeList(0)->findText(QStringLiteral("None")));
    PressOk();

    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(hero_.SeaMovement, 11);
    EXPECT_EQ(hero_.SpellPoints, 12);
    EXPECT_EQ(hero_.LandMovement, 13);
    EXPECT_EQ(hero_.Experience, 14);
    EXPECT_EQ(hero_.Attack, 15);
    EXPECT_EQ(hero_.Defense, 16);
    EXPECT_EQ(hero_.SpellPower, 17);
    EXPECT_EQ(hero_.Knowledge, 18);
    EXPECT_EQ(hero_.ArmyTypes, (std::array<std::uint8_t, 5>{255, 46, 17, 255, 255}));
    // Choosing None for slot 0 changes its type to 255 but leaves its count at 10.
    EXPECT_EQ(hero_.ArmyCounts, (std::array<std::int16_t, 5>{10, 19, -1, 0, 0})); // a stored -1 is accepted
}

// Changes a number and an army type, so the comparison with a fresh record covers both parts of
// the dialog.
TEST_F(HeroDlgTest, CancelWritesNothing)
{
    Open();
    Type("attack", QStringLiteral("99"));
    dialog_->Army()->TypeList(0)->setCurrentIndex(0);
    QTest::mouseClick(Button("cancel"), Qt::LeftButton);
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_EQ(hero_, Hero());
}

TEST_F(HeroDlgTest, FieldsRefuseTypedCharactersOtherThanDigits)
{
    Open();
    Type("spellPoints", QStringLiteral("-4x2 "));
    // The minus, the letter and the space are dropped one by one as they are typed, which leaves
    // "42".
    EXPECT_EQ(Field("spellPoints")->text(), QStringLiteral("42"));
}

struct RefusalCase {
    const char* Name;
    const char* Field; // an edit field's object name, or "countN" for the army's count of slot N
    const char* Text;
    const char* Message;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.Name;
}

class HeroRefusalTest : public HeroDlgTest, public ::testing::WithParamInterface<RefusalCase> {};

// Text is put in directly: pasted text is not filtered as typed text is.
TEST_P(HeroRefusalTest, OkReportsTheFieldTakesTheFocusAndStaysOpen)
{
    HeroDlg& dialog = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QString name = QLatin1String(GetParam().Field);
    // The number after "count" is counted from 1 and the army's slots from 0: "count2" gives 2 - 1
    // and so CountField(1).
    QLineEdit* field = name.startsWith(QLatin1String("count")) ? dialog.Army()->CountField(name.mid(5).toUInt() - 1)
                                                               : Field(GetParam().Field);
    field->setText(QLatin1String(GetParam().Text));
    // A later bad field is not reported while an earlier one fails.
    Field("experience")->setText(QStringLiteral("2000000001"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    PressOk();

    // One message and no more shows that the check stops at the first bad field. In the last case
    // the experience is itself that field, and it is given the same text twice.
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text, QLatin1String(GetParam().Message));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(hero_, Hero());
}

// The message depends on where the text fails. For a skill, 128 fits a byte but breaks the range
// up to 127, while 256, -1 and an empty text are no byte at all and name 0 to 255. For counts and
// points, 40000 and 32768 are past 32767 and get the plain message, while -2 and -5 can be read as
// numbers and get the range.
INSTANTIATE_TEST_SUITE_P(
    HeroDlg, HeroRefusalTest,
    ::testing::Values(
        RefusalCase{"SkillAboveItsRange", "attack", "128", "Please enter an integer between 0 and 127."},
        RefusalCase{"SkillAboveAByte", "defense", "256", "Please enter an integer between 0 and 255."},
        RefusalCase{"EmptySkill", "knowledge", "", "Please enter an integer between 0 and 255."},
        RefusalCase{"NegativeSkill", "spellPower", "-1", "Please enter an integer between 0 and 255."},
        RefusalCase{"CountTooLarge", "count2", "40000", "Please enter an integer."},
        RefusalCase{"CountBelowMinusOne", "count5", "-2", "Please enter an integer between -1 and 32767."},
        RefusalCase{"LandMovementNegative", "landMovement", "-5", "Please enter an integer between 0 and 32767."},
        RefusalCase{"SeaMovementNotANumber", "seaMovement", "1 2", "Please enter an integer."},
        RefusalCase{"SpellPointsTooLarge", "spellPoints", "32768", "Please enter an integer."},
        RefusalCase{"ExperienceAboveItsRange", "experience", "2000000001", "Please enter an integer between 0 and 2000000000."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.Name); });

// The range applies to a stored value that nobody touched: 2102396474 is above 2000000000, so OK
// refuses it although the user typed nothing. The limit itself is accepted.
TEST_F(HeroDlgTest, AStoredExperienceAboveTheLastThresholdIsRefusedUntilLowered)
{
    hero_.Experience = 2102396474;
    HeroDlg& dialog = Open();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    PressOk();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first().text, QStringLiteral("Please enter an integer between 0 and 2000000000."));
    EXPECT_TRUE(dialog.isVisible());

    Type("experience", QStringLiteral("2000000000"));
    PressOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(hero_.Experience, 2000000000);
}

// The & marks the shortcut letter of each button. The letters S, P and A differ, so no two of
// these buttons compete for one key.
TEST_F(HeroDlgTest, TheSubDialogButtonsArePresent)
{
    HeroDlg& dialog = Open();
    EXPECT_EQ(dialog.SecondarySkillsButton()->text(), QStringLiteral("&Secondary Skills"));
    EXPECT_EQ(dialog.SpellsButton()->text(), QStringLiteral("S&pells"));
    EXPECT_EQ(dialog.ArtifactsButton()->text(), QStringLiteral("&Artifacts"));
}

// Reads the names through the accessibility interface, so a field that lost the link to its label
// fails here. Army slots are counted from 0 in the code and from 1 in the names, so slot 4 is
// "Number 5".
TEST_F(HeroDlgTest, EveryFieldIsNamedByItsLabel)
{
    Open();
    const std::pair<const char*, const char*> names[] = {
        {"seaMovement", "Sea Movement"}, {"spellPoints", "Spell Points"}, {"landMovement", "Land Movement"},
        {"experience", "Experience"},    {"attack", "Attack Skill"},      {"defense", "Defense Skill"},
        {"spellPower", "Spell Power"},   {"knowledge", "Knowledge"},      {"level", "Level"},
    };
    for (const auto& [object, name] : names)
        EXPECT_EQ(AccessibleName(Field(object)), QLatin1String(name)) << object;
    EXPECT_EQ(AccessibleName(dialog_->Army()->CountField(4)), QStringLiteral("Number 5"));
    EXPECT_EQ(AccessibleName(dialog_->Army()->MaxButton(4)), QStringLiteral("M 5"));
}

// Every number of a hero that set writes on its own has its field here, labelled by the
// catalogue's caption and read by its rule into its member.
class HeroCatalogueFieldTest : public HeroDlgTest, public ::testing::WithParamInterface<const HeroEntry*> {};

TEST_P(HeroCatalogueFieldTest, TakesTheHighestValueOfItsRuleIntoItsMemberAndRefusesTheNext)
{
    const HeroEntry& entry = *GetParam();
    HeroDlg& dialog = Open();
    // The field is found by the entry's caption, so a caption that no field carries, or that two
    // fields share, gives null and ends the test. Pointer and length are passed together, so the
    // caption need not end in a zero.
    auto* field = Named<QLineEdit>(&dialog, QString::fromUtf8(entry.Caption.data(), static_cast<qsizetype>(entry.Caption.size())));
    ASSERT_NE(field, nullptr) << entry.Path;

    // One above the maximum may break the range or no longer fit the type, and the wording differs
    // between the two, so only the number of messages is checked.
    field->setText(QString::number(entry.Rule.Max + 1));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    PressOk();
    EXPECT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(hero_, Hero());

    // The dialog is still open after the refusal, so the same field can be corrected. No answer is
    // prepared, as the maximum must pass without a message.
    field->setText(QString::number(entry.Rule.Max));
    PressOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    HeroRecord expected = Hero();
    // The catalogue's own write function makes the expected record, so the dialog and the
    // catalogue have to agree on the member, and no other member may differ.
    entry.Write(expected, 0, entry.Rule.Max);
    EXPECT_EQ(hero_, expected);
}

// The entry's path becomes part of the test's name, so each path has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(HeroDlg, HeroCatalogueFieldTest, ::testing::ValuesIn(PlainHeroNumbers()),
                         [](const ::testing::TestParamInfo<const HeroEntry*>& info) { return std::string(info.param->Path); });

} // namespace
} // namespace kesh
