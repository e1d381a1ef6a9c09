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
#include "dialogs/DigitsOnly.h"
#include "dialogs/Help.h"
#include "dialogs/MessageBox.h"
#include "game/Experience.h"
#include "hero/ArtifactsDlg.h"
#include "hero/SkillsDlg.h"
#include "hero/SpellsDlg.h"

namespace kesh {

namespace {

constexpr ArmySection::CountRules HeroCountRules = {HeroArmyCountRule, HeroArmyCountRule, HeroArmyCountRule,
                                                    HeroArmyCountRule, HeroArmyCountRule};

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

// The hero's name is a single-byte string of the saved game.
QString HeroName(const HeroRecord& hero)
{
    const std::string name = TextOf(hero.Name);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

HeroDlg::HeroDlg(HeroRecord& hero, const EditorSettings& settings, FileKind kind, QWidget* parent)
    : QDialog(parent)
    , hero_(hero)
    , settings_(settings)
    , kind_(kind)
    , bound_(HeroValuesOf(hero))
{
    setWindowTitle(tr("Hero Editor"));

    const int digitWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int fieldWidth = 10 * digitWidth + 12;
    const auto addFields = [&](QWidget* box, QGridLayout* grid, const auto& placements) {
        for (const Placement& place : placements) {
            const HeroFieldInfo& info = HeroFields[static_cast<std::size_t>(place.Field)];
            auto* edit = new QLineEdit(box);
            edit->setObjectName(QLatin1String(info.ObjectName));
            edit->setFixedWidth(fieldWidth);
            AcceptDigitsOnly(edit);
            auto* label = new QLabel(tr(info.Caption), box);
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
    level_->setFixedWidth(5 * digitWidth + 8);
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(12);
    bold.setBold(true);
    level_->setFont(bold);
    QPalette plain = level_->palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    level_->setPalette(plain);
    topGrid->addWidget(level_, 1, 5);
    topGrid->setColumnMinimumWidth(2, 12);

    auto* primary = new QGroupBox(tr("Primary Skills"), this);
    auto* primaryGrid = new QGridLayout(primary);
    addFields(primary, primaryGrid, PrimarySkillsGroup);
    primaryGrid->setColumnMinimumWidth(2, 12);

    army_ = new ArmySection(settings, HeroCountRules, this);

    statusLine_ = new QLabel(this);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    // Shown only while it has something to say, with its place kept so that the dialog keeps its size.
    QSizePolicy keepPlace = statusLine_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    statusLine_->setSizePolicy(keepPlace);
    statusLine_->hide();

    auto* maximize = Button(tr("&Maximize Attr"), "maximizeAttr", this);
    secondarySkills_ = Button(tr("&Secondary Skills"), "secondarySkills", this);
    spells_ = Button(tr("S&pells"), "spells", this);
    artifacts_ = Button(tr("&Artifacts"), "artifacts", this);
    auto* help = Button(tr("&Help"), "help", this);
    auto* cancel = Button(tr("Cancel"), "cancel", this);
    auto* ok = Button(tr("OK"), "ok", this);
    ok->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {maximize, secondarySkills_, spells_, artifacts_})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : {help, cancel, ok})
        buttons->addWidget(button);

    auto* left = new QVBoxLayout;
    left->addWidget(top);
    left->addWidget(primary);
    left->addWidget(army_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(statusLine_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(field(HeroField::Experience), &QLineEdit::textChanged, this, &HeroDlg::experienceChanged);
    connect(maximize, &QPushButton::clicked, this, &HeroDlg::maximizeAttributes);
    // The sub-dialogs write into the record on their OK; nothing of this dialog is exchanged.
    connect(secondarySkills_, &QPushButton::clicked, this, [this] { SkillsDlg(hero_, this).exec(); });
    connect(spells_, &QPushButton::clicked, this, [this] { SpellsDlg(hero_, this).exec(); });
    connect(artifacts_, &QPushButton::clicked, this, &HeroDlg::editArtifacts);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(this, QStringLiteral("Hero Editor")); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &HeroDlg::accept);

    army_->LoadFrom(hero_);
    showFields();
    setWindowTitle(tr("Attributes for Level %1 Hero %2").arg(LevelForExperience(hero_.Experience)).arg(HeroName(hero_)));
    showLevel();
}

HeroDlg::~HeroDlg() = default;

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
    markInvalid(std::nullopt);
}

std::optional<FieldFailure> HeroDlg::exchangeFromControls()
{
    for (const HeroFieldInfo& info : HeroFields) {
        if (info.Field == HeroField::LandMovement)
            if (std::optional<FieldFailure> failure = army_->ReadCounts())
                return failure;
        QLineEdit* edit = field(info.Field);
        const NumberCheck check = CheckNumber(HeroFieldRule(info.Field), edit->text());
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
    markInvalid(exchangeFromControls());
    showLevel();
}

void HeroDlg::showLevel()
{
    level_->setText(QString::number(LevelForExperience(Bound(HeroField::Experience))));
}

void HeroDlg::markInvalid(const std::optional<FieldFailure>& failure)
{
    QLineEdit* invalid = failure ? failure->Field : nullptr;
    statusLine_->setText(failure ? failure->Message : QString());
    statusLine_->setVisible(failure.has_value());
    if (invalid == marked_)
        return;
    if (marked_ != nullptr)
        marked_->setPalette(QPalette());
    if (invalid != nullptr) {
        QPalette palette = invalid->palette();
        palette.setColor(QPalette::Base, QColor(255, 210, 210));
        invalid->setPalette(palette);
    }
    marked_ = invalid;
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
    if (ArtifactsDlg(hero_, kind_, this).exec() != QDialog::Accepted)
        return;
    const auto bound = [this](HeroField skill) { return static_cast<std::uint8_t>(Bound(skill)); };
    const PrimarySkills shown{bound(HeroField::Attack), bound(HeroField::Defense), bound(HeroField::SpellPower),
                              bound(HeroField::Knowledge)};
    if (NoticeAttributeChanges(this, hero_, shown))
        TakePrimarySkillsFromRecord();
}

void HeroDlg::TakePrimarySkillsFromRecord()
{
    for (const HeroField skill : PrimarySkillFields)
        bound_[static_cast<std::size_t>(skill)] = HeroFields[static_cast<std::size_t>(skill)].FromRecord(hero_);
    transferToControls();
}

void HeroDlg::accept()
{
    const std::optional<FieldFailure> failure = exchangeFromControls();
    markInvalid(failure);
    if (failure) {
        MessageBox::show(this, QMessageBox::Warning, QStringLiteral("Kesh"), failure->Message);
        failure->Field->setFocus();
        failure->Field->selectAll();
        return;
    }
    StoreHeroValues(bound_, hero_);
    army_->StoreInto(hero_);
    QDialog::accept();
}

} // namespace kesh
