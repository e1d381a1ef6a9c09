/*
 * Binds a copy and a paste action to a view and carries them out on the hero the view names at the
 * moment of the command. Copying reads the record and leaves the game as it is. Pasting passes a
 * chain of checks, each of which can end it: the position, the game's kind, the clipboard's
 * content and the user's choice of parts. Only then does a changed copy of the record go to the
 * history, which is the one way a paste reaches the game from here.
 */
#include "app/clipboard/HeroAttributeCommands.h"

#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QStringList>
#include <QWidget>

#include "app/clipboard/HeroClipboard.h"
#include "app/clipboard/PasteAttributesDlg.h"
#include "app/failure/FailureText.h"
#include "app/history/History.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/MessageBox.h"
#include "dialogs/Utf8.h"
#include "savegame/GameData.h"
#include "savegame/RecordSet.h"

namespace kesh {

HeroAttributeCommands::HeroAttributeCommands(GameData& game, History& history, QObject* parent)
    : QObject(parent)
    , game_(game)
    , history_(history)
{
}

QList<QAction*> HeroAttributeCommands::Attach(QWidget* view, ChosenHero chosen, Qt::ShortcutContext context)
{
    // Both actions belong to view and both connections have this object as context, so the
    // commands end with whichever of the two is destroyed first.
    auto* copy = new QAction(tr("Copy Attributes"), view);
    copy->setObjectName(QStringLiteral("copyAttributes"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setStatusTip(tr("Copy the hero's attributes to the clipboard"));
    auto* paste = new QAction(tr("Paste Attributes..."), view);
    paste->setObjectName(QStringLiteral("pasteAttributes"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    paste->setStatusTip(tr("Paste chosen attributes from the clipboard onto the hero"));
    for (QAction* action : {copy, paste}) {
        action->setShortcutContext(context);
        view->addAction(action);
    }
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, [this, chosen] {
        if (const auto position = chosen())
            Copy(*position);
    });
    // Moves chosen away, so this must follow the connection above, which takes its own copy; in
    // the other order that one would copy a moved-from function.
    connect(paste, &QAction::triggered, this, [this, chosen = std::move(chosen), view] {
        if (const auto position = chosen())
            Paste(*position, view->window());
    });
    return {copy, paste};
}

void HeroAttributeCommands::Copy(std::size_t position)
{
    // A position equal to the count is out as well: with 3 heroes, 0 to 2 pass and 3 does nothing.
    if (!game_.IsParsed() || position >= game_.Heroes().size())
        return;
    const HeroRecord& hero = game_.Heroes()[position];
    CopyHeroToClipboard(hero, game_.Kind());
    emit workDone(tr("Copied the attributes of %1 to the clipboard.").arg(GameText(TextOf(hero.Name))));
}

void HeroAttributeCommands::Paste(std::size_t position, QWidget* parent)
{
    if (!game_.IsParsed() || position >= game_.Heroes().size())
        return;
    const QString title = tr("Paste Attributes");
    // Tested before the clipboard is read, so such a game gets this message alone and no dialog.
    if (game_.KindWarning()) {
        MessageBox::show(parent, QMessageBox::Warning, title, FailureText(*game_.KindWarning()) + tr(" Kesh shows it read-only."));
        return;
    }
    const ResultOf<CopiedHero> copied = HeroFromClipboard(game_.Kind());
    if (!copied) {
        MessageBox::show(parent, QMessageBox::Warning, title, FailureText(copied.Why()));
        return;
    }
    const QString name = GameText(TextOf(game_.Heroes()[position].Name));
    PasteAttributesDlg dialog(name, FromUtf8(copied.Value().Name), parent);
    if (dialog.exec() != QDialog::Accepted)
        return;

    emit aboutToPaste();
    // Copied only after the dialog and the signal, because a directly connected slot may change
    // this same hero; an earlier copy would put the old values back.
    HeroRecord pasted = game_.Heroes()[position];
    const std::vector<std::string> leftOut = PasteAttributes(pasted, game_.Kind(), copied.Value(), dialog.Parts());
    history_.Replace(tr("Paste Attributes onto %1").arg(name), RecordSet{.Heroes = {pasted}});
    if (!leftOut.empty()) {
        QStringList names;
        for (const std::string& artifact : leftOut)
            names << GameWord("Artifact", artifact);
        MessageBox::show(parent, QMessageBox::Information, title,
                         tr("This kind of game does not have these artifacts, so they were left out: %1.")
                             .arg(names.join(QStringLiteral(", "))));
    }
}

} // namespace kesh
