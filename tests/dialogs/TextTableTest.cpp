// The overview's table pieces: a table view that keeps its layout over a new sort order, scroll
// bars drawn from what they drew before, and cells whose shaped texts are kept.

#include <functional>
#include <memory>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/CachedScrollBar.h"
#include "dialogs/CachedTextDelegate.h"
#include "dialogs/TextTableView.h"

namespace kesh::testing {
namespace {

// Rows "Row 0" … with a number column, enough for both scroll bars in a small view.
std::unique_ptr<QStandardItemModel> NumberedRows(int count)
{
    // Starts with no rows and four columns; appendRow hands each row's items over to the model,
    // which deletes them.
    auto rows = std::make_unique<QStandardItemModel>(0, 4);
    for (int row = 0; row < count; ++row) {
        QList<QStandardItem*> cells;
        cells << new QStandardItem(QStringLiteral("Row %1").arg(row));
        auto* number = new QStandardItem;
        // Stored as an int, so the column sorts by value and not as text. With 60 rows, 7 shares
        // no factor with the count, so each number from 0 to 59 comes up once in a mixed order:
        // row 1 holds 7 and row 9 holds 63 % 60 = 3. A count divisible by 7 would repeat numbers
        // and leave ties in the sort.
        number->setData(row * 7 % count, Qt::DisplayRole);
        cells << number << new QStandardItem(QStringLiteral("Some longer text %1").arg(row))
              << new QStandardItem(QStringLiteral("More"));
        rows->appendRow(cells);
    }
    return rows;
}

// A table view and a plain one over the same rows, each through its own sort and filter.
struct TablePair {
    // The rows are borrowed, so the tests declare them before the pair and they are destroyed
    // after it. Each filter is a child of its view and goes with it.
    explicit TablePair(QAbstractItemModel* rows)
    {
        for (QTableView* view : {static_cast<QTableView*>(&fast), &plain}) {
            auto* filter = new QSortFilterProxyModel(view);
            filter->setSourceModel(rows);
            filter->setFilterKeyColumn(0);
            view->setModel(filter);
            view->setSortingEnabled(true);
            // The same small size for both views, so that their scroll bars and geometry can be
            // compared directly.
            view->resize(320, 200);
            view->show();
        }
        // Lets the pending show, resize and layout events run before a test looks at either view.
        QApplication::processEvents();
    }

    // Makes the change in both views and only then runs the event loop. A callback that sorts and
    // filters therefore does both before any delayed layout gets its turn. The cast holds because
    // the constructor gave each view a QSortFilterProxyModel; a test must not put another kind of
    // model in its place.
    void Both(const std::function<void(QTableView&, QSortFilterProxyModel&)>& change)
    {
        for (QTableView* view : {static_cast<QTableView*>(&fast), &plain})
            change(*view, *static_cast<QSortFilterProxyModel*>(view->model()));
        QApplication::processEvents();
    }

