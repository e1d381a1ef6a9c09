/*
 * Builds one check box per spell, ticks the boxes from the hero's record and on OK writes them all
 * back to that record. The boxes are kept by spell Id, which is also the index into the record's
 * Spells, so loading and storing need no lookup. The record is held by reference and changes only
 * in accept.
 */
#include "hero/SpellsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogButtons.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/ReturnKey.h"
#include "game/Spell.h"

namespace kesh {

namespace {

// Which column of the dialog each group box stands in, top to bottom in SpellGroup order.
constexpr std::array<int, SpellGroupCount> GroupColumns = {
    0, // Offensive
    1, // Attribute enhancements
    1, // Army growth
    0, // Combat area
    0, // Miscellaneous combat
    2, // Adventuring
};
constexpr int ColumnCount = 3;
// Check boxes per row inside a group box.
constexpr int BoxesPerRow = 2;

} // namespace

struct SpellsDlg::Ui {
    // Indexed by spell Id. The Spells table has to fill every slot, as load, store and checkAll
    // use each pointer without a test.
    std::array<QCheckBox*, SpellCount> boxes{};
};

SpellsDlg::SpellsDlg(HeroRecord& hero, QWidget* parent)
    : QDialog(parent)
    , hero_(hero)
    , ui_(std::make_unique<Ui>())
{
    setWindowTitle(tr("Editing Spells For ") + GameText(TextOf(hero.Name)));

    std::array<QGridLayout*, SpellGroupCount> groups{};
    std::array<QVBoxLayout*, ColumnCount> columns{};
    auto* columnsLayout = new QHBoxLayout;
    for (QVBoxLayout*& column : columns) {
        column = new QVBoxLayout;
        columnsLayout->addLayout(column, 1);
    }
    for (std::size_t group = 0; group < SpellGroupCount; ++group) {
        auto* box = new QGroupBox(GameWord("SpellGroup", SpellGroupNames[group]));
        groups[group] = new QGridLayout(box);
        columns[static_cast<std::size_t>(GroupColumns[group])]->addWidget(box);
    }
    // The stretch takes the spare height at the foot, so the group boxes of a shorter column stay
    // at the top.
    for (QVBoxLayout* column : columns)
        column->addStretch();

    for (const SpellInfo& spell : Spells) {
        auto* box = new QCheckBox(GameWord("Spell", spell.Name));
        QGridLayout* group = groups[static_cast<std::size_t>(spell.Group)];
        // The number of boxes already in the grid gives the next place: a group's fourth spell
        // gets place 3, so row 1, column 1.
        const int place = group->count();
        group->addWidget(box, place / BoxesPerRow, place % BoxesPerRow);
        ui_->boxes[spell.Id] = box;
    }

    auto* selectAll = new QPushButton(tr("Select &All"));
    auto* selectNone = new QPushButton(tr("Select &None"));
    const DialogButtons ending = MakeDialogButtons(this, QStringLiteral("Hero Spells"), tr("&OK"), tr("&Cancel"));
    for (QPushButton* button : {selectAll, selectNone}) {
        // Push buttons in a QDialog are auto-default and take over as its default button when
        // focused; these two must not.
        button->setAutoDefault(false);
        PressOnReturn(button);
    }
    connect(selectAll, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(selectNone, &QPushButton::clicked, this, [this] { checkAll(false); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(selectNone);
    buttons->addWidget(ending.Box, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columnsLayout);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last because it needs every box to exist.
    load(hero_);
}

void SpellsDlg::load(const HeroRecord& hero)
{
    for (std::size_t spell = 0; spell < SpellCount; ++spell)
        ui_->boxes[spell]->setChecked(HasSpell(hero.Spells[spell]));
}

void SpellsDlg::store(HeroRecord& hero) const
{
    for (std::size_t spell = 0; spell < SpellCount; ++spell)
        hero.Spells[spell] = ui_->boxes[spell]->isChecked() ? 1 : 0;
}

// Defined here, where Ui is complete, as the unique_ptr needs that to delete it.
SpellsDlg::~SpellsDlg() = default;

void SpellsDlg::checkAll(bool checked)
{
    for (QCheckBox* box : ui_->boxes)
        box->setChecked(checked);
}

void SpellsDlg::accept()
{
    // Stored before the base class closes the dialog and emits accepted, so that listeners find
    // the record up to date.
    store(hero_);
    QDialog::accept();
}

} // namespace kesh
