#include "hero/HeroDlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "army/ArmySection.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DigitsOnly.h"
#include "dialogs/FieldCaption.h"
#include "dialogs/FieldWidth.h"
#include "dialogs/GameText.h"
#include "dialogs/InvalidField.h"
#include "dialogs/ReturnKey.h"
#include "dialogs/TitleFont.h"
#include "game/Experience.h"
#include "hero/ArtifactsDlg.h"
#include "hero/SkillsDlg.h"
#include "hero/SpellsDlg.h"

namespace kesh {

namespace {

// The fields in the top frame, as (row, column) pairs of label and field.
struct Placement {
    HeroField Field;
    int Row;
    int Column;
};

constexpr Placement TopFrame[] = {
    {HeroField::SeaMovement, 0, 0},
    {HeroField::SpellPoints, 0, 1},
    {HeroField::LandMovement, 1, 0},
    {HeroField::Experience, 1, 1},
};

constexpr Placement PrimarySkillsGroup[] = {
    {HeroField::Attack, 0, 0},
    {HeroField::Defense, 0, 1},
    {HeroField::SpellPower, 1, 0},
    {HeroField::Knowledge, 1, 1},
};

// What "&Maximize Attr" fills: the skill value goes into the primary skills, the attribute value
// into the points.
constexpr HeroField PrimarySkillFields[] = {HeroField::Attack, HeroField::Defense, HeroField::SpellPower, HeroField::Knowledge};
constexpr HeroField AttributeFields[] = {HeroField::SpellPoints, HeroField::LandMovement, HeroField::SeaMovement};

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    PressOnReturn(button);
    return button;
}

} // namespace

