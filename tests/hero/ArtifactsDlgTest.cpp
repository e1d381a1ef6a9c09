/*
 * Drives the artifacts dialog as a user would, choosing entries in the slot lists and pressing OK
 * or Cancel, then checks the hero record, its primary skills and the notice about changed skills.
 * The fixture's Open has to come first, since the slot and button helpers work on the dialog it
 * makes. It also keeps a second copy of the hero, so that a test can show that nothing was
 * written.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "support/Widgets.h"
#include "dialogs/MessageBox.h"
#include "hero/ArtifactsDlg.h"
#include "savegame/HeroEdits.h"

namespace kesh::testing {
namespace {

constexpr std::uint8_t UltimateCrown = 6, DragonSword = 23, SpikedShield = 78, Breastplate = 88, BroachOfShielding = 89,
                       GravediggersShovel = 102;

// Makes a hero with empty slots except for the given pairs of slot and artifact id. The skills are
// stored as passed, with no bonus added, so they stand for totals that already include the
// artifacts worn.
HeroRecord Hero(PrimarySkills skills, std::initializer_list<std::pair<std::size_t, std::uint8_t>> artifacts = {})
{
    HeroRecord hero;
    const char name[] = "Sandro";
    // The array includes the terminating zero, so seven characters are copied for the six letters
    // of the name.
    std::copy(std::begin(name), std::end(name), hero.Name.begin());
    SetPrimarySkills(hero, skills);
    // The fill comes before the loop; the other way round it would wipe the artifacts just placed.
    hero.Artifacts.fill(NoArtifact);
    for (const auto& [slot, id] : artifacts)
        hero.Artifacts[slot] = id;
    return hero;
}

class ArtifactsDlgTest : public ::testing::Test {
protected:
    // The message history is shared by the whole program, so it is emptied around each test to
    // keep the counts its own.
    void SetUp() override { MessageBox::clearHistory(); }
    void TearDown() override { MessageBox::clearHistory(); }

    void Open(const HeroRecord& hero, FileKind kind)
    {
        // The record is set before the dialog is made from it. The dialog edits hero_ itself,
        // while before_ keeps the starting state.
        hero_ = hero;
        before_ = hero;
        dialog_ = std::make_unique<ArtifactsDlg>(hero_, kind);
        dialog_->show();
    }
    // Slots are counted from 0 here and from 1 in the accessible names, so Slot(0) looks for "Slot
    // 1". A missing name, or one that two lists share, is reported and gives null.
    QComboBox* Slot(std::size_t slot) const
    {
        auto* list = Named<QComboBox>(dialog_.get(), QStringLiteral("Slot %1").arg(slot + 1));
        EXPECT_NE(list, nullptr) << "Slot " << slot + 1;
        return list;
    }
    // Picks an entry by its full text, including the spaces around " - Not in Use - ". The ASSERT
    // leaves only this helper, so after a missing entry the calling test runs on with the failure
    // recorded.
    void Choose(std::size_t slot, const QString& name) const
    {
        QComboBox* list = Slot(slot);
        const int entry = list->findText(name);
        ASSERT_GE(entry, 0) << name.toStdString();
        list->setCurrentIndex(entry);
    }
    // The qualified name is needed because this member hides the free function of the same name.
    void Press(const QString& text) const { kesh::testing::Press(dialog_.get(), text); }

    HeroRecord hero_;
    HeroRecord before_;
    // Declared after hero_, so the dialog is destroyed first, while the record it was given still
    // exists.
    std::unique_ptr<ArtifactsDlg> dialog_;
};

QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

struct KindCase {
    const char* Name;
    FileKind Kind;
    // Length of each slot's list, with the entry for an empty slot counted in.
    qsizetype Entries;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.Name; }

class ArtifactLists : public ArtifactsDlgTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ArtifactLists, FourteenNamedSlotsInTwoColumnsListTheKindsCatalogue)
{
    Open(Hero({1, 1, 1, 1}, {{0, DragonSword}, {13, SpikedShield}}), GetParam().Kind);
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Editing Artifacts for Sandro"));
    EXPECT_EQ(dialog_->findChildren<QComboBox*>().size(), 14);

    QStringList catalogue;
    for (const ArtifactInfo& artifact : ArtifactsInUse(IsExpansion(GetParam().Kind)))
        catalogue << QString::fromLatin1(artifact.Name.data(), static_cast<qsizetype>(artifact.Name.size()));
    ASSERT_EQ(catalogue.size(), GetParam().Entries);
    for (std::size_t slot = 0; slot < ArtifactSlotCount; ++slot) {
        QComboBox* list = Slot(slot);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Entries(list), catalogue);
        // Slots 1 to 7 down the left, 8 to 14 down the right.
        const QPoint at = list->mapTo(dialog_.get(), QPoint());
        // The remainder gives the slot in the same row on the left: slot 9 is compared with slot
        // 2, and has to be at the same height and further right. Slots 0 to 6 are their own
        // partners.
        const QPoint partner = Slot(slot % 7)->mapTo(dialog_.get(), QPoint());
        EXPECT_EQ(at.y(), partner.y());
        if (slot >= 7) {
            EXPECT_GT(at.x(), partner.x());
        } else if (slot > 0) {
            EXPECT_GT(at.y(), Slot(slot - 1)->mapTo(dialog_.get(), QPoint()).y());
        }
    }
    // On Linux's accessibility bus a list's Name is its current entry; the description tells the slot.
    for (std::size_t slot = 0; slot < ArtifactSlotCount; ++slot) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Slot(slot));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("Slot %1").arg(slot + 1));
    }
    EXPECT_EQ(Slot(0)->currentText(), QStringLiteral("Dragon Sword of Dominion"));
    EXPECT_EQ(Slot(13)->currentText(), QStringLiteral("Spiked Shield"));
    EXPECT_EQ(Slot(5)->currentText(), QStringLiteral(" - Not in Use - "));

    // The stored skills already include the two artifacts worn, so OK without a change must not
    // add their bonuses again.
    Press(QStringLiteral("OK"));
    EXPECT_EQ(hero_, before_);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArtifactLists,
                         ::testing::Values(KindCase{"StandardGame", FileKind::StandardGame, 83},
                                           KindCase{"StandardCampaign", FileKind::StandardCampaign, 83},
                                           KindCase{"ExpansionGame", FileKind::ExpansionGame, 100},
                                           KindCase{"ExpansionCampaign", FileKind::ExpansionCampaign, 100}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.Name); });

TEST_F(ArtifactsDlgTest, CrownInAnEmptySlotRaisesEverySkillAndTheEditorIsTold)
{
    Open(Hero({1, 2, 3, 4}), FileKind::StandardGame);
    Choose(3, QStringLiteral("Ultimate Crown"));
    Press(QStringLiteral("OK"));
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(hero_.Artifacts[3], UltimateCrown);
    // The crown gives 4 to each skill, so 1, 2, 3, 4 become 5, 6, 7, 8.
    EXPECT_EQ(PrimarySkillsOf(hero_), (PrimarySkills{5, 6, 7, 8}));

    // The answer has to be ready before the call below, which brings up the notice.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // The notice compares the skills from before the dialog with those after it, and returns true
    // when it had something to tell.
    EXPECT_TRUE(NoticeAttributeChanges(nullptr, hero_, {1, 2, 3, 4}, PrimarySkillsOf(hero_)));
    ASSERT_EQ(MessageBox::history().size(), 1);
    const MessageBox::Shown& notice = MessageBox::history().first();
    EXPECT_EQ(notice.title, QStringLiteral("Attribute Modifications"));
    EXPECT_EQ(notice.text, QStringLiteral("The Selected Artifacts have modified Sandro's attributes:\n"
                                          "Attack 1 -> 5\nDefense 2 -> 6\nSpell Power 3 -> 7\nKnowledge 4 -> 8"));
    EXPECT_EQ(notice.icon, QMessageBox::Information);
}

// The crown's bonus must be taken off and put on as one sum: Attack is 1 - 4 + 4 = 1. Stopping at
// 0 between the two steps would leave Attack at 4.
TEST_F(ArtifactsDlgTest, MovingAnArtifactChangesNoSkillAndTellsNothing)
{
    Open(Hero({1, 2, 3, 4}, {{0, UltimateCrown}}), FileKind::StandardGame);
    Choose(0, QStringLiteral(" - Not in Use - "));
    Choose(1, QStringLiteral("Ultimate Crown"));
    Press(QStringLiteral("OK"));
    EXPECT_EQ(hero_.Artifacts[0], NoArtifact);
    EXPECT_EQ(hero_.Artifacts[1], UltimateCrown);
    EXPECT_EQ(PrimarySkillsOf(hero_), (PrimarySkills{1, 2, 3, 4}));
    EXPECT_FALSE(NoticeAttributeChanges(nullptr, hero_, {1, 2, 3, 4}, PrimarySkillsOf(hero_)));
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

TEST_F(ArtifactsDlgTest, TakingOffStopsAtZeroAndAPenaltyToo)
{
    Open(Hero({2, 9, 1, 4}, {{6, UltimateCrown}}), FileKind::ExpansionGame);
    Choose(6, QStringLiteral(" - Not in Use - "));
    Choose(7, QStringLiteral("Broach of Shielding"));
    Press(QStringLiteral("OK"));
    EXPECT_EQ(hero_.Artifacts[7], BroachOfShielding);
    // Without the crown's 4, the skills 2, 9, 1, 4 become 0, 5, 0, 0, since the results below zero
    // stop there. Defense is exactly 9 - 4, so the broach takes nothing from it, and a penalty on
    // the skills at 0 cannot push them lower.
    EXPECT_EQ(PrimarySkillsOf(hero_), (PrimarySkills{0, 5, 0, 0}));
}

// Tries both a replaced artifact and a newly filled slot. The whole record is compared, so a skill
// changed before OK would show as well.
TEST_F(ArtifactsDlgTest, CancelChangesNothing)
{
    Open(Hero({1, 2, 3, 4}, {{0, UltimateCrown}}), FileKind::StandardGame);
    Choose(0, QStringLiteral("Dragon Sword of Dominion"));
    Choose(9, QStringLiteral("Ultimate Book Of Knowledge"));
    Press(QStringLiteral("Cancel"));
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_EQ(hero_, before_);
}

// An id that the file's kind of game does not list is kept, with no bonus, until the user
// picks something else for its slot.
struct UnknownCase {
    const char* Name;
    FileKind Kind;
    std::uint8_t Id;
};

void PrintTo(const UnknownCase& c, std::ostream* out) { *out << c.Name; }

class UnknownArtifact : public ArtifactsDlgTest, public ::testing::WithParamInterface<UnknownCase> {};

// The same id stands in two slots: slot 2 is left alone to show that it survives OK, and slot 4 is
// replaced. Removing the unknown id takes nothing off, and the Spiked Shield adds 2 to Attack and
// Defense, which gives 5, 5, 3, 3.
TEST_P(UnknownArtifact, IsShownByNumberAndKeptWithoutBonus)
{
    const UnknownCase& c = GetParam();
    const QString unknown = QStringLiteral("Unknown artifact %1").arg(c.Id);
    Open(Hero({3, 3, 3, 3}, {{2, c.Id}, {4, c.Id}}), c.Kind);
    EXPECT_EQ(Slot(2)->currentText(), unknown);
    EXPECT_EQ(Slot(4)->currentText(), unknown);
    // A slot that does not hold the unknown id must not offer it as a choice.
    EXPECT_FALSE(Entries(Slot(0)).contains(unknown));

    Choose(4, QStringLiteral("Spiked Shield"));
    Press(QStringLiteral("OK"));
    EXPECT_EQ(hero_.Artifacts[2], c.Id);
    EXPECT_EQ(hero_.Artifacts[4], SpikedShield);
    EXPECT_EQ(PrimarySkillsOf(hero_), (PrimarySkills{5, 5, 3, 3}));
}

// Whether an id is listed depends on the file's kind, so 88 and 102 are tried with standard files,
// and 83 and 103 with expansion files.
INSTANTIATE_TEST_SUITE_P(Cases, UnknownArtifact,
                         ::testing::Values(UnknownCase{"ExpansionArtifactInStandardGame", FileKind::StandardGame, Breastplate},
                                           UnknownCase{"LastExpansionArtifactInCampaign", FileKind::StandardCampaign, GravediggersShovel},
                                           UnknownCase{"GapInExpansionGame", FileKind::ExpansionGame, 83},
                                           UnknownCase{"AboveTheCatalogue", FileKind::ExpansionCampaign, 103},
                                           UnknownCase{"Highest", FileKind::StandardGame, 254}),
                         [](const ::testing::TestParamInfo<UnknownCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh::testing
