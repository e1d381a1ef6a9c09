/*
 * Offers one check box for each part of a hero that can be pasted and reports the checked ones as
 * a set of flags. A single table gives the boxes their order, captions and flags, and the
 * constructor and the query both walk it by index.
 */
#include "app/clipboard/PasteAttributesDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogButtons.h"

namespace kesh {

namespace {

// Text is the untranslated caption; the table is built at compile time, so the translation is
// looked up when the box is made.
struct PartBox {
    PastePart Part;
    const char* Text;
};

// Entry i describes boxes_[i]. PartCount must equal the number of entries: a larger count would
// leave entries with a null Text.
constexpr std::array<PartBox, PasteAttributesDlg::PartCount> PartBoxes = {{
    {PastePart::PrimarySkills, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "&Primary Skills")},
    {PastePart::PointsAndExperience, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "Points and &Experience")},
    {PastePart::SecondarySkills, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "&Secondary Skills")},
    {PastePart::Spells, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "Spe&lls")},
    {PastePart::Artifacts, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "&Artifacts")},
    {PastePart::Army, QT_TRANSLATE_NOOP("kesh::PasteAttributesDlg", "Ar&my")},
}};

} // namespace

PasteAttributesDlg::PasteAttributesDlg(const QString& heroName, const QString& sourceName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Paste Attributes onto %1").arg(heroName));
    auto* layout = new QVBoxLayout(this);
    // The clipboard may hold any text: a name longer than any hero's is cut to fit the dialog.
    constexpr qsizetype longestShown = 40;
    // A name of 50 characters shows its first 40 and an ellipsis; one of exactly 40 is shown
    // whole.
    const QString source = sourceName.size() > longestShown ? sourceName.left(longestShown) + QChar(0x2026) : sourceName;
    auto* from = new QLabel(source.isEmpty() ? tr("Attributes of the copied hero:") : tr("Attributes copied from %1:").arg(source), this);
    from->setObjectName(QStringLiteral("source"));
    // The name comes from the clipboard, so markup in it must show as typed characters.
    from->setTextFormat(Qt::PlainText);
    layout->addWidget(from);
    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("Hero Editor"));
    for (std::size_t i = 0; i < PartBoxes.size(); ++i) {
        boxes_[i] = new QCheckBox(tr(PartBoxes[i].Text), this);
        // Checked before toggled is connected: the slot calls Parts(), which reads all the boxes,
        // and the later ones are still null at this point.
        boxes_[i]->setChecked(true);
        layout->addWidget(boxes_[i]);
        // Pasting nothing is no command.
        connect(boxes_[i], &QCheckBox::toggled, this, [this, ok = buttons.Ok] { ok->setEnabled(Parts() != 0); });
    }
    layout->addWidget(buttons.Box);
}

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