HeroDlg::HeroDlg(HeroRecord& hero, const EditorSettings& settings, FileKind kind, QWidget* parent)
    : EditorDlg(parent)
    , hero_(hero)
    , settings_(settings)
    , kind_(kind)
{
    setWindowTitle(tr("Hero Editor"));

    const auto addFields = [&](QWidget* box, QGridLayout* grid, const auto& placements) {
        for (const Placement& place : placements) {
            const HeroFieldInfo& info = HeroFields[static_cast<std::size_t>(place.Field)];
            auto* edit = new QLineEdit(box);
            edit->setObjectName(QLatin1String(info.ObjectName));
            // Every field as wide as the widest, Experience's.
            FitField(edit, QString::number(HeroFieldEntry("Experience").Rule.Max));
            AcceptDigitsOnly(edit);
            auto* label = new QLabel(FieldCaption(info.Entry->Caption), box);
            label->setBuddy(edit);
            grid->addWidget(label, place.Row, place.Column * 3);
            grid->addWidget(edit, place.Row, place.Column * 3 + 1);
            fields_[static_cast<std::size_t>(place.Field)] = edit;
        }
    };

    auto* top = new QFrame(this);
    top->setFrameShape(QFrame::StyledPanel);
    auto* topGrid = new QGridLayout(top);
    addFields(top, topGrid, TopFrame);
    level_ = new QLineEdit(top);
    level_->setObjectName(QStringLiteral("level"));
    level_->setAccessibleName(tr("Level"));
    level_->setReadOnly(true);
    level_->setFrame(false);
    level_->setFocusPolicy(Qt::ClickFocus);
    level_->setFont(TitleFont(12));
    FitField(level_, QStringLiteral("99999"));
    QPalette plain = level_->palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    level_->setPalette(plain);
    topGrid->addWidget(level_, 1, 5);
    topGrid->setColumnMinimumWidth(2, 12);

    auto* primary = new QGroupBox(tr("Primary Skills"), this);
    auto* primaryGrid = new QGridLayout(primary);
    addFields(primary, primaryGrid, PrimarySkillsGroup);
    primaryGrid->setColumnMinimumWidth(2, 12);

    army_ = new ArmySection(settings, HeroArmyCountRules, this);

    auto* maximize = Button(tr("&Maximize Attr"), "maximizeAttr", this);
    secondarySkills_ = Button(tr("&Secondary Skills"), "secondarySkills", this);
    spells_ = Button(tr("S&pells"), "spells", this);
    artifacts_ = Button(tr("&Artifacts"), "artifacts", this);
    const DialogButtons ending = MakeDialogButtons(this, QStringLiteral("Hero Editor"), tr("OK"), tr("Cancel"), Qt::Vertical);
    ending.Help->setObjectName(QStringLiteral("help"));
    ending.Cancel->setObjectName(QStringLiteral("cancel"));
    ending.Ok->setObjectName(QStringLiteral("ok"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {maximize, secondarySkills_, spells_, artifacts_})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(ending.Box);

    auto* left = new QVBoxLayout;
    left->addWidget(top);
    left->addWidget(primary);
    left->addWidget(army_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(invalidMark().StatusLine());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(field(HeroField::Experience), &QLineEdit::textChanged, this, &HeroDlg::experienceChanged);
    connect(maximize, &QPushButton::clicked, this, &HeroDlg::maximizeAttributes);
    // The sub-dialogs write into the record on their OK; nothing of this dialog is exchanged.
    connect(secondarySkills_, &QPushButton::clicked, this, [this] { SkillsDlg(hero_, this).exec(); });
    connect(spells_, &QPushButton::clicked, this, [this] { SpellsDlg(hero_, this).exec(); });
    connect(artifacts_, &QPushButton::clicked, this, &HeroDlg::editArtifacts);

    load(hero_);
}

HeroDlg::~HeroDlg() = default;

void HeroDlg::load(const HeroRecord& hero)
{
    bound_ = HeroValuesOf(hero);
    army_->Load(hero);
    showFields();
    setWindowTitle(tr("Attributes for Level %1 Hero %2").arg(LevelForExperience(hero.Experience)).arg(GameText(TextOf(hero.Name))));
    showLevel();
}

void HeroDlg::store()
{
    StoreHeroValues(bound_, hero_);
    army_->Store(hero_);
}

void HeroDlg::showFields()
{
    transferring_ = true;
    for (const HeroFieldInfo& info : HeroFields)
        field(info.Field)->setText(QString::number(Bound(info.Field)));
    transferring_ = false;
}

void HeroDlg::transferToControls()
{
    showFields();
    army_->ShowCounts();
    invalidMark().Show(std::nullopt);
}

std::optional<FieldFailure> HeroDlg::exchangeFromControls()
{
    for (const HeroFieldInfo& info : HeroFields) {
        if (info.Field == HeroField::LandMovement)
            if (std::optional<FieldFailure> failure = army_->ReadCounts())
                return failure;
        QLineEdit* edit = field(info.Field);
        const NumberCheck check = CheckNumber(info.Entry->Rule.Typed(), edit->text());
        if (!check.Value)
            return FieldFailure{edit, check.Message};
        bound_[static_cast<std::size_t>(info.Field)] = *check.Value;
    }
    return std::nullopt;
}

void HeroDlg::experienceChanged()
{
    if (transferring_)
        return;
    invalidMark().Show(exchangeFromControls());
    showLevel();
}

void HeroDlg::showLevel()
{
    level_->setText(QString::number(LevelForExperience(Bound(HeroField::Experience))));
}

void HeroDlg::maximizeAttributes()
{
    const bool maximum = maximizeToggle_.Flip();
    const QString attribute = UnsignedText(maximum ? settings_.MaxAttribute : settings_.MinAttribute);
    const QString skill = UnsignedText(maximum ? settings_.MaxSkill : settings_.MinSkill);
    for (const HeroField points : AttributeFields)
        field(points)->setText(attribute);
    for (const HeroField primary : PrimarySkillFields)
        field(primary)->setText(skill);
}

void HeroDlg::editArtifacts()
{
    // The bonuses apply to what the fields hold, taken in as OK takes them.
    if (!takeFieldsIn())
        return;
    const ArtifactSlots previous = hero_.Artifacts;
    if (ArtifactsDlg(hero_, kind_, this).exec() != QDialog::Accepted)
        return;
    const auto bound = [this](HeroField skill) { return static_cast<std::uint8_t>(Bound(skill)); };
    const PrimarySkills typed{bound(HeroField::Attack), bound(HeroField::Defense), bound(HeroField::SpellPower), bound(HeroField::Knowledge)};
    const PrimarySkills adjusted = AdjustForArtifacts(typed, previous, hero_.Artifacts, IsExpansion(kind_));
    bound_[static_cast<std::size_t>(HeroField::Attack)] = adjusted.Attack;
    bound_[static_cast<std::size_t>(HeroField::Defense)] = adjusted.Defense;
    bound_[static_cast<std::size_t>(HeroField::SpellPower)] = adjusted.SpellPower;
    bound_[static_cast<std::size_t>(HeroField::Knowledge)] = adjusted.Knowledge;
    NoticeAttributeChanges(this, hero_, typed, adjusted);
    transferToControls();
}

} // namespace kesh
