/*
 * Shows a hero's artifact slots as drop-down lists and writes the choice back. The constructor
 * builds the lists and load fills them; the hero is untouched until accept calls store, so Cancel
 * changes nothing. Each entry carries its artifact's id as data, and store reads that id, not the
 * entry's position. NoticeAttributeChanges stands apart, for a caller that has the skills from
 * before and after at hand.
 */
#include "hero/ArtifactsDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogButtons.h"
#include "dialogs/FindAsTyped.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/MessageBox.h"
#include "savegame/HeroEdits.h"

namespace kesh {

namespace {

// Slots fill a column downwards before the next begins: index 9 lands in row 2, column 1.
constexpr int SlotsPerColumn = 7;

} // namespace

// The pointers own nothing: the lists become children of the dialog through its layout, and Qt
// deletes them with it.
struct ArtifactsDlg::Ui {
    std::array<QComboBox*, ArtifactSlotCount> lists{};
};

ArtifactsDlg::ArtifactsDlg(HeroRecord& hero, FileKind kind, QWidget* parent)
    : QDialog(parent)
    , hero_(hero)
    , kind_(kind)
    , ui_(std::make_unique<Ui>())
{
    setWindowTitle(tr("Editing Artifacts for ") + GameText(TextOf(hero.Name)));

    auto* grid = new QGridLayout;
    for (std::size_t slot = 0; slot < ArtifactSlotCount; ++slot) {
        auto* list = new QComboBox;
        list->setAccessibleName(tr("Slot %1").arg(slot + 1));
        // Linux's accessibility bus names a drop-down list by its current entry; this tells the slot.
        list->setAccessibleDescription(tr("Slot %1").arg(slot + 1));
        FindByAnyPart(list);
        const int index = static_cast<int>(slot);
        grid->addWidget(list, index % SlotsPerColumn, index / SlotsPerColumn);
        ui_->lists[slot] = list;
    }

    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("Hero Artifacts"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons.Box);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last, for load uses every pointer in the lists.
    load(hero_);
}

void ArtifactsDlg::load(const HeroRecord& hero)
{
    const bool expansion = IsExpansion(kind_);
    for (std::size_t slot = 0; slot < ArtifactSlotCount; ++slot) {
        QComboBox* list = ui_->lists[slot];
        list->clear();
        for (const ArtifactInfo& artifact : ArtifactsInUse(expansion))
            list->addItem(GameWord("Artifact", artifact.Name), artifact.Id);
        const std::uint8_t id = hero.Artifacts[slot];
        if (const std::optional<std::size_t> entry = FindArtifactEntry(id, expansion)) {
            // Holds only while the list is filled in the same order that FindArtifactEntry counts
            // in.
            list->setCurrentIndex(static_cast<int>(*entry));
        } else {
            // Something this kind of game does not list stays in its slot unless the user
            // picks another artifact.
            list->addItem(GameWord("Artifact", ArtifactName(id, expansion)), id);
            list->setCurrentIndex(list->count() - 1);
        }
    }
}

void ArtifactsDlg::store(HeroRecord& hero) const
{
    ArtifactSlots chosen{};
    // After load every list has a current entry, so its data is an artifact id.
    for (std::size_t slot = 0; slot < ArtifactSlotCount; ++slot)
        chosen[slot] = static_cast<std::uint8_t>(ui_->lists[slot]->currentData().toUInt());
    SetArtifacts(hero, chosen, kind_);
}

// Defined here, where Ui is complete, since unique_ptr cannot delete an incomplete type.
ArtifactsDlg::~ArtifactsDlg() = default;

void ArtifactsDlg::accept()
{
    // Goes before the base call, so the hero already has its new artifacts when exec returns
    // Accepted.
    store(hero_);
    QDialog::accept();
}

bool NoticeAttributeChanges(QWidget* parent, const HeroRecord& hero, const PrimarySkills& before, const PrimarySkills& after)
{
    if (before == after)
        return false;
    // Member pointers let one loop compare and print all four skills; the row order is the order
    // of the message's lines.
    const struct {
        const char* Name;
        std::uint8_t PrimarySkills::*Skill;
    } skills[] = {
        {QT_TRANSLATE_NOOP("kesh::ArtifactsDlg", "Attack"), &PrimarySkills::Attack},
        {QT_TRANSLATE_NOOP("kesh::ArtifactsDlg", "Defense"), &PrimarySkills::Defense},
        {QT_TRANSLATE_NOOP("kesh::ArtifactsDlg", "Spell Power"), &PrimarySkills::SpellPower},
        {QT_TRANSLATE_NOOP("kesh::ArtifactsDlg", "Knowledge"), &PrimarySkills::Knowledge},
    };
    QString text = ArtifactsDlg::tr("The Selected Artifacts have modified %1's attributes:").arg(GameText(TextOf(hero.Name)));
    for (const auto& skill : skills) {
        if (before.*skill.Skill != after.*skill.Skill)
            text += QStringLiteral("\n%1 %2 -> %3").arg(ArtifactsDlg::tr(skill.Name)).arg(before.*skill.Skill).arg(after.*skill.Skill);
    }
    MessageBox::show(parent, QMessageBox::Information, ArtifactsDlg::tr("Attribute Modifications"), text);
    return true;
}

} // namespace kesh
