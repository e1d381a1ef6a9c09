#pragma once

#include <cstddef>
#include <optional>

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabBar;

namespace kesh {

class GameData;

// "Edit Any Hero/Castle": every hero, or every named castle, of the game, whoever owns it, in
// alphabetical order, narrowed to the lines that hold the text typed in its filter; "&Edit" or a double-click says which hero or castle was chosen, for the
// editor to be opened on it over this dialog. The editors make and mark every change, so OK and
// Cancel only close the dialog.
class EditAnyDlg : public QDialog {
    Q_OBJECT
public:
    explicit EditAnyDlg(const GameData& game, QWidget* parent = nullptr);

    // Refills the list shown from the game, keeping its chosen line: after an editor, and after
    // Undo or Redo put records back.
    void Refill();

    // The list, which shows heroes while the Heroes tab is chosen: commands given to it are
    // enabled only then. ChosenHero is the position in the game's hero list of its selected
    // hero (the first when none is), none on the Castles tab or when the list is empty.
    QListWidget* List() const { return list_; }
    std::optional<std::size_t> ChosenHero() const;

signals:
    // The chosen record's position in the game's hero or castle list. The castles' lines show
    // the castle as it is once the editor has closed.
    void heroChosen(std::size_t position);
    void castleChosen(std::size_t position);

private:
    enum Tab { Heroes, Castles };

    void setHeadings(const QString& left, const QString& right);
    void fillHeroes();
    void fillCastles();
    void editSelected();
    // Hides the lines that do not hold the filter's text, whatever its case.
    void applyFilter();
    // The selected line, or the first line shown when none is selected; none when no line shows.
    const QListWidgetItem* chosenLine() const;

    const GameData& game_;
    QTabBar* tabs_ = nullptr;
    QLabel* leftHeading_ = nullptr;
    QLabel* rightHeading_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* filter_ = nullptr;
};

} // namespace kesh