    TextTableView fast;
    QTableView plain;
};

TEST(TextTableView, KeepsItsLayoutInStepWithAPlainTableView)
{
    std::unique_ptr<QStandardItemModel> rows = NumberedRows(60);
    TablePair tables(rows.get());

    using ViewChange = std::function<void(QTableView&, QSortFilterProxyModel&)>;
    // The steps build on each other: each starts from the sort order, filter, rows and sizes the
    // one before it left, so moving or removing a step changes what the later ones test.
    const struct {
        const char* name;
        ViewChange change;                                // made in each view
        std::function<void(QStandardItemModel&)> rowsChange; // made once in the rows both show
    } steps[] = {
        {"sort", [](QTableView& view, QSortFilterProxyModel&) { view.sortByColumn(1, Qt::DescendingOrder); }, {}},
        {"filter and sort at once",
         [](QTableView& view, QSortFilterProxyModel& filter) {
             // Matches anywhere in the first column, so of "Row 0" to "Row 59" it keeps "Row 1"
             // and "Row 10" to "Row 19", 11 rows in all.
             filter.setFilterFixedString(QStringLiteral("Row 1"));
             view.sortByColumn(1, Qt::AscendingOrder);
         },
         {}},
        {"sort and filter at once",
         [](QTableView& view, QSortFilterProxyModel& filter) {
             view.sortByColumn(0, Qt::DescendingOrder);
             filter.setFilterFixedString(QString());
         },
         {}},
        {"rows added",
         {},
         [](QStandardItemModel& rows) {
             // Takes the source from 60 rows to 90. The next step removes the first 70, which are
             // the 60 numbered rows and "Added 0" to "Added 9", and leaves 20.
             for (int extra = 0; extra < 30; ++extra)
                 rows.appendRow({new QStandardItem(QStringLiteral("Added %1").arg(extra)), new QStandardItem(QStringLiteral("1"))});
         }},
        {"rows taken away", {}, [](QStandardItemModel& rows) { rows.removeRows(0, 70); }},
        {"column widened", [](QTableView& view, QSortFilterProxyModel&) { view.horizontalHeader()->resizeSection(2, 400); }, {}},
        {"sort after widening", [](QTableView& view, QSortFilterProxyModel&) { view.sortByColumn(2, Qt::AscendingOrder); }, {}},
        {"view resized", [](QTableView& view, QSortFilterProxyModel&) { view.resize(500, 120); }, {}},
        {"sort after resizing", [](QTableView& view, QSortFilterProxyModel&) { view.sortByColumn(1, Qt::DescendingOrder); }, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A step fills in one of the two functions; the other is an empty std::function, which
        // tests false and would throw if called. The row change is made once because both filters
        // read the same source model.
        if (step.rowsChange)
            step.rowsChange(*rows);
        if (step.change)
            tables.Both(step.change);
        // Row changes do not go through Both, so their delayed layout needs this pass before the
        // views are compared.
        QApplication::processEvents();
        EXPECT_EQ(tables.fast.model()->rowCount(), tables.plain.model()->rowCount());
        // The plain view supplies the expected values, so the test does not depend on the font or
        // style of the machine it runs on.
        EXPECT_EQ(tables.fast.verticalScrollBar()->maximum(), tables.plain.verticalScrollBar()->maximum());
        EXPECT_EQ(tables.fast.horizontalScrollBar()->maximum(), tables.plain.horizontalScrollBar()->maximum());
        EXPECT_EQ(tables.fast.verticalScrollBar()->isVisible(), tables.plain.verticalScrollBar()->isVisible());
        EXPECT_EQ(tables.fast.horizontalScrollBar()->isVisible(), tables.plain.horizontalScrollBar()->isVisible());
        EXPECT_EQ(tables.fast.viewport()->geometry(), tables.plain.viewport()->geometry());
        EXPECT_EQ(tables.fast.horizontalHeader()->geometry(), tables.plain.horizontalHeader()->geometry());
    }
}

// Gathers what a widget painted.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    // Union of the regions painted so far, in the watched widget's own coordinates. Repainting may
    // arrive in several events, so no single one need cover the whole widget.
    QRegion Region;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Region += static_cast<QPaintEvent*>(event)->region();
        // Lets the event go on to the widget, which would otherwise never paint.
        return false;
    }
};

TEST(TextTableView, PaintsTheRowsAgainInTheirNewOrder)
{
    std::unique_ptr<QStandardItemModel> rows = NumberedRows(60);
    TablePair tables(rows.get());
    // The window has to be exposed and its first painting done before the watcher is attached;
    // otherwise those first paints would count as the repaint after the sort.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tables.fast));
    QApplication::processEvents();
    PaintedRegion painted(tables.fast.viewport());

    tables.fast.sortByColumn(1, Qt::AscendingOrder);

    // Each row shown has moved, so every one of them is drawn anew.
    const QRegion shown(tables.fast.viewport()->rect());
    // Painting is only queued by the sort, so this runs the event loop until nothing shown is left
    // unpainted or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (shown - painted.Region).isEmpty(); }))
        << "painted " << painted.Region.boundingRect().width() << "x" << painted.Region.boundingRect().height() << " of "
        << shown.boundingRect().width() << "x" << shown.boundingRect().height();
    // The numbers run from 0 to 59 without repeats, so ascending order puts 0 at the top.
    EXPECT_EQ(tables.fast.model()->index(0, 1).data().toInt(), 0);
}

TEST(TextTableView, HeadingIsClickableAndFollowsTheFont)
{
    std::unique_ptr<QStandardItemModel> rows = NumberedRows(10);
    TablePair tables(rows.get());
    EXPECT_TRUE(tables.fast.horizontalHeader()->sectionsClickable());
    EXPECT_EQ(tables.fast.horizontalHeader()->height(), tables.plain.horizontalHeader()->height());

    tables.Both([](QTableView& view, QSortFilterProxyModel&) {
        QFont large = view.font();
        large.setPointSize(large.pointSize() * 3);
        view.setFont(large);
    });

    // The heading must have grown past one line of the enlarged font; the next check holds it to
    // the height a plain table gives it.
    EXPECT_GT(tables.fast.horizontalHeader()->height(), tables.fast.fontMetrics().height());
    EXPECT_EQ(tables.fast.horizontalHeader()->height(), tables.plain.horizontalHeader()->height());
}

// Whether two drawings differ by more than rounding in any pixel.
bool SameDrawing(const QImage& a, const QImage& b)
{
    // Pictures of different sizes never match, and leaving here keeps the pixel reads below within
    // both images.
    if (a.size() != b.size())
        return false;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            // Returns true only when red, green and blue each agree to within 2 at every pixel:
            // 100 against 102 passes, 100 against 103 does not.
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 || std::abs(qBlue(p) - qBlue(q)) > 2)
                return false;
        }
    }
    return true;
}

