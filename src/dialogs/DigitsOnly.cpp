#include "dialogs/DigitsOnly.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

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

class DigitsOnlyFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (TypesText(key) && !AllDigits(key->text()))
                return true;
        } else if (event->type() == QEvent::InputMethod) {
            if (!AllDigits(static_cast<QInputMethodEvent*>(event)->commitString()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void AcceptDigitsOnly(QLineEdit* field)
{
    field->installEventFilter(new DigitsOnlyFilter(field));
}

} // namespace kesh
