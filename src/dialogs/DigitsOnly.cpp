#include "dialogs/DigitsOnly.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace kesh {

namespace {

bool AllDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Typed text only: keys with Ctrl, Alt or Meta are shortcuts and mnemonics, and control
// characters (Backspace, Tab, Return) edit or move rather than type.
bool TypesText(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    return !text.isEmpty() && text.front().isPrint();
}

// The digits of a text, the rest dropped as typing them would have.
QString DigitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

// Pastes the digits of the clipboard's text, or of the selection's under X11 (middle button).
void PasteDigits(QLineEdit* field, QClipboard::Mode mode)
{
    if (!field->isReadOnly())
        field->insert(DigitsOf(QGuiApplication::clipboard()->text(mode)));
}

// The Paste item of a field's own menu, known by Qt's text for it (its shortcut follows a tab).
QAction* PasteAction(const QMenu* menu)
{
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return action;
    return nullptr;
}

class DigitsOnlyFilter : public QObject {
public:
    explicit DigitsOnlyFilter(QLineEdit* field)
        : QObject(field)
        , field_(field)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                PasteDigits(field_, QClipboard::Clipboard);
                return true;
            }
            if (TypesText(key) && !AllDigits(key->text()))
                return true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
                PasteDigits(field_, QClipboard::Selection);
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu) {
            showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        } else if (event->type() == QEvent::InputMethod) {
            if (!AllDigits(static_cast<QInputMethodEvent*>(event)->commitString()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The field's own menu, with its Paste taking only the digits.
    void showMenu(const QPoint& at)
    {
        QMenu* menu = field_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction* paste = PasteAction(menu)) {
            paste->disconnect();
            QLineEdit* field = field_;
            connect(paste, &QAction::triggered, field, [field] { PasteDigits(field, QClipboard::Clipboard); });
        }
        menu->popup(at);
    }

    QLineEdit* field_;
};

} // namespace

void AcceptDigitsOnly(QLineEdit* field)
{
    field->installEventFilter(new DigitsOnlyFilter(field));
}

} // namespace kesh
