#include "hero/SkillsDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "dialogs/DialogButtons.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/ReturnKey.h"
#include "game/SecondarySkill.h"
#include "savegame/HeroEdits.h"

namespace kesh {

struct SkillsDlg::Ui {
    std::array<QButtonGroup*, SecondarySkillCount> rows{};
    QLineEdit* countLine = nullptr;
    // The count the line shows; none before the first update, so that it always acts.
    std::optional<std::size_t> shownCount;

    // A row's level as its buttons show it; a level outside the scale sets no button.
    int level(std::size_t skill) const { return rows[skill]->checkedId(); }
};

SkillsDlg::SkillsDlg(HeroRecord& hero, QWidget* parent)
    : QDialog(parent)
    , hero_(hero)
    , ui_(std::make_unique<Ui>())
{
    setWindowTitle(tr("Editing Secondary Skills For ") + GameText(TextOf(hero.Name)));

    auto* frame = new QGroupBox(tr("Hero Secondary Skills"));
    // The level chosen in each row stands out in the selection colours; the style's own checked
    // look of a push button is often no more than a shade darker.
    frame->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid palette(mid); border-radius: 3px; padding: 3px 10px;"
                                        " background: palette(button); color: palette(button-text); }"
                                        "QPushButton:hover { background: palette(light); }"
                                        "QPushButton:checked { background: palette(highlight); color: palette(highlighted-text);"
                                        " border-color: palette(highlight); }"
                                        "QPushButton:checked:disabled { background: palette(mid); color: palette(base); border-color: palette(mid); }"
                                        "QPushButton:!checked:disabled { color: palette(mid); }"
                                        "QPushButton:focus { border-color: palette(text); }"));
    auto* grid = new QGridLayout(frame);
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        const int row = static_cast<int>(skill);
        const QString name = GameWord("SecondarySkill", SecondarySkillNames[skill]);
        grid->addWidget(new QLabel(name), row, 0);
        auto* group = new QButtonGroup(this);
        for (std::size_t level = 0; level < SkillLevelCount; ++level) {
            auto* button = new QPushButton(GameWord("SkillLevel", SkillLevelNames[level]));
            button->setCheckable(true);
            // Heard as a radio button of its row: the group keeps one level checked.
            button->setAutoExclusive(true);
            button->setAutoDefault(false);
            PressOnReturn(button);
            button->setAccessibleName(name + QLatin1Char(' ') + GameWord("SkillLevel", SkillLevelNames[level]));
            group->addButton(button, static_cast<int>(level));
            grid->addWidget(button, row, static_cast<int>(level) + 1);
        }
        connect(group, &QButtonGroup::idClicked, this, &SkillsDlg::updateCount);
        ui_->rows[skill] = group;
    }
    ui_->countLine = new QLineEdit;
    ui_->countLine->setReadOnly(true);
    ui_->countLine->setAccessibleName(tr("Number of Skills"));
    grid->addWidget(ui_->countLine, static_cast<int>(SecondarySkillCount), 0, 1, 5);

    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("Hero Secondary Skills"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons.Box);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    load(hero_);
}

SkillsDlg::~SkillsDlg() = default;

void SkillsDlg::load(const HeroRecord& hero)
{
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        if (hero.SkillLevels[skill] < SkillLevelCount)
            ui_->rows[skill]->button(hero.SkillLevels[skill])->setChecked(true);
    }
    updateCount();
}

void SkillsDlg::store(HeroRecord& hero) const
{
    SkillLevels levels = hero.SkillLevels;
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        // A row without a set button holds a level the buttons cannot show; it is kept as read.
        if (const int level = ui_->level(skill); level >= 0)
            levels[skill] = static_cast<std::uint8_t>(level);
    }
    SetSkillLevels(hero, levels);
}

void SkillsDlg::updateCount()
{
    std::size_t count = 0;
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill)
        count += ui_->level(skill) != 0 ? 1 : 0;
    if (count == ui_->shownCount)
        return;

    // At exactly the limit no further skill can be chosen; a hero that comes with more is left
    // alone until it is back at the limit.
    const bool locked = count == SecondarySkillLimit;
    for (std::size_t skill = 0; skill < SecondarySkillCount; ++skill) {
        const bool enabled = !locked || ui_->level(skill) != 0;
        for (QAbstractButton* button : ui_->rows[skill]->buttons())
            button->setEnabled(enabled);
    }
    ui_->shownCount = count;
    ui_->countLine->setText(tr("8 Skill Max - Current Number of Skills %1").arg(count));
}

void SkillsDlg::accept()
{
    store(hero_);
    QDialog::accept();
}

} // namespace kesh
