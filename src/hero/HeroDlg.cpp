/*
 * Edits a hero's numbers and army, and opens the dialogs for skills, spells and artifacts. Values
 * go from the record through load into bound_ and on to the fields; exchangeFromControls checks
 * the texts and brings them back into bound_, and store writes that to the record. Experience and
 * level each rewrite the other as they are typed, and the flags transferring_ and typingLevel_
 * keep those changes from going round in circles. The sub-dialogs write to the record directly,
 * outside this path.
 */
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
    // Its value also indexes HeroFields and fields_, so HeroFields must be in enumerator order.
    HeroField Field;
    int Row;
    // Counts pairs, not grid columns: pair 1 puts its label in grid column 3 and its edit in 4,
    // and grid column 2 is the gap.
    int Column;
};

constexpr Placement TopFrame[] = {
    {HeroField::SeaMovement, 0, 0},
    {HeroField::SpellPoints, 0, 1},
    {HeroField::LandMovement, 1, 0},
    {HeroField::Experience, 1, 1},
};

// This table and TopFrame together must place every field of HeroFields, for showFields and
// exchangeFromControls use the edit of each one.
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
    // QDialog makes its push buttons auto-default, so Return in an edit field could otherwise
    // press one of these.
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
    // The level is no field of the record: typing it types the experience it takes.
    level_ = new QLineEdit(top);
    level_->setObjectName(QStringLiteral("level"));
    level_->setAccessibleName(FieldCaption(LevelEntry.Caption));
    level_->setFont(TitleFont(12));
    FitField(level_, QStringLiteral("99999"));
    AcceptDigitsOnly(level_);
    auto* levelLabel = new QLabel(FieldCaption(LevelEntry.Caption), top);
    levelLabel->setBuddy(level_);
    // Grid columns 5 and 6 follow Experience's pair in the same row, so the level stands right
    // beside it.
    topGrid->addWidget(levelLabel, 1, 5);
    topGrid->addWidget(level_, 1, 6);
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
    connect(level_, &QLineEdit::textChanged, this, &HeroDlg::levelChanged);
    connect(maximize, &QPushButton::clicked, this, &HeroDlg::maximizeAttributes);
    // The sub-dialogs write into the record on their OK; nothing of this dialog is exchanged.
    connect(secondarySkills_, &QPushButton::clicked, this, [this] { SkillsDlg(hero_, this).exec(); });
    connect(spells_, &QPushButton::clicked, this, [this] { SpellsDlg(hero_, this).exec(); });
    connect(artifacts_, &QPushButton::clicked, this, &HeroDlg::editArtifacts);

    // The signals are already connected here, so the texts load sets do reach the slots, which
    // return at once because transferring_ is set.
    load(hero_);
}

HeroDlg::~HeroDlg() = default;

void HeroDlg::load(const HeroRecord& hero)
{
    // Must come first: showFields and showLevel both take their values from bound_.
    bound_ = HeroValuesOf(hero);
    ownExperience_ = hero.Experience;
    army_->Load(hero);
    showFields();
    setWindowTitle(tr("Attributes for Level %1 Hero %2").arg(LevelForExperience(hero.Experience)).arg(GameText(TextOf(hero.Name))));
    showLevel();
}

void HeroDlg::store()
{
    // Stores bound_, not the texts, so a successful exchangeFromControls has to come before.
    StoreHeroValues(bound_, hero_);
    army_->Store(hero_);
}

void HeroDlg::showFields()
{
    // setText emits textChanged. Without the flag, Experience's change would run the exchange in
    // mid-loop and overwrite values in bound_ that are not shown yet with the old texts.
    transferring_ = true;
    for (const HeroFieldInfo& info : HeroFields)
        field(info.Field)->setText(QString::number(Bound(info.Field)));
    transferring_ = false;
}

void HeroDlg::transferToControls()
{
    showFields();
    army_->ShowCounts();
    // The fields now show bound_ again, so an earlier failure no longer applies to their texts.
    invalidMark().Show(std::nullopt);
}

