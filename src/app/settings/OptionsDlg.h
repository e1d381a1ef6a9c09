#pragma once

#include <QDialog>

#include <memory>

#include "app/settings/SettingsText.h"
#include "savegame/EditorSettings.h"

namespace kesh {

// "Kesh Options": the ten editor settings, the code page of the games' names ("Game text") and
// the window's language. OK validates every field in a fixed order; the first bad one shows its
// message, takes the focus and keeps the dialog open.
class OptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDlg(const EditorSettings& settings, QWidget* parent = nullptr);
    OptionsDlg(const EditorSettings& settings, const DisplaySettings& display, QWidget* parent = nullptr);
    ~OptionsDlg() override;

    // The values as accepted by OK (the ones given before then).
    EditorSettings Settings() const;
    DisplaySettings Display() const;

public slots:
    void accept() override;

private:
    struct Ui;
    std::unique_ptr<Ui> ui_;
};

} // namespace kesh
