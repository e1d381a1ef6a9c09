#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

namespace kesh {

// Which keys the player view's controls keep and which reach the window's commands:
// - the form's own Alt mnemonics ("Edit &Hero", "&Gold", ...) win over the menu bar's, as in a
//   dialog, so Alt+H edits a hero rather than opening the Help menu;
// - a text field keeps Ctrl+A and Ctrl+C (select all, copy), so that copying a number never
//   closes the game; every other accelerator of the window wins over a control's own key
//   bindings (Ctrl+E is "end of line" on some desktops, Ctrl+C copies a list's line).
class FormKeys : public QObject {
    Q_OBJECT
public:
    // Watches every control of form that can take the focus.
    FormKeys(QWidget* form, QList<QAction*> commands, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mnemonicTarget(const QKeyEvent* key) const;
    bool isCommandKey(const QObject* watched, const QKeyEvent* key) const;

    QWidget* form_;
    QList<QAction*> commands_;
};

} // namespace kesh
