#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include <QWidget>

#include "overview/OverviewTable.h"

class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace kesh {

class GameData;
class OverviewFilter;
class OverviewModel;

// "Overview - <file name>": every named hero and castle of the game in sortable tables, with a
// filter by owner and a search box. It stays open beside the main window; Refresh() shows the
// document's records again after a change.
class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    OverviewWindow(const GameData& game, QWidget* parent = nullptr);

    void Refresh();
    QTableView* Table(OverviewTable table) const;
    // The position in the game's hero list of the hero table's current row.
    std::optional<std::size_t> CurrentHero() const;

signals:
    // Double-click or Enter on a row.
    void editHero(std::size_t position);
    void editCastle(std::size_t position);

private:
    struct Page {
        OverviewModel* Model = nullptr;
        OverviewFilter* Filter = nullptr;
        QComboBox* Owner = nullptr;
        QLineEdit* Search = nullptr;
        QTableView* View = nullptr;
    };

    QWidget* buildPage(OverviewTable table, Page& page);
    void fillOwners(Page& page);
    void activate(OverviewTable table, const QModelIndex& index);

    const GameData& game_;
    QTabWidget* tabs_ = nullptr;
    std::array<Page, 2> pages_; // Heroes, Castles
};

} // namespace kesh
