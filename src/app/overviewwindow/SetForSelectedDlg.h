#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QDialog>
#include <QString>

#include "dialogs/MaxMinToggle.h"
#include "game/NumberText.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesh {

// One number that "Set for Selected" can write: its name, the editor's rule for it, and what
// the "M" button writes (the configured maximum, then the minimum), when the editor has one.
struct SetChoice {
    QString Name;
    NumberRule Rule;
    std::optional<std::pair<std::int32_t, std::int32_t>> MaxMin;
};

// "Set for Selected": one of the choices and a value for all the chosen rows. OK reads the
// value by the choice's rule; a bad one shows the editors' message, takes the focus and keeps
// the dialog open.
class SetForSelectedDlg : public QDialog {
    Q_OBJECT
public:
    // chosen names what the value goes to, as "3 Heroes".
    SetForSelectedDlg(const QString& chosen, std::vector<SetChoice> choices, QWidget* parent = nullptr);

    // As accepted by OK.
    std::size_t Choice() const { return choice_; }
    std::int32_t Value() const { return value_; }

public slots:
    void accept() override;

private:
    void choiceChanged(int index);

    std::vector<SetChoice> choices_;
    QComboBox* field_ = nullptr;
    QLineEdit* valueField_ = nullptr;
    QPushButton* maxMin_ = nullptr;
    QLabel* range_ = nullptr;
    MaxMinToggle toggle_;
    std::size_t choice_ = 0;
    std::int32_t value_ = 0;
};

} // namespace kesh
