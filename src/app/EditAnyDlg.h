#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QTabBar;

namespace kesh {

class GameData;
class View;

// "Edit Any Hero/Castle": every hero, or every named castle, of the game, whoever owns it, in
// alphabetical order; "&Edit" or a double-click opens the hero or castle editor on the chosen
// line. The editors make and mark every change, so OK and Cancel only close the dialog.
class EditAnyDlg : public QDialog {
    Q_OBJECT
public:
    EditAnyDlg(View& view, const GameData& game, QWidget* parent = nullptr);

private:
    enum Tab { Heroes, Castles };

    void setHeadings(const QString& left, const QString& right);
    void fillHeroes();
    void fillCastles();
    void editSelected();
    // Refills the list shown from the game, keeping its chosen line.
    void refill();

    View& view_;
    const GameData& game_;
    QTabBar* tabs_ = nullptr;
    QLabel* leftHeading_ = nullptr;
    QLabel* rightHeading_ = nullptr;
    QListWidget* list_ = nullptr;
};

} // namespace kesh
