#include "castle/BuildingSection.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace kesh {

namespace {

QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

struct Cell {
    BuildingBox Box;
    int Row;
    int Column;
};

// The dwellings one under the other, dwelling 6 last; each upgrade beside the dwelling it improves.
constexpr Cell ArmyCells[] = {
    {BuildingBox::Dwelling1, 0, 0}, {BuildingBox::Dwelling2, 1, 0}, {BuildingBox::Dwelling3, 2, 0},
    {BuildingBox::Dwelling4, 3, 0}, {BuildingBox::Dwelling5, 4, 0}, {BuildingBox::Upgrade1, 5, 0},
    {BuildingBox::Upgrade2, 1, 1}, {BuildingBox::Upgrade3, 2, 1}, {BuildingBox::Upgrade4, 3, 1},
    {BuildingBox::Upgrade5, 4, 1}, {BuildingBox::Upgrade6, 5, 1}, {BuildingBox::Upgrade7, 6, 1},
};

constexpr int BasicRows = 7;

} // namespace

BuildingSection::BuildingSection(bool expansion, QWidget* parent)
    : QWidget(parent)
    , expansion_(expansion)
{
    auto* basic = new QGroupBox(tr("Basic Structures"), this);
    auto* army = new QGroupBox(tr("Army Structures"), this);
    auto* basicGrid = new QGridLayout(basic);
    auto* armyGrid = new QGridLayout(army);
    int basicCount = 0;
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        auto* box = new QCheckBox(Text(info.DefaultCaption));
        box->setObjectName(Text(info.DefaultCaption));
        boxes_[static_cast<std::size_t>(info.Box)] = box;
        if (info.Group == BuildingGroup::Basic) {
            basicGrid->addWidget(box, basicCount % BasicRows, basicCount / BasicRows);
            ++basicCount;
        }
        connect(box, &QCheckBox::clicked, this, [this, which = info.Box](bool checked) { boxClicked(which, checked); });
    }
    for (const Cell& cell : ArmyCells)
        armyGrid->addWidget(Box(cell.Box), cell.Row, cell.Column);
    basicGrid->setRowStretch(BasicRows, 1);
    armyGrid->setRowStretch(BasicRows, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(basic);
    layout->addWidget(army);
}

BuildingChecks BuildingSection::Checks() const
{
    BuildingChecks checks{};
    for (std::size_t i = 0; i < BuildingBoxCount; ++i)
        checks[i] = boxes_[i]->isChecked();
    return checks;
}

void BuildingSection::SetChecks(const BuildingChecks& checks)
{
    for (std::size_t i = 0; i < BuildingBoxCount; ++i)
        boxes_[i]->setChecked(checks[i]);
}

void BuildingSection::Relabel(int type)
{
    type_ = type;
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        const BoxLook look = LookOf(info.Box, type, expansion_);
        QCheckBox* box = Box(info.Box);
        if (!look.Shown || !look.Enabled)
            box->setChecked(false);
        box->setText(Text(look.Caption));
        box->setEnabled(look.Enabled);
        box->setHidden(!look.Shown);
    }
}

void BuildingSection::boxClicked(BuildingBox box, bool checked)
{
    for (const BuildingBox partner : ExclusivePartners(box, type_)) {
        if (checked)
            Box(partner)->setChecked(false);
        Box(partner)->setEnabled(!checked);
    }
    if (box == BuildingBox::Shipyard && checked)
        emit shipyardChecked();
}

} // namespace kesh
