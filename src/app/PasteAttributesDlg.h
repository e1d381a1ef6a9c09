#pragma once

#include <array>

#include <QDialog>

#include "savegame/HeroPaste.h"

class QCheckBox;

namespace kesh {

// "Paste Attributes onto <hero name>": which parts of the copied hero to put onto this one.
class PasteAttributesDlg : public QDialog {
    Q_OBJECT
public:
    PasteAttributesDlg(const QString& heroName, QWidget* parent = nullptr);

    PasteParts Parts() const;

private:
    std::array<QCheckBox*, 6> boxes_{};
};

} // namespace kesh