TEST(CachedScrollBar, DrawsWhatTheStyleDrawsForEveryPosition)
{
    const struct {
        Qt::Orientation orientation;
        QSize size;
        bool enabled;
    } bars[] = {
        {Qt::Vertical, QSize(16, 300), true},
        {Qt::Horizontal, QSize(400, 16), true},
        {Qt::Vertical, QSize(16, 300), false},
    };
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.orientation == Qt::Vertical ? "vertical" : "horizontal");
        QScrollBar plain(bar.orientation);
        // One bar serves all the positions below, so whatever it keeps from one drawing is there
        // for the next.
        CachedScrollBar cached(bar.orientation);
        for (QScrollBar* each : {&plain, static_cast<QScrollBar*>(&cached)}) {
            each->setRange(0, 100);
            each->setPageStep(20);
            each->setEnabled(bar.enabled);
            each->resize(bar.size);
        }
        // The same position twice: the second drawing comes from what the first kept.
        for (const int value : {0, 40, 40, 100, 0}) {
            SCOPED_TRACE(value);
            plain.setValue(value);
            // Setting 40 a second time changes nothing in the bar; it is the grab that makes it
            // paint again. Going back to 0 at the end checks that the drawings in between left
            // nothing behind.
            cached.setValue(value);
            EXPECT_TRUE(SameDrawing(cached.grab().toImage(), plain.grab().toImage()));
        }
    }
}

// A cell of a one-cell model, drawn by the delegate onto a clear picture.
struct CellDrawing {
    // The cell must lie inside the 160 by 60 picture, since Shows reads every pixel of it.
    CellDrawing(const QString& text, QRect rect, QStyle::State state = QStyle::State_Enabled | QStyle::State_Active)
        : cells(1, 1)
        , picture(160, 60, QImage::Format_ARGB32_Premultiplied)
    {
        cells.setItem(0, 0, new QStandardItem(text));
        option.rect = rect;
        option.state = state;
        option.font = QApplication::font();
        // Text, selected text and selection background get three colours far apart, so Shows can
        // tell from the pixels which palette role was used.
        option.palette.setColor(QPalette::Text, Qt::red);
        option.palette.setColor(QPalette::HighlightedText, Qt::green);
        option.palette.setColor(QPalette::Highlight, Qt::blue);
        // A new QImage has undefined contents, and DrawnOutside takes any pixel that is not fully
        // transparent as drawn on.
        picture.fill(Qt::transparent);
    }

    // Each call makes a new delegate, so nothing held in the delegate object itself carries over
    // from one drawing to the next.
    void Draw(QPainter& painter) { CachedTextDelegate().paint(&painter, option, cells.index(0, 0)); }

