#pragma once

#include "dialogs/EditorDlg.h"
#include "savegame/EditorSettings.h"
#include "savegame/FileKind.h"
#include "savegame/Records.h"

class QComboBox;

namespace kesh {

class ArmySection;
class BuildingSection;

// "Editing Castle - NAME": a castle's type, mage guild, buildings and garrison. It works on the
// game's own record: OK checks the garrison's counts (at most 32675 in the first slot, 32765 in
// the others; the first bad one shows its message, is marked, takes the focus and keeps the dialog
// open)
// and writes every value into the record; Cancel writes nothing.
class CastleDlg : public EditorDlg {
    Q_OBJECT
public:
    // The kind of the file tells whether the Necromancer's tavern is the expansion's shrine.
    CastleDlg(CastleRecord& castle, const EditorSettings& settings, FileKind kind, QWidget* parent = nullptr);

private:
    void load(const CastleRecord& castle);
    // The garrison's counts; the other fields are lists and boxes, which always hold a value.
    std::optional<FieldFailure> exchangeFromControls() override;
    // Bits of Buildings that no box shows, and a type or guild level the lists do not name, are
    // kept as loaded unless the user chose otherwise.
    void store() override;
    void warnOfShipyard();

    CastleRecord& castle_;
    FileKind kind_;
    QComboBox* type_ = nullptr;
    QComboBox* guild_ = nullptr;
    BuildingSection* buildings_ = nullptr;
    ArmySection* army_ = nullptr;
};

} // namespace kesh
