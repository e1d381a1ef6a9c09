#pragma once

#include <array>

#include <QWidget>

#include "game/CastleBuildings.h"

class QCheckBox;

namespace kesh {

// The castle editor's building boxes, made from the building catalogue: "Basic Structures" and
// "Army Structures". Each box takes the caption of the castle type shown; boxes the type lacks
// are hidden, or shown unchecked and disabled, but keep their check while the dialog is open, so
// that stepping through the types loses nothing. Clicking a box of an exclusive group clears and
// locks its partners.
class BuildingSection : public QWidget {
    Q_OBJECT
public:
    // expansion: the saved game is one of the expansion's (it has the Necromancer's shrine).
    BuildingSection(bool expansion, QWidget* parent = nullptr);

    // Every box's check, the kept checks of the boxes the type lacks included.
    BuildingChecks Checks() const;
    void SetChecks(const BuildingChecks& checks);

    // Captions, visibility and availability for a castle type; a box that cannot be checked for
    // it shows no check but keeps its own. Clears the locks left by exclusive groups.
    void Relabel(CastleType type);

    QCheckBox* Box(BuildingBox box) const { return boxes_[static_cast<std::size_t>(box)]; }

signals:
    // The user checked "Shipyard".
    void shipyardChecked();

private:
    void keepWidths();
    void boxClicked(BuildingBox box, bool checked);

    bool expansion_;
    CastleType type_{};
    std::array<QCheckBox*, BuildingBoxCount> boxes_{};
    // Whether the type lets a box be checked; the checks of the others are kept here.
    std::array<bool, BuildingBoxCount> available_{};
    BuildingChecks kept_{};
};

} // namespace kesh
