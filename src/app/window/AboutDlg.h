#pragma once

#include <QDialog>

namespace kesh {

// The About box: the program's icon, "Kesh" and the release text, and OK.
class AboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);
};

// "Kesh", a line break and the release text ("Version Data Not Found!" when it is empty).
QString AboutText(const QString& releaseText);

} // namespace kesh
