#include "castle/CastleDlg.h"

#include <optional>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "army/ArmySection.h"
#include "castle/BuildingSection.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/MessageBox.h"
#include "game/CastleBuildings.h"
#include "game/CastleLimits.h"

namespace kesh {

namespace {

QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The named entries, each carrying its number, and "Unknown (n)" for a stored number the list
// does not name, so that it is written back unless the user picks another entry.
template <std::size_t N>
void FillNumbered(QComboBox* list, const std::array<std::string_view, N>& names, std::uint8_t stored)
{
    for (std::size_t i = 0; i < N; ++i)
        list->addItem(Text(names[i]), static_cast<int>(i));
    if (stored >= N)
        list->addItem(QObject::tr("Unknown (%1)").arg(stored), static_cast<int>(stored));
    list->setCurrentIndex(list->findData(static_cast<int>(stored)));
}

std::uint8_t Chosen(const QComboBox* list)
{
    return static_cast<std::uint8_t>(list->currentData().toInt());
}

} // namespace

CastleDlg::CastleDlg(const CastleRecord& castle, bool expansion, const EditorSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , castle_(castle)
{
    setWindowTitle(tr("Editing Castle - %1").arg(QString::fromLatin1(TextOf(castle.Name).c_str())));

    type_ = new QComboBox;
    type_->setObjectName(QStringLiteral("castleType"));
    guild_ = new QComboBox;
    guild_->setObjectName(QStringLiteral("mageGuild"));
    auto* typeLabel = new QLabel(tr("Castle Type"));
    typeLabel->setBuddy(type_);
    auto* guildLabel = new QLabel(tr("Mage Guild"));
    guildLabel->setBuddy(guild_);
    auto* lists = new QGridLayout;
    lists->addWidget(typeLabel, 0, 0);
    lists->addWidget(type_, 1, 0);
    lists->addWidget(guildLabel, 0, 1);
    lists->addWidget(guild_, 1, 1);
    lists->setColumnStretch(2, 1);

    buildings_ = new BuildingSection(expansion);
    army_ = new ArmySection(settings, GarrisonCountRules);

    const auto [help, cancel, ok] = MakeDialogButtons(this, QStringLiteral("Castle Editor"), tr("&OK"), tr("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(buildings_);
    layout->addWidget(army_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    load();

    connect(type_, &QComboBox::currentIndexChanged, this, [this] { buildings_->Relabel(Chosen(type_)); });
    connect(buildings_, &BuildingSection::shipyardChecked, this, &CastleDlg::warnOfShipyard);
}

void CastleDlg::load()
{
    FillNumbered(type_, CastleTypeNames, castle_.Type);
    FillNumbered(guild_, MageGuildLevelNames, castle_.MageGuildLevel);
    buildings_->SetChecks(SplitBuildings(castle_.Buildings));
    buildings_->Relabel(castle_.Type);
    army_->LoadFrom(castle_);
}

void CastleDlg::warnOfShipyard()
{
    MessageBox::show(this, QMessageBox::Warning, tr("FAIR WARNING!"),
                     tr("Adding a Shipyard and building a ship in a Castle not located near water, will cause HOMM II to crash."));
}

void CastleDlg::accept()
{
    if (const std::optional<FieldFailure> failure = army_->ReadCounts()) {
        MessageBox::show(this, QMessageBox::Warning, QStringLiteral("Kesh"), failure->Message);
        failure->Field->setFocus();
        failure->Field->selectAll();
        return;
    }
    QDialog::accept();
}

void CastleDlg::Store(CastleRecord& castle) const
{
    const std::uint8_t guildLevel = Chosen(guild_);
    castle.Buildings = ComposeBuildings(buildings_->Checks(), guildLevel > 0, castle_.Buildings);
    castle.Type = Chosen(type_);
    castle.MageGuildLevel = guildLevel;
    army_->StoreInto(castle);
    castle.GuildSlots = GuildSlotsFor(castle.MageGuildLevel, castle.Type, castle.Buildings, castle_.GuildSlots);
}

} // namespace kesh
