#pragma once

#include <array>
#include <cstddef>

#include <QDialog>

#include "savegame/HeroPaste.h"

class QCheckBox;

namespace kesh {

// "Paste Attributes onto <hero name>": which parts of the copied hero to put onto this one. Every
// part starts chosen; OK needs at least one.
class PasteAttributesDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr std::size_t PartCount = 6;

    // sourceName is the copied hero's, empty when the clipboard's text names none.
    PasteAttributesDlg(const QString& heroName, const QString& sourceName, QWidget* parent = nullptr);

    PasteParts Parts() const;

private:
    std::array<QCheckBox*, PartCount> boxes_{};
};

} // namespace kesh
