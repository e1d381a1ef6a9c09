#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace kesh {

class GameData;
class History;

// "Copy Attributes" and "Paste Attributes..." for any list of the game's heroes. Copy puts the
// hero on the clipboard for this and other copies of Kesh and for other programs; Paste puts
// the parts the user chooses onto the hero as one step of the history, whose Undo takes them
// back and whose views follow it.
class HeroAttributeCommands : public QObject {
    Q_OBJECT
public:
    // The position in the game's hero list of the hero that the commands act on; none when
    // the list shows no hero.
    using ChosenHero = std::function<std::optional<std::size_t>()>;

    HeroAttributeCommands(GameData& game, History& history, QObject* parent = nullptr);

    // Gives view both commands, with their keys (Ctrl+Shift+C, Ctrl+Shift+V) while the focus is
    // in it (or, with Qt::WindowShortcut, anywhere in its window) and in its context menu.
    // Returns them, copy first, for a menu to offer as well.
    QList<QAction*> Attach(QWidget* view, ChosenHero chosen, Qt::ShortcutContext context = Qt::WidgetWithChildrenShortcut);

    void Copy(std::size_t position);
    // Asks over parent which parts to paste; says why when the clipboard holds no hero, and
    // names the artifacts that this kind of game does not have and that were left out.
    void Paste(std::size_t position, QWidget* parent);

signals:
    // A paste is about to change the game: what the user typed elsewhere is to be taken in
    // first, so that it comes before the paste in the history.
    void aboutToPaste();
    // What Copy did, for the status bar.
    void workDone(const QString& text);

private:
    GameData& game_;
    History& history_;
};

} // namespace kesh
