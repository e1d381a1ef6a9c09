#include "app/window/ReviewChangesDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/failure/FailureText.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/GameText.h"
#include "dialogs/Utf8.h"
#include "savegame/GameData.h"
#include "savegame/ChangeEdits.h"
#include "savegame/GameDiff.h"

namespace kesh {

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
    if (const Result parsed = saved.ParseImage(game.ReadImage()); !parsed)
        return {FailureText(parsed.Why()), {}};
    for (const ChangeEdit& edit : GroupEdits(CompareGames(saved, game))) {
        for (const std::string& line : DescribeEdit(edit, game))
            groups[static_cast<qsizetype>(edit.Subject)].Lines << GameText(line);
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
    changes->setPlainText(found.Error.isEmpty() ? Text(found.Groups) : found.Error);
    auto* label = new QLabel(tr("Values that Save will write, as the file holds them -> as they are now:"), this);
    label->setBuddy(changes);
    changes->setAccessibleName(tr("Changes"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(changes, 1);
    layout->addWidget(buttons);
}

QString ReviewChangesDlg::Text(const QList<ChangeGroup>& groups)
{
    QStringList text;
    for (const ChangeGroup& group : groups) {
        if (group.Lines.isEmpty())
            continue;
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