    // Whether any pixel outside the cell was drawn on.
    bool DrawnOutside() const
    {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!option.rect.contains(x, y) && qAlpha(picture.pixel(x, y)) != 0)
                    return true;
            }
        }
        return false;
    }

    // Whether the cell holds a pixel of about this colour.
    bool Shows(QColor colour) const
    {
        // QRect's bottom() and right() are the last row and column inside it, hence <=: a cell at
        // 10, 10 of 120 by 30 covers x 10 to 129 and y 10 to 39.
        for (int y = option.rect.top(); y <= option.rect.bottom(); ++y) {
            for (int x = option.rect.left(); x <= option.rect.right(); ++x) {
                const QColor seen = picture.pixelColor(x, y);
                // For pure red this accepts red above 215 with green and blue below 40. The alpha
                // limit passes over the faint pixels at the smoothed edges of letters.
                if (std::abs(seen.red() - colour.red()) < 40 && std::abs(seen.green() - colour.green()) < 40
                    && std::abs(seen.blue() - colour.blue()) < 40 && seen.alpha() > 200)
                    return true;
            }
        }
        return false;
    }

    QStandardItemModel cells;
    QStyleOptionViewItem option;
    QImage picture;
};

TEST(CachedTextDelegate, LeavesThePainterAsItFoundIt)
{
    const struct {
        const char* name;
        QRect rect;
    } cells[] = {{"text fits", QRect(10, 10, 120, 30)}, {"row lower than the text", QRect(10, 20, 120, 4)}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.name);
        CellDrawing drawing(QStringLiteral("Lord Kilburn"), cell.rect);
        QPainter painter(&drawing.picture);
        // This pen and the italic font differ from what the cell's option asks for, so either one
        // left changed by the delegate shows up in the comparisons.
        const QPen pen(Qt::magenta, 3);
        QFont font = QApplication::font();
        font.setItalic(true);
        painter.setPen(pen);
        painter.setFont(font);

        drawing.Draw(painter);

        EXPECT_EQ(painter.pen(), pen);
        EXPECT_EQ(painter.font(), font);
        EXPECT_FALSE(painter.hasClipping());
    }
}

TEST(CachedTextDelegate, KeepsTheTextInsideItsCell)
{
    const struct {
        const char* name;
        QString text;
        QRect rect;
    } cells[] = {
        {"text longer than the column", QStringLiteral("Archery 3, Logistics 3, Pathfinding 2, Wisdom 1"), QRect(20, 10, 60, 24)},
        {"row lower than the text", QStringLiteral("Ariel"), QRect(20, 20, 100, 5)},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.name);
        CellDrawing drawing(cell.text, cell.rect);
        {
            // The inner block ends the painter before the picture's pixels are read.
            QPainter painter(&drawing.picture);
            drawing.Draw(painter);
        }
        // Without this check a delegate that drew nothing at all would pass the one below.
        EXPECT_TRUE(drawing.Shows(Qt::red));
        EXPECT_FALSE(drawing.DrawnOutside());
    }
}

TEST(CachedTextDelegate, DrawsAChosenCellInTheSelectionColours)
{
    // The two cells differ only in State_Selected, so any difference in colour comes from the
    // selection.
    CellDrawing chosen(QStringLiteral("Sorcha"), QRect(10, 10, 120, 30),
                       QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected);
    CellDrawing other(QStringLiteral("Sorcha"), QRect(10, 10, 120, 30));
    for (CellDrawing* drawing : {&chosen, &other}) {
        QPainter painter(&drawing->picture);
        drawing->Draw(painter);
    }

    EXPECT_TRUE(chosen.Shows(Qt::blue));
    EXPECT_TRUE(chosen.Shows(Qt::green));
    // No red may remain: selected text has to change colour as well as background.
    EXPECT_FALSE(chosen.Shows(Qt::red));
    EXPECT_TRUE(other.Shows(Qt::red));
    EXPECT_FALSE(other.Shows(Qt::blue));
}

} // namespace
} // namespace kesh::testing
