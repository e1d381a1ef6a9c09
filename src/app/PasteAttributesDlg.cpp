/*
 * Asks which parts of a copied hero to paste, with a check box for each part. The PartBoxes table
 * drives it: the constructor makes boxes_[i] from entry i, and Parts() walks the same entries to
 * join the parts of the ticked boxes into one value.
 */
#include "app/PasteAttributesDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogButtons.h"

namespace kesh {

namespace {

struct PartBox {
    PastePart Part;
    const char* Text;
    const char* Name;
};

// The macro only marks a text for translation; tr() in the constructor translates it, so the
// context must stay the class's full name. The size must match boxes_, which is indexed by the
// same i. Each "&" marks a shortcut letter, here P, E, S, L, A and M, all different.
constexpr std::array<PartBox, 6> PartBoxes = {{
    {PastePart::PrimarySkills, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "&Primary Skills"), "primarySkills"},
    {PastePart::PointsAndExperience, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "Points and &Experience"),
     "pointsAndExperience"},
    {PastePart::SecondarySkills, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "&Secondary Skills"), "secondarySkills"},
    {PastePart::Spells, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "Spe&lls"), "spells"},
    {PastePart::Artifacts, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "&Artifacts"), "artifacts"},
    {PastePart::Army, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "Ar&my"), "army"},
}};

} // namespace

PasteAttributesDlg::PasteAttributesDlg(const QString& heroName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Paste Attributes onto %1").arg(heroName));
    auto* layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < PartBoxes.size(); ++i) {
        // Made without a parent; adding it to the dialog's layout makes the dialog its owner.
        boxes_[i] = new QCheckBox(tr(PartBoxes[i].Text));
        boxes_[i]->setObjectName(QLatin1String(PartBoxes[i].Name));
        boxes_[i]->setChecked(true);
        layout->addWidget(boxes_[i]);
    }
    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("Paste Attributes"));
    buttons.Ok->setObjectName(QStringLiteral("ok"));
    buttons.Cancel->setObjectName(QStringLiteral("cancel"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.Ok);
    row->addWidget(buttons.Cancel);
    row->addWidget(buttons.Help);
    layout->addLayout(row);
}

// Gives 0 when no box is ticked. It reads the boxes as they stand, whichever button closed the
// dialog.
PasteParts PasteAttributesDlg::Parts() const
{
    PasteParts parts = 0;
    for (std::size_t i = 0; i < PartBoxes.size(); ++i) {
        if (boxes_[i]->isChecked())
            parts = parts | PartBoxes[i].Part;
    }
    return parts;
}

} // namespace kesh
