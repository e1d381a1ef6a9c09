#include "dialogs/TextTableView.h"

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QPair>
#include <QStyle>

#include "dialogs/CachedScrollBar.h"
#include "dialogs/CachedTextDelegate.h"
#include "dialogs/ProgramCache.h"

namespace kesh {

namespace {

// The sizes of headings measured so far, for one font and style at a time.
struct MeasuredSections {
    QFont Font;
    const QStyle* Style = nullptr;
    QString StyleName; // beside the address, which a later style may take
    QHash<QPair<QString, bool>, QSize> Sizes; // by text, and whether a sort arrow is shown
};

// A heading that measures each section's text once for the whole program. A table view asks for
// its heading's size each time it lays itself out, and the heading measures every section's text
// anew whenever anything about the sections has changed; opening a table lays it out several
// times, and every table made shows the same headings.
class TextHeaderView : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        auto& measured = ProgramCache<MeasuredSections>();
        if (measured.Font != font() || measured.Style != style() || measured.StyleName != style()->name()) {
            measured.Sizes.clear();
            measured.Font = font();
            measured.Style = style();
            measured.StyleName = style()->name();
        }
        const QPair<QString, bool> key(model() != nullptr ? model()->headerData(logicalIndex, orientation()).toString() : QString(),
                                       isSortIndicatorShown());
        auto found = measured.Sizes.constFind(key);
        if (found == measured.Sizes.constEnd())
            found = measured.Sizes.insert(key, QHeaderView::sectionSizeFromContents(logicalIndex));
        return *found;
    }
};

} // namespace

TextTableView::TextTableView(QWidget* parent)
    : QTableView(parent)
{
    auto* header = new TextHeaderView(Qt::Horizontal, this);
    // As the table view's own heading is.
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    setHorizontalHeader(header);
    setItemDelegate(new CachedTextDelegate(this));
    setHorizontalScrollBar(new CachedScrollBar(Qt::Horizontal));
    setVerticalScrollBar(new CachedScrollBar(Qt::Vertical));
    // The rows alternate in colour and the headings mark the columns. A grid is drawn a pixel at a
    // time, which is a fifth of each new sort order's painting.
    setAlternatingRowColors(true);
    setShowGrid(false);
}

TextTableView::Extent TextTableView::extent() const
{
    const QAbstractItemModel* rows = model();
    return {rows != nullptr ? rows->rowCount(rootIndex()) : 0,
            rows != nullptr ? rows->columnCount(rootIndex()) : 0,
            horizontalHeader()->length(),
            verticalHeader()->length(),
            horizontalHeader()->isHidden() ? QSize() : horizontalHeader()->sizeHint(),
            verticalHeader()->isHidden() ? QSize() : verticalHeader()->sizeHint(),
            viewport()->size(),
            size()};
}

void TextTableView::doItemsLayout()
{
    if (laidOut_ != extent()) {
        QTableView::doItemsLayout();
        return;
    }
    // The headers and scroll bars stand as they are; the header of rows may have been held back
    // from painting while rows were taken away.
    if (!verticalHeader()->updatesEnabled())
        verticalHeader()->setUpdatesEnabled(true);
    viewport()->update();
}

void TextTableView::updateGeometries()
{
    // Before it is first shown the view has no size to lay out for; showing it sends the resize
    // that lays it out.
    if (!laidOut_ && !isVisible())
        return;
    QTableView::updateGeometries();
    laidOut_ = extent();
}

} // namespace kesh
