// The secondary skills, spells and artifacts dialogs opened from the hero editor, and what Save
// writes afterwards.

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"
#include "dialogs/MessageBox.h"
#include "hero/ArtifactsDlg.h"
#include "hero/HeroDlg.h"
#include "hero/SkillsDlg.h"
#include "hero/SpellsDlg.h"
#include "savegame/HeroEdits.h"

namespace kesh::testing {
namespace {

// The artifact's number as the record stores it. It raises each of the four primary skills by 4,
// so the fixture's 1, 2, 3 and 4 become 5, 6, 7 and 8.
constexpr std::uint8_t UltimateCrown = 6;

// Picks an artifact for a slot as the dialog counts them, from 1, so slot 4 is Artifacts[3] in the
// record. The list is found by its accessible name, as the dialog holds one combo box for each
// slot.
void Choose(ArtifactsDlg& dialog, int slot, const QString& name)
{
    for (QComboBox* list : dialog.findChildren<QComboBox*>()) {
        if (list->accessibleName() == QStringLiteral("Slot %1").arg(slot)) {
            const int entry = list->findText(name);
            ASSERT_GE(entry, 0) << name.toStdString();
            list->setCurrentIndex(entry);
            return;
        }
    }
    // Reached only when no list carries the slot's name. The failure is recorded, but the calling
    // test goes on.
    ADD_FAILURE() << "no slot " << slot;
}

// Puts one hero into a known state on disk before the window opens. Each test can then describe
// its outcome as a changed copy of stored_ and let Expected turn that into the bytes of the whole
// file.
class HeroSubDialogsTest : public WindowTest {
protected:
    // The first hero of the first player, as the file holds it: no secondary skill but expert
    // Estates, no spell, no artifact, and primary skills 1, 2, 3 and 4.
    void SetUp() override
    {
        WindowTest::SetUp();
        GameData edit;
        ASSERT_TRUE(edit.OpenPath(gamePath_.toStdString()));
        position_ = edit.Players()[0].HeroPositions().at(0);
        HeroRecord& hero = edit.Heroes()[position_];
        // The fourteen levels stand in a fixed order. Estates is the last, and 3 means expert.
        SetSkillLevels(hero, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
        hero.Spells.fill(0);
        hero.Artifacts.fill(NoArtifact);
        SetPrimarySkills(hero, {1, 2, 3, 4});
        ASSERT_EQ(edit.WriteAll().What(), Result::Outcome::Done);
        // hero refers into edit, which ends with this method, so the record is copied.
        stored_ = hero;
        // Read after WriteAll, so that the edits made here belong to the starting state and do not
        // show up as differences.
        original_ = Disk();
    }

    // Opens the hero editor through "Edit Hero" and runs action in it; the action ends it.
    void EditHero(const std::function<void(HeroDlg&)>& action)
    {
        Child<QListWidget>("heroList")->setCurrentRow(0);
        WithDialog<HeroDlg>([this] { QTest::mouseClick(Child<QPushButton>("editHero"), Qt::LeftButton); }, action);
    }

    QString Shown(HeroDlg& editor, const char* field) const { return editor.findChild<QLineEdit*>(QLatin1String(field))->text(); }

    // The file as expected once the hero's parts are saved as hero holds them.
    std::vector<std::uint8_t> Expected(const HeroRecord& hero) const
    {
        // Every byte outside the parts copied below stays as it was, so the comparison also
        // catches a save that writes where it should not.
        std::vector<std::uint8_t> bytes = original_;
        const std::size_t at = layout_.HeroOffset(position_);
        const std::size_t primary = at + static_cast<std::size_t>(layout_.HeroPrimarySkillsAt);
        // The four primary skills are single bytes in a row, in the order attack, defense, spell
        // power and knowledge.
        bytes[primary] = hero.Attack;
        bytes[primary + 1] = hero.Defense;
        bytes[primary + 2] = hero.SpellPower;
        bytes[primary + 3] = hero.Knowledge;
        // The skill levels begin 15 bytes after the army's offset. Fourteen levels come first,
        // then the skill order from byte 14 on and the skill count at byte 28.
        const std::size_t levels = at + static_cast<std::size_t>(layout_.HeroArmyAt) + 15;
        std::copy(hero.SkillLevels.begin(), hero.SkillLevels.end(), bytes.begin() + static_cast<std::ptrdiff_t>(levels));
        std::copy(hero.SkillOrder.begin(), hero.SkillOrder.end(), bytes.begin() + static_cast<std::ptrdiff_t>(levels + 14));
        bytes[levels + 28] = hero.SkillCount;
        // The layout's offsets count from the start of the hero's block, so the block's own offset
        // is added for the spells and the artifacts alike.
        std::copy(hero.Spells.begin(), hero.Spells.end(), bytes.begin() + layout_.HeroSpellsAt + static_cast<std::ptrdiff_t>(at));
        std::copy(hero.Artifacts.begin(), hero.Artifacts.end(), bytes.begin() + layout_.HeroArtifactsAt + static_cast<std::ptrdiff_t>(at));
        return bytes;
    }

    std::size_t position_ = 0;
    HeroRecord stored_;
};

TEST_F(HeroSubDialogsTest, ArtifactBonusesAreAnnouncedShownAndSaved)
{
    StartWithGame();
    EditHero([&](HeroDlg& editor) {
        // The notice about the bonuses appears as the artifacts dialog is accepted, before the
        // click below returns, so its answer has to be waiting already.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        WithDialog<ArtifactsDlg>([&editor] { QTest::mouseClick(editor.ArtifactsButton(), Qt::LeftButton); }, [](ArtifactsDlg& dialog) {
            EXPECT_TRUE(dialog.windowTitle().startsWith(QStringLiteral("Editing Artifacts for ")));
            Choose(dialog, 4, QStringLiteral("Ultimate Crown"));
            Press(&dialog, QStringLiteral("OK"));
        });

        // One notice tells of all four skills together; there is not one for each skill.
        ASSERT_EQ(MessageBox::history().size(), 1);
        EXPECT_EQ(MessageBox::history().first().title, QStringLiteral("Attribute Modifications"));
        EXPECT_EQ(MessageBox::history().first().text,
                  QStringLiteral("The Selected Artifacts have modified %1's attributes:\nAttack 1 -> 5\nDefense 2 -> 6\nSpell Power 3 -> 7\nKnowledge 4 -> 8")
                      .arg(QString::fromLatin1(TextOf(stored_.Name).c_str())));
        // The editor's fields must follow the bonuses while it is still open. Old values left in
        // them would be written back over the new ones by OK.
        EXPECT_EQ(Shown(editor, "attack"), QStringLiteral("5"));
        EXPECT_EQ(Shown(editor, "defense"), QStringLiteral("6"));
        EXPECT_EQ(Shown(editor, "spellPower"), QStringLiteral("7"));
        EXPECT_EQ(Shown(editor, "knowledge"), QStringLiteral("8"));
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    ASSERT_TRUE(Action("save")->isEnabled());
    Action("save")->trigger();

    // Built by hand from the starting record: slot 4 is index 3, and each skill is 4 higher than
    // SetUp left it.
    HeroRecord expected = stored_;
    expected.Artifacts[3] = UltimateCrown;
    SetPrimarySkills(expected, {5, 6, 7, 8});
    EXPECT_EQ(Disk(), Expected(expected));
}

// What was typed into the editor before Artifacts is kept, and the bonuses change the typed
// primary skills, not the stored ones.
struct TypedCase {
    const char* Name;
    const char* Artifact;
    const char* Attack; // as the editor shows it afterwards
    const char* Notice; // the changes told, or none
};

// GoogleTest finds this by the type's namespace and prints the case's name in a failure, where it
// would otherwise dump the struct's raw bytes.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.Name; }

class TypedThenArtifacts : public HeroSubDialogsTest, public ::testing::WithParamInterface<TypedCase> {};

// Attack is stored as 1 and typed as 9, so the result shows which of the two the bonus was added
// to. With Thunder Mace, 10 means the typed value was used, while 2 would mean the stored one.
TEST_P(TypedThenArtifacts, KeepsWhatWasTypedAndAddsTheBonusToIt)
{
    const TypedCase& c = GetParam();
    StartWithGame();
    EditHero([&](HeroDlg& editor) {
        // Class template deduction turns the string literals into pointers, so both pairs have the
        // same type. The braced list needs that, as the literals differ in length.
        for (const auto& [field, text] : {std::pair{"attack", "9"}, std::pair{"landMovement", "999"}}) {
            auto* edit = editor.findChild<QLineEdit*>(QLatin1String(field));
            edit->selectAll();
            QTest::keyClicks(edit, QLatin1String(text));
        }
        // The case without a bonus must raise no notice at all, so no answer is prepared for it
        // and the history is checked to be empty.
        if (c.Notice != nullptr)
            MessageBox::setNextAnswer(QMessageBox::Ok);
        ASSERT_TRUE(WithDialog<ArtifactsDlg>([&editor] { QTest::mouseClick(editor.ArtifactsButton(), Qt::LeftButton); },
                                             [&c](ArtifactsDlg& dialog) {
                                                 Choose(dialog, 5, QLatin1String(c.Artifact));
                                                 Press(&dialog, QStringLiteral("OK"));
                                             }));
        if (c.Notice != nullptr) {
            ASSERT_EQ(MessageBox::history().size(), 1);
            // The expected ending starts at "attributes:", so a line for any other skill would
            // make this fail too.
            EXPECT_TRUE(MessageBox::history().first().text.endsWith(QLatin1String(c.Notice))) << MessageBox::history().first().text.toStdString();
        } else {
            EXPECT_TRUE(MessageBox::history().isEmpty());
        }
        EXPECT_EQ(Shown(editor, "attack"), QLatin1String(c.Attack));
        // The land movement is not touched by any of these artifacts. It shows that refreshing the
        // skills does not reset the other typed fields.
        EXPECT_EQ(Shown(editor, "landMovement"), QStringLiteral("999"));
        EXPECT_EQ(Shown(editor, "defense"), QStringLiteral("2"));
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    // Read after the editor's OK, so the typed values and the bonus must both have reached the
    // record.
    const HeroRecord& hero = game_->Heroes()[position_];
    EXPECT_EQ(hero.Attack, QByteArray(c.Attack).toInt());
    EXPECT_EQ(hero.LandMovement, 999);
}

INSTANTIATE_TEST_SUITE_P(Artifacts, TypedThenArtifacts,
                         ::testing::Values(TypedCase{"ThunderMace", "Thunder Mace of Dominion", "10", "attributes:\nAttack 9 -> 10"},
                                           TypedCase{"DragonSword", "Dragon Sword of Dominion", "12", "attributes:\nAttack 9 -> 12"},
                                           TypedCase{"NoBonus", "Golden Goose", "9", nullptr}),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.Name); });

// A typed value that OK would refuse is refused before the artifacts are offered.
TEST_F(HeroSubDialogsTest, ATypedValueOutOfRangeIsToldBeforeTheArtifacts)
{
    StartWithGame();
    EditHero([&](HeroDlg& editor) {
        auto* attack = editor.findChild<QLineEdit*>(QStringLiteral("attack"));
        attack->selectAll();
        QTest::keyClicks(attack, QStringLiteral("200"));
        // The refusal is itself a message box, so it needs an answer although no artifacts dialog
        // is to open.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        ExpectNoDialog([&editor] { QTest::mouseClick(editor.ArtifactsButton(), Qt::LeftButton); });
        ASSERT_EQ(MessageBox::history().size(), 1);
        EXPECT_EQ(MessageBox::history().first().text, QStringLiteral("Please enter an integer between 0 and 127."));
        // The refused 200 is still in the field, so the editor is left with Cancel, and the record
        // must then equal the one SetUp stored.
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
    });
    EXPECT_EQ(game_->Heroes()[position_], stored_);
}

// The bonuses stop only at 255; the editor's own range still guards its OK.
TEST_F(HeroSubDialogsTest, ASkillTakenAbove127IsRefusedByTheEditorsOk)
{
    {
        GameData edit;
        ASSERT_TRUE(edit.OpenPath(gamePath_.toStdString()));
        // The sword adds 12, so 120 becomes 132: too much for the editor's range of 0 to 127, yet
        // below the 255 where the bonuses stop.
        edit.Heroes()[position_].Attack = 120;
        ASSERT_EQ(edit.WriteAll().What(), Result::Outcome::Done);
    }
    StartWithGame();
    EditHero([&](HeroDlg& editor) {
        MessageBox::setNextAnswer(QMessageBox::Ok);
        WithDialog<ArtifactsDlg>([&editor] { QTest::mouseClick(editor.ArtifactsButton(), Qt::LeftButton); }, [](ArtifactsDlg& dialog) {
            Choose(dialog, 2, QStringLiteral("Ultimate Sword of Dominion"));
            Press(&dialog, QStringLiteral("OK"));
        });
        EXPECT_EQ(Shown(editor, "attack"), QStringLiteral("132"));

        // Drops the notice about the bonus, so the count below covers only what the editor's OK
        // tells.
        MessageBox::clearHistory();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        ASSERT_EQ(MessageBox::history().size(), 1);
        EXPECT_EQ(MessageBox::history().first().text, QStringLiteral("Please enter an integer between 0 and 127."));
        // A refused OK must leave the editor open, and the Cancel that follows is what ends it.
        EXPECT_TRUE(editor.isVisible());
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
    });
    // Cancel does not undo the bonus, because the artifacts dialog's OK had already put it into
    // the record.
    EXPECT_EQ(game_->Heroes()[position_].Attack, 132);
    EXPECT_TRUE(Action("save")->isEnabled());
}

TEST_F(HeroSubDialogsTest, MovingAnArtifactTellsNothing)
{
    {
        GameData edit;
        ASSERT_TRUE(edit.OpenPath(gamePath_.toStdString()));
        // Placed straight into the record without raising the skills, so attack is still 1 when
        // the editor opens.
        edit.Heroes()[position_].Artifacts[0] = UltimateCrown;
        ASSERT_EQ(edit.WriteAll().What(), Result::Outcome::Done);
    }
    StartWithGame();
    EditHero([&](HeroDlg& editor) {
        WithDialog<ArtifactsDlg>([&editor] { QTest::mouseClick(editor.ArtifactsButton(), Qt::LeftButton); }, [](ArtifactsDlg& dialog) {
            // The crown leaves slot 1 and enters slot 8 within one visit to the dialog. Losing 4
            // and gaining 4 on each skill comes to nothing, so there is no change to announce.
            Choose(dialog, 1, QStringLiteral(" - Not in Use - "));
            Choose(dialog, 8, QStringLiteral("Ultimate Crown"));
            Press(&dialog, QStringLiteral("OK"));
        });
        EXPECT_TRUE(MessageBox::history().isEmpty());
        EXPECT_EQ(Shown(editor, "attack"), QStringLiteral("1"));
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    // Slot 8 is index 7, and the skills must be those of SetUp, neither lowered by the removal nor
    // raised by the new place.
    EXPECT_EQ(game_->Heroes()[position_].Artifacts[7], UltimateCrown);
    EXPECT_EQ(PrimarySkillsOf(game_->Heroes()[position_]), (PrimarySkills{1, 2, 3, 4}));
}

// What a sub-dialog's OK wrote stays when the hero editor is cancelled, and the game counts as
// changed so that Save writes it.
struct SubDialogCase {
    const char* Name;
    // Works the sub-dialog from the open hero editor and ends it with its OK.
    std::function<void(HeroDlg&)> Act;
    // Makes the same change on a copy of the starting record, from which the expected file is
    // built.
    std::function<void(HeroRecord&)> Change;
};

void PrintTo(const SubDialogCase& c, std::ostream* out) { *out << c.Name; }

class SubDialogThenCancel : public HeroSubDialogsTest, public ::testing::WithParamInterface<SubDialogCase> {};

TEST_P(SubDialogThenCancel, MarksTheGameChangedAndSaveWritesIt)
{
    StartWithGame();
    EditHero([&](HeroDlg& editor) {
        // Meant for the notice that the Artifacts case raises.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        GetParam().Act(editor);
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
    });
    ASSERT_TRUE(Action("save")->isEnabled());
    Action("save")->trigger();
    // The change is repeated on stored_ and not read from the open game, so a wrong value in
    // memory cannot confirm itself on disk.
    HeroRecord expected = stored_;
    GetParam().Change(expected);
    EXPECT_EQ(Disk(), Expected(expected));
}

INSTANTIATE_TEST_SUITE_P(
    SubDialogs, SubDialogThenCancel,
    ::testing::Values(
        SubDialogCase{"SecondarySkills",
                      [](HeroDlg& editor) {
                          WithDialog<SkillsDlg>([&editor] { QTest::mouseClick(editor.SecondarySkillsButton(), Qt::LeftButton); }, [](SkillsDlg& dialog) {
                              for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                                  // The dialog's buttons are told apart by accessible name, which
                                  // holds the skill and the level. Archery is index 1 and expert
                                  // is 3, so the levels should become 0, 3 and so on, with the 3
                                  // of Estates still last.
                                  if (button->accessibleName() == QStringLiteral("Archery Expert"))
                                      QTest::mouseClick(button, Qt::LeftButton);
                              }
                              Press(&dialog, QStringLiteral("OK"));
                          });
                      },
                      [](HeroRecord& hero) { SetSkillLevels(hero, {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}); }},
        SubDialogCase{"Spells",
                      [](HeroDlg& editor) {
                          WithDialog<SpellsDlg>([&editor] { QTest::mouseClick(editor.SpellsButton(), Qt::LeftButton); }, [](SpellsDlg& dialog) {
                              // The captions are given with the & that marks the mnemonic key.
                              // This dialog's button reads "&OK", while the skills and artifacts
                              // dialogs have a plain "OK".
                              Press(&dialog, QStringLiteral("Select &All"));
                              Press(&dialog, QStringLiteral("&OK"));
                          });
                      },
                      [](HeroRecord& hero) { hero.Spells.fill(1); }},
        SubDialogCase{"Artifacts",
                      [](HeroDlg& editor) {
                          WithDialog<ArtifactsDlg>([&editor] { QTest::mouseClick(editor.ArtifactsButton(), Qt::LeftButton); }, [](ArtifactsDlg& dialog) {
                              Choose(dialog, 14, QStringLiteral("Ultimate Crown"));
                              Press(&dialog, QStringLiteral("OK"));
                          });
                      },
                      [](HeroRecord& hero) {
                          // Slot 14 in the dialog is index 13 here. The skills have to be raised
                          // as well, since taking the crown writes both into the record.
                          hero.Artifacts[13] = UltimateCrown;
                          SetPrimarySkills(hero, {5, 6, 7, 8});
                      }}),
    [](const ::testing::TestParamInfo<SubDialogCase>& info) { return std::string(info.param.Name); });

TEST_F(HeroSubDialogsTest, CancelledSubDialogsLeaveTheGameUnchanged)
{
    StartWithGame();
    EditHero([&](HeroDlg& editor) {
        WithDialog<SpellsDlg>([&editor] { QTest::mouseClick(editor.SpellsButton(), Qt::LeftButton); }, [](SpellsDlg& dialog) {
            // Something is really selected before Cancel, so the test would notice a dialog that
            // writes into the record as the user clicks.
            Press(&dialog, QStringLiteral("Select &All"));
            Press(&dialog, QStringLiteral("&Cancel"));
        });
        WithDialog<ArtifactsDlg>([&editor] { QTest::mouseClick(editor.ArtifactsButton(), Qt::LeftButton); }, [](ArtifactsDlg& dialog) {
            Choose(dialog, 1, QStringLiteral("Ultimate Crown"));
            Press(&dialog, QStringLiteral("Cancel"));
        });
        // The editor itself ends with OK, the stricter check: even then there must be nothing to
        // write after two cancelled sub-dialogs.
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    // The crown chosen above would have raised all four skills, so an empty history shows that its
    // bonus was never applied.
    EXPECT_TRUE(MessageBox::history().isEmpty());
    EXPECT_EQ(game_->Heroes()[position_], stored_);
    EXPECT_FALSE(Action("save")->isEnabled());
}

} // namespace
} // namespace kesh::testing
