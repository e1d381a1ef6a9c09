#include "dialogs/FieldWidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace kesh {

namespace {

// The room a line edit keeps free on either side of its text, inside its contents.
constexpr int TextSideMargin = 2;
constexpr int CursorWidth = 1;

} // namespace

int FieldWidthFor(const QLineEdit* field, const QString& widest)
{
    const QFontMetricsF metrics(field->font());
    const QMargins text = field->textMargins();
    const int bearings = static_cast<int>(std::ceil(qMax(0.0, -metrics.minLeftBearing()) + qMax(0.0, -metrics.minRightBearing())));
    const int contents = static_cast<int>(std::ceil(metrics.horizontalAdvance(widest))) + CursorWidth + bearings + 2 * TextSideMargin
        + text.left() + text.right();

    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = QRect(0, 0, contents, field->height());
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    // The frame that the style draws around the contents, measured rather than assumed.
    const int frame = contents - field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width();
    const int styled = field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, field->height()), field).width();
    return qMax(styled, contents + frame);
}

void FitField(QLineEdit* field, const QString& widest, int minimum)
{
    field->setFixedWidth(qMax(minimum, FieldWidthFor(field, widest)));
}

} // namespace kesh
