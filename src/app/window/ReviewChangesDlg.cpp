/*
 * Compares the open game with its file image and shows the differences as read-only text.
 * ChangesSinceSaved parses the image into a second GameData, compares the two and sorts the
 * described edits into four groups; Text joins those groups into lines, and the constructor shows
 * the result and sizes the dialog to it. When the image cannot be parsed, the failure text takes
 * the place of the changes.
 */
#include "app/window/ReviewChangesDlg.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include "app/failure/FailureText.h"
#include "app/settings/PlaceOnScreen.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/Utf8.h"
#include "savegame/GameData.h"
#include "savegame/ChangeEdits.h"
#include "savegame/GameDiff.h"

namespace kesh {

namespace {

// The room that shows the text whole, without scrolling either way.
QSize TextRoom(const QPlainTextEdit* changes)
{
    // Lines are not wrapped, so the longest one sets the width and their number the height. The
    // font must be the box's own for the measure to hold.
    const QFontMetrics metrics(changes->font());
    const QStringList lines = changes->toPlainText().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // Frame and document margin count on both sides: a frame of 1 and a margin of 4 give 2 * (1 +
    // 4) = 10.
    const int margins = 2 * (changes->frameWidth() + qCeil(changes->document()->documentMargin()));
    // A scroll bar's breadth to spare, so that the text stays whole should one come up.
    const int bar = changes->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, changes);
    return {widest + margins + bar + metrics.averageCharWidth(), static_cast<int>(lines.size()) * metrics.lineSpacing() + margins + bar};
}

} // namespace

ChangesToSave ChangesSinceSaved(const GameData& game)
{
    // In the order of ChangeSubject.
    QList<ChangeGroup> groups{{ReviewChangesDlg::tr("Game"), {}},
                              {ReviewChangesDlg::tr("Players"), {}},
                              {ReviewChangesDlg::tr("Heroes"), {}},
                              {ReviewChangesDlg::tr("Castles"), {}}};
    // The file as read or last saved: the bytes that Save compares the records with.
    GameData saved;
    saved.PrepareFile(game.Path());
    // A failed parse gives an error and no groups, so callers look at Error before they take an
    // empty list for "no changes".
    if (const Result parsed = saved.ParseImage(game.ReadImage()); !parsed)
        return {FailureText(parsed.Why()), {}};
    for (const ChangeEdit& edit : GroupEdits(CompareGames(saved, game))) {
        // The subject's value is the index into groups, so a new ChangeSubject needs its group at
        // the same place in the list above.
        for (const std::string& line : DescribeEdit(edit, game, {TranslatedWord, ShownCodePage()}))
            groups[static_cast<qsizetype>(edit.Subject)].Lines << FromUtf8(line);
    }
    return {{}, groups};
}

ReviewChangesDlg::ReviewChangesDlg(const GameData& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Review Changes"));
    const DialogUnits units(font());

    auto* changes = new QPlainTextEdit(this);
    changes->setObjectName(QStringLiteral("changes"));
    changes->setReadOnly(true);
    changes->setLineWrapMode(QPlainTextEdit::NoWrap);
    changes->setMinimumSize(units.Size(220, 140));
    const ChangesToSave found = ChangesSinceSaved(game);
    // An error is shown in the same box, so it is measured and can be scrolled like the changes.
    changes->setPlainText(found.Error.isEmpty() ? Text(found.Groups) : found.Error);
    auto* label = new QLabel(tr("Values that Save will write, as the file holds them -> as they are now:"), this);
    label->setBuddy(changes);
    changes->setAccessibleName(tr("Changes"));

    setSizeGripEnabled(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so rejected is the signal that it raises.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(changes, 1);
    layout->addWidget(buttons);

    // As large as the changes need, as far as the screen has room; the user may resize it.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // Short texts, such as the line for no changes, still get the minimum size.
    const QSize room = TextRoom(changes).expandedTo(changes->minimumSize());
    const QMargins margins = layout->contentsMargins();
    // The height is the dialog's own hint with the box's hinted height exchanged for the room the
    // text needs: 300 - 192 + 500 = 608. The layout must be complete by now, or the hint would
    // leave out the label and the button.
    const QSize whole(qMax(sizeHint().width(), room.width() + margins.left() + margins.right()),
                      sizeHint().height() - changes->sizeHint().height() + room.height());
    resize(SizeWithin(whole, screen->availableGeometry()));
}

QString ReviewChangesDlg::Text(const QList<ChangeGroup>& groups)
{
    QStringList text;
    for (const ChangeGroup& group : groups) {
        // Skipped before the separator is added, so an empty group leaves neither a heading nor a
        // blank line.
        if (group.Lines.isEmpty())
            continue;
        // A blank line goes between groups, not above the first.
        if (!text.isEmpty())
            text << QString();
        text << group.Heading;
        for (const QString& line : group.Lines)
            text << QStringLiteral("    ") + line;
    }
    if (text.isEmpty())
        return tr("Nothing has changed: the game holds what the file holds.");
    return text.join(QLatin1Char('\n'));
}

} // namespace kesh
