#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "overview/OverviewTable.h"
#include "savegame/RecordSet.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace kesh {

class GameData;
struct EditorSettings;
class OverviewFilter;
class OverviewModel;

// "Overview - <file name>": every named hero and castle of the game in sortable tables, with a
// filter by owner and a search box. It stays open beside the main window and reads the game
// only: what the user chooses to change it says by its signals. Refresh() shows the game's
// records again after a change, and an empty window once the game is closed.
class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    OverviewWindow(const GameData& game, const EditorSettings& settings, QWidget* parent = nullptr);

    void Refresh();

    // The table of heroes or castles, to which other commands on its rows can be added (its
    // context menu shows the table's actions).
    QTableView* Table(OverviewTable table);
    // The positions in the game's list of the table's selected rows, in the order shown.
    std::vector<std::size_t> SelectedPositions(OverviewTable table);
    // The position in the game's hero list of the hero table's current row.
    std::optional<std::size_t> CurrentHero() const;

signals:
    // Double-click or Enter on a row.
    void heroChosen(std::size_t position);
    void castleChosen(std::size_t position);
    // "Set for Selected" chose a change: the records as they are to become, as one step.
    void changeChosen(const QString& name, const RecordSet& after);
    // The window is closing, leaving its place and size to be remembered.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Page {
        OverviewTable Table = OverviewTable::Heroes;
        QWidget* Widget = nullptr; // the tab, empty until the page is built
        OverviewModel* Model = nullptr;
        OverviewFilter* Filter = nullptr;
        QComboBox* Owner = nullptr;
        QLineEdit* Search = nullptr;
        QTableView* View = nullptr;
        QPushButton* SetButton = nullptr;
        QAction* SetAction = nullptr;
    };

    // The table's page, built on first use.
    Page& built(OverviewTable table);
    void buildPage(Page& page);
    void fillOwners(Page& page);
    void choose(const Page& page, const QModelIndex& index);
    void setForSelected(const Page& page);
    void updateTitle();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const GameData& game_;
    const EditorSettings& settings_;
    QTabWidget* tabs_ = nullptr;
    std::array<Page, 2> pages_; // Heroes, Castles
};

} // namespace kesh
