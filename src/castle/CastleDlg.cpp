/*
 * Builds the castle editor around a CastleRecord it holds by reference, so the record must outlive
 * the dialog. The load step copies the record into two lists, the building boxes and the garrison.
 * Until the values are stored, changes live in those controls alone. The garrison's counts are
 * read through ReadCounts before the store step, which writes the type, guild and building choice
 * together and then the army.
 */
#include "castle/CastleDlg.h"

#include <optional>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "army/ArmySection.h"
#include "castle/BuildingSection.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/FocusedWheel.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/InvalidField.h"
#include "dialogs/MessageBox.h"
#include "game/CastleLimits.h"
#include "savegame/CastleEdits.h"

namespace kesh {

namespace {

// The named entries, each carrying its number, and "Unknown (n)" for a stored number the list
// does not name, so that it is written back unless the user picks another entry.
template <std::size_t N>
void FillNumbered(QComboBox* list, const char* context, const std::array<std::string_view, N>& names, std::uint8_t stored)
{
    list->clear();
    for (std::size_t i = 0; i < N; ++i)
        list->addItem(GameWord(context, names[i]), static_cast<int>(i));
    // The extra entry sits in row N but carries the stored number: with 5 names, a stored 9
    // becomes row 5 with data 9. The selection below therefore goes by data, not by row.
    if (stored >= N)
        list->addItem(QObject::tr("Unknown (%1)").arg(stored), static_cast<int>(stored));
    list->setCurrentIndex(list->findData(static_cast<int>(stored)));
}

std::uint8_t Chosen(const QComboBox* list)
{
    // The row would be wrong for an "Unknown" entry, whose row and number can differ.
    return static_cast<std::uint8_t>(list->currentData().toInt());
}

CastleType ChosenType(const QComboBox* list)
{
    return static_cast<CastleType>(Chosen(list));
}

} // namespace

CastleDlg::CastleDlg(CastleRecord& castle, const EditorSettings& settings, FileKind kind, QWidget* parent)
    : EditorDlg(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , castle_(castle)
    , kind_(kind)
{
    setWindowTitle(tr("Editing Castle - %1").arg(GameText(TextOf(castle.Name))));

    type_ = new QComboBox;
    type_->setObjectName(QStringLiteral("castleType"));
    guild_ = new QComboBox;
    guild_->setObjectName(QStringLiteral("mageGuild"));
    WheelOnlyWhenFocused(type_);
    WheelOnlyWhenFocused(guild_);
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

    buildings_ = new BuildingSection(IsExpansion(kind));
    army_ = new ArmySection(settings, GarrisonCountRules);

    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("Castle Editor"), tr("&OK"), tr("&Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(buildings_);
    layout->addWidget(army_);
    layout->addWidget(invalidMark().StatusLine());
    layout->addWidget(buttons.Box);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Loading comes before the connections: clearing and filling the type list changes its current
    // index, which would otherwise relabel the boxes for half-filled lists.
    load(castle_);

    connect(type_, &QComboBox::currentIndexChanged, this, [this] { buildings_->Relabel(ChosenType(type_)); });
    connect(buildings_, &BuildingSection::shipyardChecked, this, &CastleDlg::warnOfShipyard);
}

void CastleDlg::load(const CastleRecord& castle)
{
    FillNumbered(type_, "CastleType", CastleTypeNames, TypeNumber(castle.Type));
    FillNumbered(guild_, "MageGuild", MageGuildLevelNames, castle.MageGuildLevel);
    // No box is available before the first Relabel, so this call just keeps the checks. Relabel
    // then shows those the castle's type allows.
    buildings_->SetChecks(SplitBuildings(castle.Buildings));
    buildings_->Relabel(castle.Type);
    army_->Load(castle);
}

std::optional<FieldFailure> CastleDlg::exchangeFromControls()
{
    return army_->ReadCounts();
}

void CastleDlg::store()
{
    // Checks() includes the checks kept for boxes that the chosen type hides or disables.
    SetBuildingChoice(castle_, {ChosenType(type_), Chosen(guild_), buildings_->Checks()}, kind_);
    army_->Store(castle_);
}

void CastleDlg::warnOfShipyard()
{
    // This warns without undoing the click. Loading a castle that has a shipyard shows nothing,
    // since the signal comes from a user's click.
    MessageBox::show(this, QMessageBox::Warning, tr("FAIR WARNING!"),
                     tr("Adding a Shipyard and building a ship in a Castle not located near water, will cause HOMM II to crash."));
}

} // namespace kesh
