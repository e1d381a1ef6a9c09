/*
 * Cuts a text to the room inside a label's margins and keeps the whole of it as the tooltip when
 * something was cut. Labels without word wrap get a single elided line. Wrapping ones try the
 * whole text first, then ever fewer lines until the result is low enough.
 */
#include "dialogs/ElidedText.h"

#include <QLabel>
#include <QTextLayout>

namespace kesh {

namespace {

// The text as the label wraps it, line by line.
QStringList WrappedLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line holds its share of the text only once its width is set, and the next line
        // starts where it ends.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

QString ElideWrapped(const QString& text, const QFont& font, const QRect& room)
{
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& shown) {
        return metrics.boundingRect(room, Qt::TextWordWrap, shown).height() <= room.height();
    };
    if (fits(text))
        return text;

    // As many whole lines as fit, the last of them cut short with the rest of the text.
    const QStringList lines = WrappedLines(text, font, room.width());
    // All the lines together were too high, so five lines start with four kept: the fourth and
    // fifth are joined and elided into one.
    for (qsizetype kept = lines.size() - 1; kept > 0; --kept) {
        QStringList shown;
        for (qsizetype i = 0; i < kept; ++i)
            shown << lines[i].trimmed();
        shown.last() = metrics.elidedText(lines.mid(kept - 1).join(QString()).trimmed(), Qt::ElideRight, room.width());
        const QString candidate = shown.join(QLatin1Char('\n'));
        if (fits(candidate))
            return candidate;
    }
    // Reached when no count of lines fits, or when the text has just one line.
    return metrics.elidedText(text, Qt::ElideRight, room.width());
}

} // namespace

void ShowElided(QLabel* label, const QString& text)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QString shown = label->wordWrap() ? ElideWrapped(text, label->font(), room)
                                            : QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, room.width());
    label->setText(shown);
    // An empty tooltip clears one left by an earlier, longer text.
    label->setToolTip(shown == text ? QString() : text);
}

} // namespace kesh
