#pragma once

#include <QDialog>

#include "savegame/EditorSettings.h"
#include "savegame/Records.h"

class QComboBox;

namespace kesh {

class ArmySection;
class BuildingSection;

// "Editing Castle - NAME": a castle's type, mage guild, buildings and garrison. OK checks the
// garrison's counts (at most 32675 in the first slot, 32765 in the others); the first bad one
// shows its message, takes the focus and keeps the dialog open.
class CastleDlg : public QDialog {
    Q_OBJECT
public:
    // expansion: the saved game is one of the expansion's.
    CastleDlg(const CastleRecord& castle, bool expansion, const EditorSettings& settings, QWidget* parent = nullptr);

    // The values accepted by OK into the castle, its GuildSlots recomputed. Bits of Buildings that
    // no box shows, and a type or guild level the lists do not name, are kept as loaded unless
    // the user chose otherwise.
    void Store(CastleRecord& castle) const;

public slots:
    void accept() override;

private:
    void load();
    void warnOfShipyard();

    CastleRecord castle_;
    QComboBox* type_ = nullptr;
    QComboBox* guild_ = nullptr;
    BuildingSection* buildings_ = nullptr;
    ArmySection* army_ = nullptr;
};

} // namespace kesh
