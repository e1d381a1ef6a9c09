#pragma once

#include <optional>

#include <QSize>
#include <QTableView>

namespace kesh {

// A table of many rows of plain text (a display text and an alignment per cell) that opens and
// re-sorts quickly. It draws its cells and scroll bars with what it drew before where nothing has
// changed (see CachedTextDelegate and CachedScrollBar), measures its headings once, and shows rows
// of alternating colours without a grid.
//
// It also takes a new sort order without laying itself out again. A table view otherwise lays out
// its headers and scroll bars anew on every reorder, which stacks both scroll bars again and
// repaints them with every widget behind them. Here the layout is done again only when something
// it depends on has changed since the last one: the number of rows or columns, the headers'
// lengths and the sizes they ask for, or the view's size. The first layout waits for the view to
// be shown.
class TextTableView : public QTableView {
    Q_OBJECT
public:
    explicit TextTableView(QWidget* parent = nullptr);

    void doItemsLayout() override;

protected:
    void updateGeometries() override;

private:
    struct Extent {
        int Rows = 0;
        int Columns = 0;
        int Width = 0;  // of all columns
        int Height = 0; // of all rows
        QSize HorizontalHeader; // wanted, when shown
        QSize VerticalHeader;
        QSize Viewport;
        QSize View;
        bool operator==(const Extent&) const = default;
    };
    Extent extent() const;

    std::optional<Extent> laidOut_;
};

} // namespace kesh
