/*
 * Builds a form from a list of choices and keeps the row and number that pass the check on OK. The
 * combo box gets its rows in the order of choices_, so its current index also finds the rule and
 * the bounds. A change of row goes through choiceChanged, which renews the range text and the
 * button but leaves the typed text alone. That text is checked in accept, by the rule of the row
 * current at that moment.
 */
#include "app/overviewwindow/SetForSelectedDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogButtons.h"
#include "dialogs/DigitsOnly.h"
#include "dialogs/InvalidField.h"
#include "dialogs/ReturnKey.h"

namespace kesh {

SetForSelectedDlg::SetForSelectedDlg(const QString& chosen, std::vector<SetChoice> choices, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , choices_(std::move(choices))
{
    setWindowTitle(tr("Set for Selected"));

    auto* heading = new QLabel(tr("Set one value for %1.").arg(chosen), this);
    heading->setObjectName(QStringLiteral("chosen"));

    field_ = new QComboBox(this);
    field_->setObjectName(QStringLiteral("field"));
    for (const SetChoice& choice : choices_)
        field_->addItem(choice.Name);
    auto* fieldLabel = new QLabel(tr("&Field:"), this);
    fieldLabel->setBuddy(field_);

    valueField_ = new QLineEdit(this);
    valueField_->setObjectName(QStringLiteral("value"));
    AcceptDigitsOnly(valueField_);
    auto* valueLabel = new QLabel(tr("&Value:"), this);
    valueLabel->setBuddy(valueField_);
    maxMin_ = new QPushButton(tr("M"), this);
    maxMin_->setObjectName(QStringLiteral("maxMin"));
    maxMin_->setAccessibleName(tr("Maximum or minimum"));
    maxMin_->setToolTip(tr("The maximum from the Options, then the minimum"));
    // A push button in a dialog is auto-default unless told otherwise, and would become the
    // default button while it has the focus.
    maxMin_->setAutoDefault(false);
    PressOnReturn(maxMin_);
    range_ = new QLabel(this);
    range_->setObjectName(QStringLiteral("range"));
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(maxMin_);
    valueRow->addWidget(valueField_, 1);

    auto* form = new QFormLayout;
    form->addRow(fieldLabel, field_);
    form->addRow(valueLabel, valueRow);
    form->addRow(QString(), range_);

    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("Overview"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(buttons.Box);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(field_, &QComboBox::currentIndexChanged, this, &SetForSelectedDlg::choiceChanged);
    connect(maxMin_, &QPushButton::clicked, this, [this] {
        const SetChoice& choice = choices_[static_cast<std::size_t>(field_->currentIndex())];
        if (choice.MaxMin)
            valueField_->setText(UnsignedText(toggle_.Next(choice.MaxMin->first, choice.MaxMin->second)));
    });
    // Row 0 became current while the rows were added, before the signal was connected. Without
    // this call the range would stay blank until the user picks another row.
    choiceChanged(field_->currentIndex());
}

void SetForSelectedDlg::choiceChanged(int index)
{
    if (index < 0)
        return;
    const SetChoice& choice = choices_[static_cast<std::size_t>(index)];
    maxMin_->setEnabled(choice.MaxMin.has_value());
    range_->setText(tr("From %1 to %2").arg(choice.Rule.Low).arg(choice.Rule.High));
    // Each field's button starts again at its maximum.
    toggle_ = {};
}

void SetForSelectedDlg::accept()
{
    // With no current row, -1 turns into the largest size_t, so the one comparison also covers an
    // empty list.
    const auto index = static_cast<std::size_t>(field_->currentIndex());
    if (index >= choices_.size())
        return;
    const NumberCheck check = CheckNumber(choices_[index].Rule, valueField_->text());
    if (!check.Value) {
        ShowInvalidField(this, {valueField_, check.Message});
        return;
    }
    // Both are set before QDialog::accept, which closes the dialog and tells its listeners that
    // the results can be read.
    choice_ = index;
    value_ = *check.Value;
    QDialog::accept();
}

} // namespace kesh
