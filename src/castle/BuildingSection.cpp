#include "castle/BuildingSection.h"

#include <algorithm>
#include <optional>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"

namespace kesh {

namespace {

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

// The width of each box's own caption and its widest caption over all castle types, in a font;
// measured once per font and language, as every castle editor asks the same.
struct CaptionWidths {
    std::array<int, BuildingBoxCount> Own{};
    std::array<int, BuildingBoxCount> Widest{};
};

const CaptionWidths& MeasuredCaptions(const QFont& font)
{
    static QFont measured;
    static QString measuredLanguage;
    static std::optional<CaptionWidths> widths;
    if (widths && measured == font && measuredLanguage == WordsLanguage())
        return *widths;
    const QFontMetrics metrics(font);
    widths.emplace();
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        const auto i = static_cast<std::size_t>(info.Box);
        widths->Own[i] = metrics.horizontalAdvance(GameWord("Building", info.DefaultCaption));
        int& widest = widths->Widest[i];
        widest = widths->Own[i];
        for (std::size_t type = 0; type < CastleTypeCount; ++type) {
            for (const bool expansion : {false, true})
                widest = std::max(widest, metrics.horizontalAdvance(GameWord("Building", LookOf(info.Box, static_cast<CastleType>(type), expansion).Caption)));
        }
    }
    measured = font;
    measuredLanguage = WordsLanguage();
    return *widths;
}

} // namespace

// Each box is made as wide as its widest caption of any type, so that a new type changes no
// column's width and the dialog keeps its size.
void BuildingSection::keepWidths()
{
    // Each box shows its own caption until the first relabelling.
    const CaptionWidths& widths = MeasuredCaptions(font());
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        const auto i = static_cast<std::size_t>(info.Box);
        if (widths.Widest[i] > widths.Own[i])
            boxes_[i]->setMinimumWidth(boxes_[i]->sizeHint().width() + widths.Widest[i] - widths.Own[i]);
    }
}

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
        auto* box = new QCheckBox(GameWord("Building", info.DefaultCaption));
        box->setObjectName(GameText(info.DefaultCaption));
        // A box the type lacks leaves its place empty, so that a new type does not move the
        // other boxes about, nor resize the dialog.
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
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

    keepWidths();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(basic);
    layout->addWidget(army);
}

BuildingChecks BuildingSection::Checks() const
{
    BuildingChecks checks = kept_;
    for (std::size_t i = 0; i < BuildingBoxCount; ++i) {
        if (available_[i])
            checks[i] = boxes_[i]->isChecked();
    }
    return checks;
}

void BuildingSection::SetChecks(const BuildingChecks& checks)
{
    kept_ = checks;
    for (std::size_t i = 0; i < BuildingBoxCount; ++i)
        boxes_[i]->setChecked(available_[i] && checks[i]);
}

void BuildingSection::Relabel(CastleType type)
{
    const BuildingChecks checks = Checks();
    type_ = type;
    for (const BuildingBoxInfo& info : BuildingBoxes) {
        const BoxLook look = LookOf(info.Box, type, expansion_);
        const auto i = static_cast<std::size_t>(info.Box);
        available_[i] = look.Shown && look.Enabled;
        QCheckBox* box = boxes_[i];
        box->setText(GameWord("Building", look.Caption));
        box->setEnabled(look.Enabled);
        box->setHidden(!look.Shown);
    }
    SetChecks(checks);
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