// Stops at the first failure: fields before it are already in bound_, while it and the later ones
// keep their previous values there.
std::optional<FieldFailure> HeroDlg::exchangeFromControls()
{
    for (const HeroFieldInfo& info : HeroFields) {
        // The army counts are read just ahead of LandMovement; with several bad inputs, this place
        // in the order decides which is reported.
        if (info.Field == HeroField::LandMovement)
            if (std::optional<FieldFailure> failure = army_->ReadCounts())
                return failure;
        QLineEdit* edit = field(info.Field);
        const NumberCheck check = CheckNumber(info.Entry->Rule.Typed(), edit->text());
        if (!check.Value)
            return FieldFailure{edit, check.Message};
        bound_[static_cast<std::size_t>(info.Field)] = *check.Value;
    }
    // Last, after the experience it follows: a typed level that no experience gives.
    if (const NumberCheck level = CheckNumber(LevelEntry.Rule.Typed(), level_->text()); !level.Value)
        return FieldFailure{level_, level.Message};
    return std::nullopt;
}

void HeroDlg::experienceChanged()
{
    if (transferring_)
        return;
    // Runs for a typed level too, since bound_ has to take in the experience that the level set.
    std::optional<FieldFailure> failure = exchangeFromControls();
    // While a level is being typed, its text must stay as typed and ownExperience_ must keep the
    // value to return to.
    if (!typingLevel_) {
        // Checked on its own, since the exchange may have stopped at an earlier field, and
        // ownExperience_ must follow the typed text all the same.
        const NumberCheck typed = CheckNumber(HeroFieldEntry("Experience").Rule.Typed(), field(HeroField::Experience)->text());
        if (typed.Value)
            ownExperience_ = *typed.Value;
        showLevel();
        // The level now shown is the experience's own.
        if (failure && failure->Field == level_)
            failure.reset();
    }
    invalidMark().Show(failure);
}

void HeroDlg::levelChanged()
{
    if (transferring_)
        return;
    const NumberCheck level = CheckNumber(LevelEntry.Rule.Typed(), level_->text());
    // An empty or refused level ends here and leaves the experience as it was.
    if (!level.Value) {
        invalidMark().Show(FieldFailure{level_, level.Message});
        return;
    }
    QLineEdit* experience = field(HeroField::Experience);
    // Starts from ownExperience_, not from the field, so passing through other levels loses
    // nothing. With 2500, which is level 3, typing 4 gives 3201, and typing 3 again brings back
    // 2500 instead of 2001.
    const QString wanted = QString::number(ExperienceAtLevel(ownExperience_, *level.Value));
    // Setting an equal text emits no textChanged, so the exchange is run here; otherwise the mark
    // of a level refused a moment ago would remain.
    if (experience->text() == wanted) {
        invalidMark().Show(exchangeFromControls());
        return;
    }
    // The experience's own change runs the exchange; the level typed stays as it is.
    typingLevel_ = true;
    // The slot runs inside this call, so the flag covers just this one change.
    experience->setText(wanted);
    typingLevel_ = false;
}

void HeroDlg::showLevel()
{
    // Keeps levelChanged from answering a level that was derived from the experience by writing
    // the experience again.
    transferring_ = true;
    level_->setText(QString::number(LevelForExperience(Bound(HeroField::Experience))));
    transferring_ = false;
}

void HeroDlg::maximizeAttributes()
{
    // Each press switches between the settings' maximum and minimum values. Only texts are set
    // here, and they still have to pass an exchange; Experience is in neither list and stays.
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
    // A copy, taken before the dialog overwrites the hero's artifacts, for the adjustment needs
    // both the old set and the new.
    const ArtifactSlots previous = hero_.Artifacts;
    if (ArtifactsDlg(hero_, kind_, this).exec() != QDialog::Accepted)
        return;
    const auto bound = [this](HeroField skill) { return static_cast<std::uint8_t>(Bound(skill)); };
    // Built in the order Attack, Defense, SpellPower, Knowledge; all four are bytes, so a swapped
    // pair would still compile.
    const PrimarySkills typed{bound(HeroField::Attack), bound(HeroField::Defense), bound(HeroField::SpellPower), bound(HeroField::Knowledge)};
    const PrimarySkills adjusted = AdjustForArtifacts(typed, previous, hero_.Artifacts, IsExpansion(kind_));
    bound_[static_cast<std::size_t>(HeroField::Attack)] = adjusted.Attack;
    bound_[static_cast<std::size_t>(HeroField::Defense)] = adjusted.Defense;
    bound_[static_cast<std::size_t>(HeroField::SpellPower)] = adjusted.SpellPower;
    bound_[static_cast<std::size_t>(HeroField::Knowledge)] = adjusted.Knowledge;
    NoticeAttributeChanges(this, hero_, typed, adjusted);
    // bound_ was changed behind the fields. Without this the next exchange would read the old
    // skills back from the texts and lose the adjustment.
    transferToControls();
}

} // namespace kesh
